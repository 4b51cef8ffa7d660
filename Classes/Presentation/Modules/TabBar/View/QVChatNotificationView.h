#pragma once

#include "Platform/UI/EdgeInsets.h"
#include "Platform/UI/View.h"

#include <memory>

namespace platform {
class Button;
class Label;
} // namespace platform

class QVChatMessage;
class QVChatProfilesView;

// One banner of an incoming chat message: the sender's photo and name, and the kind of item
// shared or the text. The online flag does not change what it shows. Main thread only.
class QVChatNotificationView final : public platform::View {
public:
    QVChatNotificationView(std::shared_ptr<QVChatMessage> chatMessage, bool online);

    const std::shared_ptr<QVChatMessage>& message() const { return message_; }
    const std::shared_ptr<platform::View>& containerView() const { return containerView_; }
    const std::shared_ptr<platform::View>& titleLabelsContainerView() const {
        return titleLabelsContainerView_;
    }
    const std::shared_ptr<QVChatProfilesView>& profilesView() const { return profilesView_; }
    const std::shared_ptr<platform::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<platform::Label>& subtitleLabel() const { return subtitleLabel_; }
    const std::shared_ptr<platform::Button>& closeButton() const { return closeButton_; }

    platform::EdgeInsets contentMargins() const;
    void layoutSubviews() override;

private:
    std::shared_ptr<QVChatMessage> message_;
    std::shared_ptr<platform::View> containerView_;
    std::shared_ptr<QVChatProfilesView> profilesView_;
    std::shared_ptr<platform::View> titleLabelsContainerView_;
    std::shared_ptr<platform::Label> titleLabel_;
    std::shared_ptr<platform::Label> subtitleLabel_;
    std::shared_ptr<platform::Button> closeButton_;
};

#pragma once

#include "Classes/Presentation/CommonViews/BaseTableViewCell/QVBaseTableViewCell.h"
#include "Platform/UI/EdgeInsets.h"

#include <memory>
#include <string>

class QVChatProfilesView;
class QVCountView;
namespace platform {
class Button;
class Label;
} // namespace platform

// One row of a chat list: the avatar stack, name and preview in the middle, age and unread count
// at the right; in users mode a check box slides in at the left. Main thread only.
class QVChatTableViewCell final : public QVBaseTableViewCell {
public:
    static constexpr double kMargin = 16;

    explicit QVChatTableViewCell(
        platform::TableViewCellStyle style = platform::TableViewCellStyle::Default,
        std::string reuseIdentifier = {});

    const std::shared_ptr<platform::Button>& checkBoxButton() const { return checkBoxButton_; }
    const std::shared_ptr<platform::View>& containerView() const { return containerView_; }
    const std::shared_ptr<platform::View>& infoLabelsContainerView() const {
        return infoLabelsContainerView_;
    }
    const std::shared_ptr<QVChatProfilesView>& profilesView() const { return profilesView_; }
    const std::shared_ptr<platform::View>& titleLabelsContainerView() const {
        return titleLabelsContainerView_;
    }
    const std::shared_ptr<platform::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<platform::Label>& subtitleLabel() const { return subtitleLabel_; }
    const std::shared_ptr<platform::Label>& dateLabel() const { return dateLabel_; }
    const std::shared_ptr<QVCountView>& countView() const { return countView_; }
    // Read by the layout only.
    bool checkBoxHidden = true;
    platform::EdgeInsets contentMargins() const { return {kMargin, kMargin, kMargin, kMargin}; }

    void setSelectedAnimated(bool selected, bool animated) override;
    void layoutSubviews() override;

private:
    std::shared_ptr<platform::Button> checkBoxButton_;
    std::shared_ptr<platform::View> containerView_;
    std::shared_ptr<platform::View> infoLabelsContainerView_;
    std::shared_ptr<QVChatProfilesView> profilesView_;
    std::shared_ptr<platform::View> titleLabelsContainerView_;
    std::shared_ptr<platform::Label> titleLabel_;
    std::shared_ptr<platform::Label> subtitleLabel_;
    std::shared_ptr<platform::Label> dateLabel_;
    std::shared_ptr<QVCountView> countView_;
};

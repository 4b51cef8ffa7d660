#pragma once

#include "Classes/Presentation/Modules/Chat/View/ContentViews/QVChatBaseContentView.h"

#include <optional>
#include <string>

namespace platform {
class ImageView;
class Label;
} // namespace platform
class QVPlateView;

// A syndicate card: name (two lines at most) over a status plate, green while the syndicate is
// live, and the syndicate emblem at the right.
class QVChatSyndicateContentView final : public QVChatBaseContentView {
public:
    static constexpr double kHeight = 80;

    explicit QVChatSyndicateContentView(const platform::Rect& frame = {});

    const std::shared_ptr<platform::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<QVPlateView>& statusView() const { return statusView_; }
    const std::shared_ptr<platform::ImageView>& imageView() const { return imageView_; }

    std::string title() const;
    void setTitle(const std::optional<std::string>& title);
    std::string status() const;
    void setStatus(const std::optional<std::string>& status);

    platform::Size sizeThatFits(platform::Size size) const override;
    void layoutSubviews() override;

private:
    std::shared_ptr<platform::Label> titleLabel_;
    std::shared_ptr<QVPlateView> statusView_;
    std::shared_ptr<platform::ImageView> imageView_;
};

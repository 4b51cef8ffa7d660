/*
 * Interface of the chat card for a job. It holds no picture or address, so its whole content is
 * the two label texts and a fixed arrow.
 */
#pragma once

#include "Classes/Presentation/Modules/Chat/View/ContentViews/QVChatBaseContentView.h"

#include <optional>
#include <string>

namespace platform {
class ImageView;
class Label;
} // namespace platform

// A job or search-and-hire card: title and place, an arrow at the right; no picture.
class QVChatJobContentView final : public QVChatBaseContentView {
public:
    // A static constant, usable for row heights before a view exists.
    static constexpr double kHeight = 48;

    explicit QVChatJobContentView(const platform::Rect& frame = {});

    const std::shared_ptr<platform::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<platform::Label>& locationLabel() const { return locationLabel_; }
    const std::shared_ptr<platform::ImageView>& arrowImageView() const { return arrowImageView_; }

    std::string title() const;
    // std::nullopt clears the title to an empty string, which title() then returns.
    void setTitle(const std::optional<std::string>& title);
    std::string location() const;
    void setLocation(const std::optional<std::string>& location);

    platform::Size sizeThatFits(platform::Size size) const override;
    void layoutSubviews() override;

private:
    // Also the store for the title: the text has no second copy in this class.
    std::shared_ptr<platform::Label> titleLabel_;
    std::shared_ptr<platform::Label> locationLabel_;
    std::shared_ptr<platform::ImageView> arrowImageView_;
};

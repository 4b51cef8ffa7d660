/*
 * Interface of the chat card for a firm. Texts go in through optional setters and are read back
 * from the labels; the picture's address has its own member because the getter returns it from
 * there.
 */
#pragma once

#include "Classes/Presentation/Modules/Chat/View/ContentViews/QVChatBaseContentView.h"
#include "Platform/Foundation/URL.h"

#include <optional>
#include <string>

namespace platform {
// Forward declarations are enough for the shared_ptr members; code that calls into a label or
// image view must include its header.
class ImageView;
class Label;
} // namespace platform
class QVFeedImageView;

// A firm's card: square logo, name and place, an arrow at the right.
class QVChatFirmContentView final : public QVChatBaseContentView {
public:
    // sizeThatFits returns this height whatever the texts are, so longer texts don't make the card
    // grow.
    static constexpr double kHeight = 48;

    explicit QVChatFirmContentView(const platform::Rect& frame = {});

    // The pointer itself can't be replaced through this reference, but the label it points to can
    // be changed.
    const std::shared_ptr<platform::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<platform::Label>& locationLabel() const { return locationLabel_; }
    const std::shared_ptr<QVFeedImageView>& imageView() const { return imageView_; }
    const std::shared_ptr<platform::ImageView>& arrowImageView() const { return arrowImageView_; }

    std::string title() const;
    void setTitle(const std::optional<std::string>& title);
    std::string location() const;
    void setLocation(const std::optional<std::string>& location);
    const std::optional<platform::URL>& imageURL() const { return imageURL_; }
    void setImageURL(const std::optional<platform::URL>& url);

    platform::Size sizeThatFits(platform::Size size) const override;
    void layoutSubviews() override;

private:
    std::shared_ptr<platform::Label> titleLabel_;
    std::shared_ptr<platform::Label> locationLabel_;
    std::shared_ptr<QVFeedImageView> imageView_;
    std::shared_ptr<platform::ImageView> arrowImageView_;
    std::optional<platform::URL> imageURL_;
};

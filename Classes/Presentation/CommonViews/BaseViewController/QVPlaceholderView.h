/*
 * Declares a view that gets its content through create and has no setters for it, so a screen that
 * wants another image, title or action makes a new view. The optional parts are null pointers when
 * they were not asked for, and layoutSubviews checks for them before placing them.
 */
#pragma once

#include "Platform/UI/Image.h"
#include "Platform/UI/View.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {
class Button;
class Control;
class ImageView;
class Label;
} // namespace platform

// The empty state of a screen: an optional image, a title and an optional action button, centred.
// What it shows is fixed when it is made.
class QVPlaceholderView final : public platform::View {
public:
    using ActionBlock = std::function<void()>;

    // Kept free on both sides of the title, so the title gets the view's width less 64.
    static constexpr double kSideInset = 32;
    static constexpr double kImageGap = 24;
    static constexpr double kButtonGap = 48;

    // layoutSubviews dereferences the container and title label, which exist only after setup, so
    // views have to be made here.
    static std::shared_ptr<QVPlaceholderView> create(std::optional<platform::Image> image,
                                                     std::optional<std::string> title,
                                                     std::optional<std::string> actionTitle,
                                                     ActionBlock action);

    const std::optional<platform::Image>& image() const { return image_; }
    // Stays empty when no title was passed, although the label then shows the default text.
    const std::optional<std::string>& title() const { return title_; }
    const std::optional<std::string>& actionTitle() const { return actionTitle_; }
    const std::shared_ptr<platform::View>& containerView() const { return containerView_; }
    const std::shared_ptr<platform::ImageView>& imageView() const { return imageView_; }
    const std::shared_ptr<platform::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<platform::Button>& actionButton() const { return actionButton_; }

    void layoutSubviews() override;
    void performAction(const std::shared_ptr<platform::Control>& sender);

private:
    void setup();

    std::optional<platform::Image> image_;
    std::optional<std::string> title_;
    std::optional<std::string> actionTitle_;
    ActionBlock actionBlock_;
    std::shared_ptr<platform::View> containerView_;
    // Null when there is no image.
    std::shared_ptr<platform::ImageView> imageView_;
    std::shared_ptr<platform::Label> titleLabel_;
    // Null when there is no action, so callers check it before use.
    std::shared_ptr<platform::Button> actionButton_;
};

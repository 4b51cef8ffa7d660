#pragma once

#include "Platform/UI/View.h"

#include <memory>

namespace platform {
class GestureRecognizer;
class ImageView;
class Label;
class TapGestureRecognizer;
class Window;
class Control;
} // namespace platform

class QVButton;
class QVPushNotificationsPopupDelegate;

// The application's own prompt for push notifications: a sheet over a dimmed screen in a window
// of its own. The popup and its window hold each other while it shows, so its creator may let it
// go after show(). One showing per popup. Main thread only.
class QVPushNotificationsPopup final : public platform::View {
public:
    static constexpr double kAnimationDuration = 0.35;
    // The sheet rises until its button ends this far above the screen's bottom edge, and
    // reaches this far below that edge, so its spring never shows a gap.
    static constexpr double kButtonBottomMargin = 16;
    static constexpr double kHiddenContentHeight = 10;

    explicit QVPushNotificationsPopup(const platform::Rect& frame = {});

    std::weak_ptr<QVPushNotificationsPopupDelegate> delegate;

    void show();
    void hide();

    const std::shared_ptr<platform::Window>& popupWindow() const { return popupWindow_; }
    const std::shared_ptr<platform::View>& cancelAreaView() const { return cancelAreaView_; }
    const std::shared_ptr<platform::View>& contentView() const { return contentView_; }
    const std::shared_ptr<platform::Label>& label() const { return label_; }
    const std::shared_ptr<QVButton>& button() const { return button_; }
    bool isShowing() const { return isShowing_; }

    void layoutSubviews() override;

    void onTap(const std::shared_ptr<platform::GestureRecognizer>& recognizer);
    void onButtonPressed(const std::shared_ptr<platform::Control>& sender);

private:
    std::shared_ptr<platform::Window> popupWindow_;
    std::shared_ptr<platform::View> cancelAreaView_;
    std::shared_ptr<platform::TapGestureRecognizer> tapGestureRecognizer_;
    std::shared_ptr<platform::View> contentView_;
    std::shared_ptr<platform::ImageView> imageView_;
    std::shared_ptr<platform::Label> label_;
    std::shared_ptr<QVButton> button_;
    bool isShowing_ = false;
};

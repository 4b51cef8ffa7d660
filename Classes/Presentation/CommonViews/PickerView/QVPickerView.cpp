/*
 * Presents a wheel picker in a window created for each showing and dropped when the slide out
 * ends. The show methods all end in showInRectWithAnimationBlockCompletionBlock, which places the
 * bar, the background and the wheels below the target area and then animates them up into it;
 * hiding runs the same path downwards. Having a superview is what counts as shown, and it lasts
 * until the slide out has finished. pickerRect carries the choice between a dimmed bottom sheet
 * and a plain rectangle from the caller to the layout.
 */
#include "Classes/Presentation/CommonViews/PickerView/QVPickerView.h"

#include "Kit/KVBPullToRefresh/KVBLoaderView.h"
#include "Platform/Device/Screen.h"
#include "Platform/Foundation/Console.h"
#include "Platform/UI/AnimationOptions.h"
#include "Platform/UI/AnimationSpring.h"
#include "Platform/UI/Window.h"

#include <limits>

namespace {

constexpr platform::AnimationSpring kQVPickerViewSpring{1.0, 0.5};

} // namespace

QVPickerView::QVPickerView(const platform::Rect& frame)
    : platform::PickerView(frame), backgroundView_(std::make_shared<platform::View>()),
      loaderOverlayView_(std::make_shared<platform::View>()),
      loaderView_(std::make_shared<KVBLoaderView>()) {
    setBackgroundColor(platform::Color::whiteColor());
    setShowsSelectionIndicator(true);
    backgroundView_->setBackgroundColor(platform::Color::whiteColor());
    loaderOverlayView_->setBackgroundColor(platform::Color::whiteColor());
    loaderOverlayView_->setAlpha(0);
    addSubview(loaderOverlayView_);
    loaderOverlayView_->addSubview(loaderView_);
}

void QVPickerView::setInputAccessoryView(std::shared_ptr<platform::View> view) {
    // The bar is stored even when the warning follows; the running window keeps the views it was
    // given, and the next showing picks this one up.
    inputAccessoryView_ = std::move(view);
    if (superview())
        platform::Console::log("You must set inputAccessoryView before presenting pickerView. "
                               "Sorry.");
}

void QVPickerView::showLoading() {
    // The overlay was added in the constructor, so subviews added later would lie over it without
    // this.
    bringSubviewToFront(loaderOverlayView_);
    // The block holds the two views themselves and not the picker, so they outlive it if it goes
    // during the fade.
    platform::View::animate(kLoadingFadeDuration,
                            [overlay = loaderOverlayView_, loader = loaderView_] {
                                overlay->setAlpha(1);
                                loader->startAnimating();
                            });
}

void QVPickerView::hideLoading() {
    platform::View::animate(kLoadingFadeDuration,
                            [overlay = loaderOverlayView_, loader = loaderView_] {
                                overlay->setAlpha(0);
                                loader->stopAnimating();
                            });
}

void QVPickerView::show() {
    showWithAnimationBlockCompletionBlock({}, {});
}

void QVPickerView::showWithAnimationBlockCompletionBlock(AnimationBlock animation,
                                                         CompletionBlock completion) {
    const platform::Rect screen = platform::Screen::mainScreen()->bounds();
    // Filling pickerRect before the call is what asks for dimming. On a screen 812 high the sheet
    // takes y 548 to 812.
    pickerRect = {0, screen.size.height - kSheetHeight, screen.size.width, kSheetHeight};
    showInRectWithAnimationBlockCompletionBlock(screen, std::move(animation),
                                                std::move(completion));
}

void QVPickerView::showInRect(const platform::Rect& rect) {
    showInRectWithAnimationBlockCompletionBlock(rect, {}, {});
}

void QVPickerView::showInRectWithAnimationBlockCompletionBlock(const platform::Rect& rect,
                                                               AnimationBlock animation,
                                                               CompletionBlock completion) {
    // This also refuses a show during the slide out, since the picker leaves its window only in
    // the completion of the hide.
    if (superview()) return;
    const auto& bar = inputAccessoryView_;
    const double barHeightBefore = bar ? bar->frame().size.height : 0;
    // The window grows upwards by the height the bar has now, to make room for it above the
    // rectangle. With a rectangle at y 500, 300 high, and a bar of 48, the window starts at 452
    // and is 348 high.
    pickerWindow_ = std::make_shared<platform::Window>(platform::Rect{
        0, rect.origin.y - barHeightBefore, rect.size.width, rect.size.height + barHeightBefore});
    pickerWindow_->setWindowLevel(std::numeric_limits<float>::max());
    pickerWindow_->setHidden(false);
    pickerWindow_->setBackgroundColor(platform::Color::clearColor());
    // Later subviews lie on top: the background first, then the wheels, then the bar.
    pickerWindow_->addSubview(backgroundView_);
    pickerWindow_->addSubview(sharedView());
    if (bar) pickerWindow_->addSubview(bar);
    layoutIfNeeded();

    // Must be read before the next line fills an empty pickerRect with the window's bounds, after
    // which the two cases look alike.
    const bool dims = !pickerRect.isEmpty();
    if (!dims) pickerRect = pickerWindow_->bounds();
    const platform::Rect area = pickerRect;
    const double barHeight = bar ? kAccessoryHeight : 0;
    // Starting positions, just below the area. For an area from y 548 to 812 with a bar, the bar
    // starts at 812 and the wheels at 860; they end at 548 and 596, and the wheels, 264 - 48 = 216
    // high, reach down to 812 again.
    if (bar) bar->setFrame({0, area.maxY(), area.size.width, kAccessoryHeight});
    backgroundView_->setFrame({0, area.maxY() + barHeight, area.size.width, area.size.height});
    // Gives the wheels their natural width, which the next lines centre: 320 in an area 375 wide
    // starts at x 27.5.
    sizeToFit();
    const double width = frame().size.width;
    setFrame({(area.size.width - width) / 2, area.maxY() + barHeight, width,
              area.size.height - barHeight});

    animationRunning_ = true;
    // Both blocks hold the picker strongly, so it stays alive until the slide has ended.
    auto self = std::static_pointer_cast<QVPickerView>(sharedView());
    platform::View::animate(
        kSlideDuration, 0, kQVPickerViewSpring, platform::AnimationOptions::None,
        [self, dims, area, barHeight, animation = std::move(animation)] {
            if (dims) self->pickerWindow_->setBackgroundColor(platform::Color::fromWhite(0, 0.75));
            if (const auto& accessory = self->inputAccessoryView_)
                accessory->setFrame({0, area.origin.y, accessory->frame().size.width,
                                     accessory->frame().size.height});
            self->backgroundView_->setFrame(area);
            const platform::Rect picker = self->frame();
            self->setFrame({picker.origin.x, area.origin.y + barHeight, picker.size.width,
                            picker.size.height});
            if (animation) animation();
        },
        [self, completion = std::move(completion)](bool finished) {
            // Cleared before the caller's completion, so that one already sees the animation as
            // over.
            self->animationRunning_ = false;
            if (completion) completion(finished);
        });
}

void QVPickerView::hide() {
    hideWithAnimationBlockCompletionBlock({}, {});
}

// The bar slides off the window's height like the wheels, so nothing of the sheet stays in view
// while the window goes.
void QVPickerView::hideWithAnimationBlockCompletionBlock(AnimationBlock animation,
                                                         CompletionBlock completion) {
    // The picker leaves its window when the slide ends: a second hide meanwhile is one too many.
    if (!superview() || hiding_) return;
    hiding_ = true;
    // An empty rectangle lets a following showInRect fill its whole window without dimming; the
    // old one would be taken for a bottom sheet.
    pickerRect = {};
    animationRunning_ = true;
    auto self = std::static_pointer_cast<QVPickerView>(sharedView());
    platform::View::animate(
        kSlideDuration, 0, kQVPickerViewSpring, platform::AnimationOptions::None,
        [self, animation = std::move(animation)] {
            const platform::Size window = self->pickerWindow_->bounds().size;
            self->pickerWindow_->setBackgroundColor(platform::Color::clearColor());
            if (const auto& accessory = self->inputAccessoryView_)
                accessory->setFrame({0, window.height, accessory->frame().size.width,
                                     accessory->frame().size.height});
            self->backgroundView_->setFrame({0, window.height, window.width, window.height});
            const platform::Rect picker = self->frame();
            self->setFrame({picker.origin.x, window.height, picker.size.width, picker.size.height});
            if (animation) animation();
        },
        [self, completion = std::move(completion)](bool finished) {
            // Only now does superview() become null and a new show possible. The window and both
            // flags are settled before the completion runs, so the completion itself may show the
            // picker again.
            self->backgroundView_->removeFromSuperview();
            self->removeFromSuperview();
            self->pickerWindow_->setHidden(true);
            self->pickerWindow_.reset();
            self->animationRunning_ = false;
            self->hiding_ = false;
            if (completion) completion(finished);
        });
}

void QVPickerView::layoutSubviews() {
    platform::PickerView::layoutSubviews();
    loaderOverlayView_->setFrame(bounds());
    const platform::Rect overlay = loaderOverlayView_->bounds();
    // Only the size is set through the bounds; the centre then places the loader in the overlay's
    // own coordinates.
    loaderView_->setBounds({0, 0, kLoaderSide, kLoaderSide});
    loaderView_->setCenter({overlay.size.width / 2, overlay.size.height / 2});
}

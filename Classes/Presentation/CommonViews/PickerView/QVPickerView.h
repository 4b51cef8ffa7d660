#pragma once

#include "Platform/UI/PickerView.h"

#include <functional>
#include <memory>

namespace platform {
class Window;
}

class KVBLoaderView;

// The wheel picker form screens show in place of the keyboard: it presents itself with the
// owner's accessory bar above it in a window of its own above everything else, slides in and out
// on a spring, and can cover its wheels with a loading overlay while their rows are fetched. A
// show while shown and a hide while hidden or hiding are ignored. Main thread only.
class QVPickerView final : public platform::PickerView {
public:
    using AnimationBlock = std::function<void()>;
    using CompletionBlock = std::function<void(bool finished)>;

    static constexpr double kAccessoryHeight = 48;
    static constexpr double kSheetHeight = 264;
    static constexpr double kLoaderSide = 24;
    static constexpr double kLoadingFadeDuration = 0.25;
    static constexpr double kSlideDuration = 0.5;

    explicit QVPickerView(const platform::Rect& frame = {});

    // In the picker window's coordinates; empty stands for the whole window.
    platform::Rect pickerRect;
    const std::shared_ptr<platform::Window>& pickerWindow() const { return pickerWindow_; }
    const std::shared_ptr<platform::View>& backgroundView() const { return backgroundView_; }
    const std::shared_ptr<platform::View>& loaderOverlayView() const { return loaderOverlayView_; }
    const std::shared_ptr<KVBLoaderView>& loaderView() const { return loaderView_; }
    bool isAnimationRunning() const { return animationRunning_; }
    const std::shared_ptr<platform::View>& inputAccessoryView() const {
        return inputAccessoryView_;
    }
    // Must come before the picker is shown: a bar set while it shows waits for the next showing.
    void setInputAccessoryView(std::shared_ptr<platform::View> view);

    void showLoading();
    void hideLoading();

    // A bottom sheet over the dimmed screen.
    void show();
    void showWithAnimationBlockCompletionBlock(AnimationBlock animation,
                                               CompletionBlock completion);
    // In a rectangle of the screen, such as the keyboard's, without dimming.
    void showInRect(const platform::Rect& rect);
    void showInRectWithAnimationBlockCompletionBlock(const platform::Rect& rect,
                                                     AnimationBlock animation,
                                                     CompletionBlock completion);
    void hide();
    void hideWithAnimationBlockCompletionBlock(AnimationBlock animation,
                                               CompletionBlock completion);

    void layoutSubviews() override;

private:
    std::shared_ptr<platform::Window> pickerWindow_;
    std::shared_ptr<platform::View> backgroundView_;
    std::shared_ptr<platform::View> loaderOverlayView_;
    std::shared_ptr<KVBLoaderView> loaderView_;
    std::shared_ptr<platform::View> inputAccessoryView_;
    bool animationRunning_ = false;
    bool hiding_ = false;
};

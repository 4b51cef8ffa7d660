#pragma once

#include "Classes/Presentation/CommonViews/BaseViewController/QVBaseViewInput.h"
#include "Classes/Presentation/CommonViews/BaseViewController/QVVideoPlayerInput.h"
#include "Platform/Container/ProtocolInjectable.h"
#include "Platform/Navigation/ViewControllerTransitionHandler.h"
#include "Platform/UI/EdgeInsets.h"
#include "Platform/UI/GestureRecognizerDelegate.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Rect.h"
#include "Platform/UI/ViewController.h"

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class BarButtonItem;
class GestureRecognizer;
struct Notification;
class NotificationObserver;
} // namespace platform

class QVAnalyticsModuleInput;
class QVCrashlyticsErrorLogsService;
class QVPlaceholderView;

// The base of every screen's view controller: back button, first-appearance hooks, keyboard hooks
// heard only while on display, an analytics entry on every appearance, portrait only, the share
// sheet, the video player, the edge-swipe pop only where allowed, and the view-input services of
// every presenter (placeholder, information alert, self-retrying connection-error bar).
// Main thread only.
class QVBaseViewController : public platform::ViewController,
                             public platform::ViewControllerTransitionHandler,
                             public platform::GestureRecognizerDelegate,
                             public platform::ProtocolInjectable,
                             public virtual QVVideoPlayerInput,
                             public virtual QVBaseViewInput {
public:
    // The retry delays, in seconds, of the connection errors a screen shows one after another; the
    // last entry, no countdown, repeats.
    static constexpr double kRetryDurations[] = {3, 5, 8, 0};

    QVBaseViewController();
    ~QVBaseViewController() override;

    std::shared_ptr<QVAnalyticsModuleInput> analyticsOutput;
    std::shared_ptr<QVCrashlyticsErrorLogsService> crashlyticsErrorLogsService;
    std::optional<platform::Image> placeholderImage;
    std::optional<std::string> placeholderTitle;
    bool interactivePopEnabled = false;

    void injectPropertiesByProtocol(platform::ProtocolInjector& injector) override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    // Subclasses that override it call this one, or the placeholder ignores the keyboard.
    void viewDidLayoutSubviews() override;
    platform::InterfaceOrientationMask supportedInterfaceOrientations() const override {
        return platform::InterfaceOrientationMask::Portrait;
    }
    bool shouldAutorotate() const override { return true; }

    // Hooks of the first appearance.
    virtual void viewWillAppearInitially() {}
    virtual void viewDidAppearInitially() {}
    // Keyboard hooks, heard only while the screen is on display. The frame is the keyboard's end
    // frame in screen coordinates. The base implementations keep the placeholder clear of the
    // keyboard; screens that override them without calling them give that up.
    virtual void keyboardWillShowWithFrame(const platform::Rect& frame);
    virtual void keyboardWillHide();
    virtual void keyboardDidHide() {}

    virtual void triggerPullToRefresh();
    virtual std::shared_ptr<platform::ViewController> topViewController();
    virtual void scrollContentToTopAnimated([[maybe_unused]] bool animated) {}
    // The name reported on each appearance; screens override it with their own.
    virtual std::string screenName();

    void backButtonPressed(const std::shared_ptr<platform::BarButtonItem>& sender);
    void onEdgePan(const std::shared_ptr<platform::GestureRecognizer>& recognizer);
    void showShareDialogWithProviders(std::vector<std::any> activityItems);
    void showYoutubeVideoPlayerWithURL(const platform::URL& url) override;
    void showYoutubeVideoPlayerWithURLTitlePictureURL(
        const platform::URL& url, const std::optional<std::string>& title,
        const std::optional<platform::URL>& pictureURL) override;

    bool gestureRecognizerShouldBegin(
        const std::shared_ptr<platform::GestureRecognizer>& gestureRecognizer) override;
    bool gestureRecognizerShouldRecognizeSimultaneouslyWithGestureRecognizer(
        const std::shared_ptr<platform::GestureRecognizer>& gestureRecognizer,
        const std::shared_ptr<platform::GestureRecognizer>& otherGestureRecognizer) override;

    // View input.
    void showPlaceholder() override;
    void hidePlaceholder() override;
    void showInfoAlertWithTitleMessage(const std::string& title,
                                       const std::string& message) override;
    void showConnectionErrorWithRetryBlock(const QVError& error, Block retryBlock) override;
    void showConnectionErrorWithRetryBlockCancelBlock(const QVError& error, Block retryBlock,
                                                      Block cancelBlock) override;
    void resetConnectionErrorRetrySchedule() override;
    void didTriggerRetryButton() override;

    const std::shared_ptr<QVPlaceholderView>& emptyPlaceholderView() const {
        return emptyPlaceholderView_;
    }
    const platform::EdgeInsets& placeholderViewMargins() const { return placeholderViewMargins_; }
    void setPlaceholderViewMargins(const platform::EdgeInsets& margins) {
        placeholderViewMargins_ = margins;
    }
    // The index into kRetryDurations of the last connection error shown; none before the first.
    std::optional<size_t> currentRetryDurationIndex() const { return currentRetryDurationIndex_; }
    double keyboardHeight() const { return keyboardHeight_; }

protected:
    void didChangeStatusBarFrameNotification(const platform::Notification& notification);
    void keyboardWillShowNotification(const platform::Notification& notification);
    void keyboardWillHideNotification(const platform::Notification& notification);
    void keyboardDidHideNotification(const platform::Notification& notification);

private:
    void observeKeyboard();
    void stopObservingKeyboard();
    void createPlaceholderViewIfNeeded();

    bool isViewWillAppearInitially_ = false;
    bool isViewDidAppearInitially_ = false;
    std::shared_ptr<platform::NotificationObserver> statusBarObserver_;
    std::vector<std::shared_ptr<platform::NotificationObserver>> keyboardObservers_;
    std::shared_ptr<QVPlaceholderView> emptyPlaceholderView_;
    platform::EdgeInsets placeholderViewMargins_;
    std::optional<size_t> currentRetryDurationIndex_;
    double keyboardHeight_ = 0;
};

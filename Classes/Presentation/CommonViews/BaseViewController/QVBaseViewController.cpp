/*
 * Gives screens their shared behaviour: a back button, the edge-swipe gesture, keyboard tracking,
 * screen analytics, a placeholder, and alerts and connection-error bars. Keyboard observers live
 * from viewWillAppear to viewWillDisappear; they store the keyboard height and request a layout,
 * and viewDidLayoutSubviews then applies it to the placeholder. Subclasses that override the
 * lifecycle methods need to call these versions, or the parts set up there stop working.
 * Successive connection errors share a retry index that moves on with each bar until it is reset.
 */
#include "Classes/Presentation/CommonViews/BaseViewController/QVBaseViewController.h"

#include "Classes/BusinessLogic/Models/Share/QVActivityItemProvider.h"
#include "Classes/BusinessLogic/Services/CrashlyticsErrorLogs/QVCrashlyticsErrorLogsService.h"
#include "Classes/Presentation/Categories/UIAlertController+InfoAlert.h"
#include "Classes/Presentation/Categories/UIAlertController+Window.h"
#include "Classes/Presentation/Categories/UIView+Frame.h"
#include "Classes/Presentation/Categories/VideoPlayerViewController+QVAdditions.h"
#include "Classes/Presentation/CommonViews/BaseViewController/QVNoConnectionSnackBar.h"
#include "Classes/Presentation/CommonViews/BaseViewController/QVPlaceholderView.h"
#include "Classes/Presentation/Modules/Analytics/Presenter/QVAnalyticsModuleInput.h"
#include "Kit/KVBExtensions/KVBClassName.h"
#include "Kit/KVBSnacks/KVBSnacks.h"
#include "Kit/KVBSnacks/KVBSnacksWindow.h"
#include "Platform/Container/ProtocolInjector.h"
#include "Platform/Foundation/LocalizedString.h"
#include "Platform/Foundation/Notification.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Foundation/NotificationNames.h"
#include "Platform/SDK/VideoPlayerViewController.h"
#include "Platform/UI/ActivityViewController.h"
#include "Platform/UI/AlertController.h"
#include "Platform/UI/BarButtonItem.h"
#include "Platform/UI/InteractivePopGestureRecognizer.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/NavigationItem.h"
#include "Platform/UI/PanGestureRecognizer.h"
#include "Platform/UI/View.h"

#include <cstdio>
#include <iterator>

namespace {

// An error with this code means the request was cancelled, so no bar is shown for it.
constexpr int64_t kBaseViewControllerCancelledCode = -999;
// Seconds a bar stays up when its retry duration is not positive.
constexpr double kBaseViewControllerPlainBarVisibility = 2.5;

} // namespace

QVBaseViewController::QVBaseViewController() {
    // The token goes with the controller, so the block never outlives `this`.
    statusBarObserver_ = platform::NotificationCenter::defaultCenter().addObserver(
        platform::UIApplicationDidChangeStatusBarFrameNotification, nullptr,
        [this](const platform::Notification& notification) {
            didChangeStatusBarFrameNotification(notification);
        });
}

QVBaseViewController::~QVBaseViewController() = default;

void QVBaseViewController::injectPropertiesByProtocol(platform::ProtocolInjector& injector) {
    injector.inject(crashlyticsErrorLogsService);
}

void QVBaseViewController::viewDidLoad() {
    platform::ViewController::viewDidLoad();
    // Loading the view arms both flags, so each of the two initial hooks runs once per load, at
    // the first appearance that follows.
    isViewWillAppearInitially_ = true;
    isViewDidAppearInitially_ = true;
    auto navigation = navigationController();
    // Only the bottom controller of a navigation stack goes without the back button. A controller
    // outside any navigation stack does not count as root here.
    const bool isRoot = navigation && !navigation->viewControllers().empty() &&
                        navigation->viewControllers().front().get() == this;
    if (isRoot) return;
    auto image = platform::Image::imageNamed("iconTopBack");
    // Template rendering makes the icon take the bar's tint instead of its own colours.
    if (image) image = image->imageWithRenderingMode(platform::ImageRenderingMode::AlwaysTemplate);
    auto self = std::static_pointer_cast<QVBaseViewController>(sharedController());
    navigationItem()->setLeftBarButtonItem(platform::BarButtonItem::createWithImage(
        image, platform::BarButtonItemStyle::Plain, self,
        platform::BarButtonItem::actionOf(self, &QVBaseViewController::backButtonPressed)));
}

void QVBaseViewController::viewWillAppear(bool animated) {
    platform::ViewController::viewWillAppear(animated);
    if (auto navigation = navigationController()) {
        auto self = std::static_pointer_cast<QVBaseViewController>(sharedController());
        // The gesture belongs to the navigation controller and is shared by its whole stack, so
        // each screen claims it again when it appears. Removing targets before adding one keeps
        // repeated appearances from stacking up onEdgePan calls.
        auto gesture = navigation->interactivePopGestureRecognizer();
        gesture->setDelegate(std::static_pointer_cast<platform::GestureRecognizerDelegate>(self));
        gesture->removeTarget(nullptr, "");
        gesture->addTarget(self, "onEdgePan:", &QVBaseViewController::onEdgePan);
    }
    observeKeyboard();
    // The flag is cleared before the hook runs, so the hook cannot be entered twice.
    if (isViewWillAppearInitially_) {
        isViewWillAppearInitially_ = false;
        viewWillAppearInitially();
    }
}

void QVBaseViewController::viewDidAppear(bool animated) {
    platform::ViewController::viewDidAppear(animated);
    // The name is fetched even without an analytics output, so the warning in the default
    // screenName appears either way.
    const std::string name = screenName();
    if (analyticsOutput) analyticsOutput->sendEnterScreenActionWithScreenName(name);
    if (isViewDidAppearInitially_) {
        isViewDidAppearInitially_ = false;
        viewDidAppearInitially();
    }
}

void QVBaseViewController::viewWillDisappear(bool animated) {
    platform::ViewController::viewWillDisappear(animated);
    stopObservingKeyboard();
}

// Starts by dropping earlier observers, so calling it twice in a row still leaves one set of three
// and no notification is handled twice.
void QVBaseViewController::observeKeyboard() {
    auto& center = platform::NotificationCenter::defaultCenter();
    stopObservingKeyboard();
    keyboardObservers_.push_back(center.addObserver(
        platform::UIKeyboardWillShowNotification, nullptr,
        [this](const platform::Notification& n) { keyboardWillShowNotification(n); }));
    keyboardObservers_.push_back(center.addObserver(
        platform::UIKeyboardWillHideNotification, nullptr,
        [this](const platform::Notification& n) { keyboardWillHideNotification(n); }));
    keyboardObservers_.push_back(center.addObserver(
        platform::UIKeyboardDidHideNotification, nullptr,
        [this](const platform::Notification& n) { keyboardDidHideNotification(n); }));
}

void QVBaseViewController::stopObservingKeyboard() {
    // Destroying the tokens is what ends the observation. The blocks capture a raw `this`, so the
    // tokens must not be handed to anything that outlives the controller.
    keyboardObservers_.clear();
}

void QVBaseViewController::keyboardWillShowNotification(
    const platform::Notification& notification) {
    // If the key is missing or holds another type, the default rectangle is passed on. The pointer
    // form of any_cast returns null on a mismatch instead of throwing.
    platform::Rect frame;
    auto found = notification.userInfo.find(platform::UIKeyboardFrameEndUserInfoKey);
    if (found != notification.userInfo.end()) {
        if (const auto* end = std::any_cast<platform::Rect>(&found->second)) frame = *end;
    }
    keyboardWillShowWithFrame(frame);
}

void QVBaseViewController::keyboardWillHideNotification(const platform::Notification&) {
    keyboardWillHide();
}

void QVBaseViewController::keyboardDidHideNotification(const platform::Notification&) {
    keyboardDidHide();
}

void QVBaseViewController::keyboardWillShowWithFrame(const platform::Rect& frame) {
    keyboardHeight_ = frame.size.height;
    // The height takes effect in viewDidLayoutSubviews, which this request leads to.
    view()->setNeedsLayout();
}

void QVBaseViewController::keyboardWillHide() {
    keyboardHeight_ = 0;
    view()->setNeedsLayout();
}

void QVBaseViewController::viewDidLayoutSubviews() {
    platform::ViewController::viewDidLayoutSubviews();
    if (!emptyPlaceholderView_) return;
    // Works on a copy, so the configured margins are intact when the keyboard goes away. The
    // keyboard height replaces the bottom margin and is not added to it: with a margin of 20 and a
    // keyboard of 300, the bottom becomes 300.
    platform::EdgeInsets margins = placeholderViewMargins_;
    if (keyboardHeight_ > 0) margins.bottom = keyboardHeight_;
    Frame::setMargins(*emptyPlaceholderView_, margins);
}

void QVBaseViewController::didChangeStatusBarFrameNotification(const platform::Notification&) {
    auto navigation = navigationController();
    if (!navigation) return;
    // Hides the bar and brings it straight back without animation, so it always ends up shown.
    navigation->setNavigationBarHidden(true, false);
    navigation->setNavigationBarHidden(false, false);
}

void QVBaseViewController::triggerPullToRefresh() {
    if (analyticsOutput) analyticsOutput->sendPullToRefreshAction();
}

std::shared_ptr<platform::ViewController> QVBaseViewController::topViewController() {
    return sharedController();
}

// Fallback for screens that do not override it: returns the title or, without one, the class name.
// Each call prints a warning to stderr naming the concrete subclass, since typeid looks at the
// dynamic type.
std::string QVBaseViewController::screenName() {
    const std::string className = KVBClassName(typeid(*this));
    std::fprintf(stderr,
                 "\n\n\nALARMA! DANGER! ANALYTICS UNDER ATTACK! OVERRIDE METHOD %s IN %s\n\n\n",
                 "-[QVBaseViewController screenName]", className.c_str());
    return title().value_or(className);
}

void QVBaseViewController::backButtonPressed(const std::shared_ptr<platform::BarButtonItem>&) {
    if (auto navigation = navigationController()) navigation->popViewControllerAnimated(true);
}

// Does nothing itself; viewWillAppear registers it as the target of the pop gesture.
void QVBaseViewController::onEdgePan(const std::shared_ptr<platform::GestureRecognizer>&) {}

void QVBaseViewController::showShareDialogWithProviders(std::vector<std::any> activityItems) {
    auto sheet = std::make_shared<platform::ActivityViewController>(std::move(activityItems),
                                                                    std::vector<std::string>{});
    sheet->setExcludedActivityTypes(
        {platform::UIActivityTypeAirDrop, platform::UIActivityTypeCopyToPasteboard});
    // The items are type-erased, so the sheet is given a function that finds the provider inside
    // one.
    sheet->setItemProviderOf(&QVActivityItemProvider::providerOfActivityItem);
    presentViewController(sheet, true);
}

void QVBaseViewController::showYoutubeVideoPlayerWithURL(const platform::URL& url) {
    presentViewController(QVAdditions::initWithVideoURL(url), true);
}

void QVBaseViewController::showYoutubeVideoPlayerWithURLTitlePictureURL(
    const platform::URL& url, const std::optional<std::string>& title,
    const std::optional<platform::URL>& pictureURL) {
    auto player = QVAdditions::initWithVideoURL(url);
    player->setVideoTitle(title);
    player->setPosterImageURL(pictureURL);
    presentViewController(player, true);
}

// Consulted because viewWillAppear makes this controller the gesture's delegate.
// interactivePopEnabled governs only the navigation controller's own pop gesture; any other
// recognizer may begin.
bool QVBaseViewController::gestureRecognizerShouldBegin(
    const std::shared_ptr<platform::GestureRecognizer>& gestureRecognizer) {
    auto navigation = navigationController();
    if (navigation && gestureRecognizer == std::static_pointer_cast<platform::GestureRecognizer>(
                                               navigation->interactivePopGestureRecognizer())) {
        return interactivePopEnabled;
    }
    return true;
}

bool QVBaseViewController::gestureRecognizerShouldRecognizeSimultaneouslyWithGestureRecognizer(
    const std::shared_ptr<platform::GestureRecognizer>&,
    const std::shared_ptr<platform::GestureRecognizer>& otherGestureRecognizer) {
    // Other pan gestures, such as a scroll view's, are not allowed to run alongside, while taps
    // and other kinds are.
    return !std::dynamic_pointer_cast<platform::PanGestureRecognizer>(otherGestureRecognizer);
}

void QVBaseViewController::createPlaceholderViewIfNeeded() {
    if (emptyPlaceholderView_) return;
    // The image and title are read only at this point, so they have to be set before the first
    // showPlaceholder; later changes do not reach the existing view. It starts transparent until
    // showPlaceholder raises its alpha.
    emptyPlaceholderView_ =
        QVPlaceholderView::create(placeholderImage, placeholderTitle, std::nullopt, nullptr);
    emptyPlaceholderView_->setAlpha(0);
    view()->addSubview(emptyPlaceholderView_);
}

void QVBaseViewController::showPlaceholder() {
    createPlaceholderViewIfNeeded();
    // Views added after the placeholder was created would otherwise cover it.
    if (auto superview = emptyPlaceholderView_->superview())
        superview->bringSubviewToFront(emptyPlaceholderView_);
    emptyPlaceholderView_->setAlpha(1);
}

// The view stays in the hierarchy, transparent and behind its siblings, and is reused by the next
// showPlaceholder. Without a placeholder there is nothing to do.
void QVBaseViewController::hidePlaceholder() {
    if (!emptyPlaceholderView_) return;
    if (auto superview = emptyPlaceholderView_->superview())
        superview->sendSubviewToBack(emptyPlaceholderView_);
    emptyPlaceholderView_->setAlpha(0);
}

void QVBaseViewController::showInfoAlertWithTitleMessage(const std::string& title,
                                                         const std::string& message) {
    // Shown through AlertWindow and not presented from this controller.
    AlertWindow::show(InfoAlert::infoAlertControllerWithTitleMessageOkButtonTitleHandler(
        title, message, QVLocalizedString("OK"), {}));
}

void QVBaseViewController::showConnectionErrorWithRetryBlock(const QVError& error,
                                                             Block retryBlock) {
    showConnectionErrorWithRetryBlockCancelBlock(error, std::move(retryBlock), nullptr);
}

// Shows a bar that offers a retry, logs the error and advances the retry schedule. The first error
// uses the duration at index 0, the next one index 1 and so on, staying at the last entry until
// resetConnectionErrorRetrySchedule is called. At most one of the two blocks answers a bar: a
// retry sets a flag that keeps the cancel block from running.
void QVBaseViewController::showConnectionErrorWithRetryBlockCancelBlock(const QVError& error,
                                                                        Block retryBlock,
                                                                        Block cancelBlock) {
    // Returning here comes before the logging and the schedule, so a cancelled request neither
    // leaves a log entry nor lengthens the next wait.
    if (error.code == kBaseViewControllerCancelledCode) return;
    if (crashlyticsErrorLogsService) {
        crashlyticsErrorLogsService->logErrorWithAdditionalInfo(
            error, std::map<std::string, std::string>{{"Event", "SHOW_SNACK_BANNER"}});
    }
    const size_t last = std::size(kRetryDurations) - 1;
    currentRetryDurationIndex_ =
        currentRetryDurationIndex_ ? std::min(*currentRetryDurationIndex_ + 1, last) : 0;

    auto bar = std::make_shared<QVNoConnectionSnackBar>();
    bar->setRetryDuration(kRetryDurations[*currentRetryDurationIndex_]);
    bar->setMessage(QVLocalizedString("Connection error"));
    // A bar that leaves through a retry has been answered; only one that goes without a retry
    // runs the cancel block.
    auto retried = std::make_shared<bool>(false);
    if (retryBlock) {
        // The flag is set before hiding because the hide block reads it. The bar is hidden before
        // the retry runs, so a retry that fails at once and shows a new bar does not have that one
        // closed.
        bar->setRetryBlock([retried, retry = std::move(retryBlock)] {
            *retried = true;
            KVBSnacks::hideActiveSnackBar();
            retry();
        });
    }
    // Queueing and visibility are settings of KVBSnacks and not of the bar, so they are set again
    // before each show.
    KVBSnacks::setSnackBarsQueueEnabled(false);
    // The presenter counts from the end of the bar's show animation, which takes no time here;
    // adding it keeps the countdown ending first, so the bar leaves through its retry.
    KVBSnacks::setSnackBarVisibilityDuration(
        bar->retryDuration() > 0 ? bar->retryDuration() + KVBSnacksWindow::kShowDuration
                                 : kBaseViewControllerPlainBarVisibility);
    KVBSnacks::showSnackBarWithContentViewHideBlock(bar,
                                                    [retried, cancel = std::move(cancelBlock)] {
                                                        if (cancel && !*retried) cancel();
                                                    });
}

// The next connection error starts again at the first duration. Without this call the index never
// goes back during the controller's life.
void QVBaseViewController::resetConnectionErrorRetrySchedule() {
    currentRetryDurationIndex_.reset();
}

// Default that only logs the concrete class name; a screen that offers a retry button has to
// override it.
void QVBaseViewController::didTriggerRetryButton() {
    std::fprintf(stderr, "%s not implemented in %s\n",
                 "-[QVBaseViewController(BaseViewInput) didTriggerRetryButton]",
                 KVBClassName(typeid(*this)).c_str());
}

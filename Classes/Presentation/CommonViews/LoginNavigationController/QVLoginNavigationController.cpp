/*
 * Leads the user through a series of pages with a toolbar of its own at the bottom in place of the
 * navigation bar. A push moves the page dots on and makes the new page the receiver of the forward
 * button, if it implements the delegate; a pop moves both back. The toolbar is built when the view
 * loads: the property setters tolerate its absence, while the loading, title and pop methods use
 * its widgets directly and need the view loaded. Keyboard notifications lift the toolbar, and the
 * types of the two pages involved pick the transition.
 */
#include "Classes/Presentation/CommonViews/LoginNavigationController/QVLoginNavigationController.h"

#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Classes/Presentation/CommonViews/Buttons/QVArrowButton.h"
#include "Classes/Presentation/CommonViews/LoginNavigationController/QVLoginAnimatedTransitioning.h"
#include "Classes/Presentation/CommonViews/LoginNavigationController/QVLoginNavigationControllerDelegate.h"
#include "Classes/Presentation/CommonViews/LoginNavigationController/QVLoginPushTransition.h"
#include "Classes/Presentation/CommonViews/LoginNavigationController/QVSignUpAnimatedTransitioning.h"
#include "Classes/Presentation/CommonViews/LoginNavigationController/QVSignUpPushTransition.h"
#include "Classes/Presentation/CommonViews/PageControl/QVPageControl.h"
#include "Classes/Presentation/CommonViews/ProgressView/QVProgressView.h"
#include "Kit/KVBPullToRefresh/KVBLoaderView.h"
#include "Platform/Foundation/LocalizedString.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Foundation/NotificationNames.h"
#include "Platform/UI/BezierPath.h"
#include "Platform/UI/ImageView.h"
#include "Platform/UI/KeyboardDriver.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/Layer.h"
#include "Platform/UI/NavigationBar.h"

// Listening starts before the view is loaded, which is why the handlers check for the toolbar. The
// callbacks capture a bare this, so the registrations must not outlive the controller.
QVLoginNavigationController::QVLoginNavigationController() {
    auto& center = platform::NotificationCenter::defaultCenter();
    keyboardObservers_.push_back(
        center.addObserver(platform::UIKeyboardWillShowNotification, nullptr,
                           [this](const platform::Notification& n) { keyboardWillShow(n); }));
    keyboardObservers_.push_back(
        center.addObserver(platform::UIKeyboardWillHideNotification, nullptr,
                           [this](const platform::Notification& n) { keyboardWillHide(n); }));
}

QVLoginNavigationController::~QVLoginNavigationController() = default;

void QVLoginNavigationController::viewDidLoad() {
    platform::NavigationController::viewDidLoad();
    setDelegate(std::static_pointer_cast<QVLoginNavigationController>(sharedController()));
    setNavigationBarAlpha(0);
    // The toolbar has to exist before the two setters below, which would otherwise only store
    // their values. They also replace a visibility or page count given before loading, so an owner
    // has to set the count once the view is loaded.
    buildToolbar();
    setShouldShowNavigationToolbar(true);
    setExpectedControllersCount(0);
}

void QVLoginNavigationController::buildToolbar() {
    auto self = std::static_pointer_cast<QVLoginNavigationController>(sharedController());
    toolbarContainerView_ = std::make_shared<platform::View>();
    toolbarContainerView_->setBackgroundColor(ApplicationColors::qv_grayBackgroundColor());
    auto layer = toolbarContainerView_->layer();
    layer->setShadowRadius(2);
    layer->setShadowOffset({0, 0});
    layer->setShadowColor(platform::Color::blackColor());
    // The shadow is fully set up but invisible; setShouldShowNavigationToolbarShadow only has to
    // raise the opacity to 0.5.
    layer->setShadowOpacity(0);
    view()->addSubview(toolbarContainerView_);

    backButton_ = QVArrowButton::create();
    backButton_->titleLabel()->setText(QVLocalizedString("BACK"));
    backButton_->setArrowPosition(QVArrowButtonArrowPositionBefore);
    backButton_->setTintColor(platform::Color::fromWhite(0, 0.5));
    backButton_->addTarget(
        self, "onBackButtonPressed:", &QVLoginNavigationController::onBackButtonPressed,
        platform::ControlEvents::TouchUpInside);
    toolbarContainerView_->addSubview(backButton_);

    forwardButton_ = QVArrowButton::create();
    forwardButton_->titleLabel()->setText(QVLocalizedString("NEXT"));
    forwardButton_->addTarget(
        self, "onForwardButtonPressed:", &QVLoginNavigationController::onForwardButtonPressed,
        platform::ControlEvents::TouchUpInside);
    toolbarContainerView_->addSubview(forwardButton_);

    pageControl_ = std::make_shared<QVPageControl>();
    // The dots only display the position. A tap on them must not change the page, as nothing would
    // move the controller stack along with it.
    pageControl_->setUserInteractionEnabled(false);
    toolbarContainerView_->addSubview(pageControl_);

    progressView_ = std::make_shared<QVProgressView>();
    // Starts transparent and appears with the first progress above zero.
    progressView_->setAlpha(0);
    toolbarContainerView_->addSubview(progressView_);

    loaderView_ = std::make_shared<KVBLoaderView>();
    loaderView_->fillColor = ApplicationColors::qv_darkSkyBlueColor();
    loaderView_->setHidden(true);
    toolbarContainerView_->addSubview(loaderView_);
}

void QVLoginNavigationController::setShouldShowNavigationToolbar(bool show) {
    shouldShowNavigationToolbar_ = show;
    if (!toolbarContainerView_) return;
    // The block holds the toolbar itself and not this, so it does not depend on the controller
    // still being alive.
    platform::View::animate(kFadeDuration, [toolbar = toolbarContainerView_, show] {
        toolbar->setAlpha(show ? 1 : 0);
    });
}

void QVLoginNavigationController::setShouldShowNavigationButtons(bool show) {
    shouldShowNavigationButtons_ = show;
    if (!toolbarContainerView_) return;
    platform::View::animate(kFadeDuration, [back = backButton_, forward = forwardButton_, show] {
        back->setAlpha(show ? 1 : 0);
        forward->setAlpha(show ? 1 : 0);
    });
}

void QVLoginNavigationController::setShouldShowNavigationToolbarShadow(bool show) {
    shouldShowNavigationToolbarShadow_ = show;
    if (toolbarContainerView_) toolbarContainerView_->layer()->setShadowOpacity(show ? 0.5 : 0);
}

void QVLoginNavigationController::setForwardButtonEnabled(bool enabled) {
    forwardButtonEnabled_ = enabled;
    if (forwardButton_) forwardButton_->setEnabled(enabled);
}

void QVLoginNavigationController::setBackButtonEnabled(bool enabled) {
    backButtonEnabled_ = enabled;
    if (backButton_) backButton_->setEnabled(enabled);
}

// Fades only the first subview of the bar, which lies behind the others; these keep their own
// alpha. A bar without subviews is left as it is, though the value is stored.
void QVLoginNavigationController::setNavigationBarAlpha(double alpha) {
    navigationBarAlpha_ = alpha;
    const auto& barSubviews = navigationBar()->subviews();
    if (!barSubviews.empty()) barSubviews.front()->setAlpha(alpha);
}

void QVLoginNavigationController::setToolbarProgress(double progress) {
    toolbarProgress_ = progress;
    if (!progressView_) return;
    progressView_->setProgressAnimated(progress, true);
    // The bar fades out at exactly 0 or below, and in for any progress above it, such as 0.1.
    platform::View::animate(
        kFadeDuration, [bar = progressView_, progress] { bar->setAlpha(progress > 0 ? 1 : 0); });
}

void QVLoginNavigationController::setExpectedControllersCount(uint64_t count) {
    expectedControllersCount_ = count;
    if (pageControl_) pageControl_->setNumberOfPages(static_cast<int64_t>(count));
}

// The page control is the only store of the index. Before the view loads the index therefore reads
// 0, and setting it has no effect.
uint64_t QVLoginNavigationController::currentControllerIndex() const {
    return pageControl_ ? static_cast<uint64_t>(pageControl_->currentPage()) : 0;
}

void QVLoginNavigationController::setCurrentControllerIndex(uint64_t index) {
    if (pageControl_) pageControl_->setCurrentPage(static_cast<int64_t>(index));
}

// Puts the ring in the place of the forward button. That button goes by its hidden flag and not by
// alpha, so one made transparent by hideForwardButton stays invisible when hideToolbarLoading
// clears the flag.
void QVLoginNavigationController::showToolbarLoading() {
    forwardButton_->setHidden(true);
    platform::View::animate(kFadeDuration, [back = backButton_] { back->setAlpha(0); });
    loaderView_->setHidden(false);
    loaderView_->startAnimating();
}

void QVLoginNavigationController::hideToolbarLoading() {
    forwardButton_->setHidden(false);
    platform::View::animate(kFadeDuration, [back = backButton_] { back->setAlpha(1); });
    loaderView_->setHidden(true);
    loaderView_->stopAnimating();
}

void QVLoginNavigationController::hideForwardButton() {
    forwardButton_->setAlpha(0);
}

void QVLoginNavigationController::setForwardTitleAndImage(const char* title,
                                                          const char* imageName) {
    forwardButton_->titleLabel()->setText(QVLocalizedString(title));
    forwardButton_->arrowImageView()->setImage(platform::Image::imageNamed(imageName));
    // A new title changes the width of the button. The forced layout measures it again and keeps
    // its right edge 16 from the border.
    view()->setNeedsLayout();
    view()->layoutIfNeeded();
}

// With three pages and the dots on page 1, a push moves them to page 2, which is the last, so the
// forward button turns to DONE. Further pushes leave the dots on page 2.
void QVLoginNavigationController::pushViewController(
    const std::shared_ptr<platform::ViewController>& viewController, bool animated) {
    // Before the view is loaded there is no page control, so such a push does not move the dots.
    if (isViewLoaded()) {
        // Signed on purpose: with no pages expected, pages - 1 is -1, both tests fail and neither
        // dots nor title change. An unsigned count would wrap round to a huge number.
        int64_t pages = pageControl_->numberOfPages();
        if (pageControl_->currentPage() < pages - 1) {
            pageControl_->setCurrentPage(pageControl_->currentPage() + 1);
        }
        if (pageControl_->currentPage() == pages - 1) {
            setForwardTitleAndImage("DONE", "iconDoneSmallBlue");
        }
    }
    // A page that does not implement the delegate gives null here, and the forward button then
    // does nothing. The receiver is set before the base class starts the push.
    navigationDelegate_ =
        std::dynamic_pointer_cast<QVLoginNavigationControllerDelegate>(viewController);
    platform::NavigationController::pushViewController(viewController, animated);
}

std::shared_ptr<platform::ViewController>
QVLoginNavigationController::popViewControllerAnimated(bool animated) {
    // Whatever page is left, the one below it is not the last step, so the button goes back to
    // NEXT.
    setForwardTitleAndImage("NEXT", "iconArrowActionBlue");
    // From page 2 a pop leads to page 1. On page 0 there is no step to go back to, so the toolbar
    // is hidden instead.
    if (pageControl_->currentPage() <= 0) {
        setShouldShowNavigationToolbar(false);
    } else {
        pageControl_->setCurrentPage(pageControl_->currentPage() - 1);
    }
    auto popped = platform::NavigationController::popViewControllerAnimated(animated);
    // The stack is read after the base class has popped; before that its last entry would still be
    // the page being left.
    const auto& stack = viewControllers();
    navigationDelegate_ =
        stack.empty()
            ? nullptr
            : std::dynamic_pointer_cast<QVLoginNavigationControllerDelegate>(stack.back());
    return popped;
}

void QVLoginNavigationController::viewDidLayoutSubviews() {
    platform::NavigationController::viewDidLayoutSubviews();
    if (!toolbarContainerView_) return;
    // Comes first because the width of the toolbar places everything inside it.
    placeToolbar();
    double width = toolbarContainerView_->bounds().size.width;
    // The shadow is cast only by a strip 4 high along the upper edge, where the toolbar meets the
    // page.
    toolbarContainerView_->layer()->setShadowPath(
        platform::BezierPath::pathWithRect({0, 0, width, 4}));
    double middle = kToolbarHeight / 2;

    backButton_->sizeToFit();
    auto back = backButton_->frame();
    backButton_->setFrame({16, middle - back.size.height / 2, back.size.width, back.size.height});
    // Sized before its frame is read, because the x position depends on the width: 320 wide with a
    // button of 60 gives 320 - 60 - 16 = 244.
    forwardButton_->sizeToFit();
    auto forward = forwardButton_->frame();
    forwardButton_->setFrame({width - forward.size.width - 16, middle - forward.size.height / 2,
                              forward.size.width, forward.size.height});
    pageControl_->sizeToFit();
    pageControl_->setCenter({width / 2, middle});
    progressView_->setFrame({0, 0, width, 4});
    loaderView_->setFrame({0, 0, 24, 24});
    // Copies the centre of the forward button, so it has to follow that button's placement.
    loaderView_->setCenter(forwardButton_->center());
}

void QVLoginNavigationController::placeToolbar() {
    auto bounds = view()->bounds();
    // The inset is the keyboard's height, or 0. In a view 600 high with an inset of 200 the
    // toolbar ends at 400, right above the keyboard.
    toolbarContainerView_->setFrame({0, bounds.size.height - kToolbarHeight - bottomToolbarInset_,
                                     bounds.size.width, kToolbarHeight});
}

platform::InterfaceOrientationMask
QVLoginNavigationController::supportedInterfaceOrientations() const {
    // The page on top decides about rotation; the base class answers only while the stack is
    // empty.
    auto top = topViewController();
    return top ? top->supportedInterfaceOrientations()
               : platform::NavigationController::supportedInterfaceOrientations();
}

bool QVLoginNavigationController::shouldAutorotate() const {
    auto top = topViewController();
    return top ? top->shouldAutorotate() : platform::NavigationController::shouldAutorotate();
}

std::shared_ptr<platform::ViewControllerAnimatedTransitioning> QVLoginNavigationController::
    navigationControllerAnimationControllerForOperationFromViewControllerToViewController(
        const std::shared_ptr<platform::NavigationController>&,
        platform::NavigationControllerOperation operation,
        const std::shared_ptr<platform::ViewController>& fromViewController,
        const std::shared_ptr<platform::ViewController>& toViewController) {
    // Both pages have to be of the same kind for a custom transition, and the login kind is tested
    // first, so it wins for pages that are both. A mixed pair gets null, which leaves the standard
    // animation in place.
    bool bothLogin = std::dynamic_pointer_cast<QVLoginAnimatedTransitioning>(fromViewController) &&
                     std::dynamic_pointer_cast<QVLoginAnimatedTransitioning>(toViewController);
    if (bothLogin) return std::make_shared<QVLoginPushTransition>();
    bool bothSignUp =
        std::dynamic_pointer_cast<QVSignUpAnimatedTransitioning>(fromViewController) &&
        std::dynamic_pointer_cast<QVSignUpAnimatedTransitioning>(toViewController);
    if (!bothSignUp) return nullptr;
    auto transition = std::make_shared<QVSignUpPushTransition>();
    // The sign-up transition is told whether this is a push or a pop, as the same class serves
    // both directions.
    transition->operation = operation;
    return transition;
}

void QVLoginNavigationController::onBackButtonPressed(const std::shared_ptr<platform::Control>&) {
    // Goes through the override above, so the dots, the title and the receiver of the forward
    // button follow the stack.
    popViewControllerAnimated(true);
}

void QVLoginNavigationController::onForwardButtonPressed(
    const std::shared_ptr<platform::Control>&) {
    if (auto delegate = navigationDelegate()) {
        delegate->loginNavigationControllerDidRequestNextStep(*this);
    }
}

void QVLoginNavigationController::keyboardWillShow(const platform::Notification& notification) {
    auto found = notification.userInfo.find(platform::UIKeyboardFrameEndUserInfoKey);
    if (found != notification.userInfo.end()) {
        // The pointer form of any_cast gives null for a value of another type instead of throwing;
        // the inset then keeps its last value.
        if (const auto* end = std::any_cast<platform::Rect>(&found->second)) {
            bottomToolbarInset_ = end->size.height;
        }
    }
    // A toolbar that is switched off is not moved now, but the stored inset takes effect at the
    // next layout pass.
    if (shouldShowNavigationToolbar_ && toolbarContainerView_) placeToolbar();
}

// Clears the inset even without a toolbar, so that one laid out later starts at the bottom edge.
void QVLoginNavigationController::keyboardWillHide(const platform::Notification&) {
    bottomToolbarInset_ = 0;
    if (toolbarContainerView_) placeToolbar();
}

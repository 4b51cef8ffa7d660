/*
 * Restyles the bar each time a screen is about to show and lays out the fake bar behind it on each
 * layout pass. The first part depends on loadView making the controller its own delegate. Title
 * attributes are reset from the saved defaults before the alpha is applied, so one screen's style
 * does not leak into the next. The fake bar is made on demand, at the latest by the first layout.
 */
#include "Classes/Presentation/CommonViews/NavigationController/QVNavigationController.h"

#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Classes/Presentation/Categories/UIView+Frame.h"
#include "Classes/Presentation/CommonViews/NavigationController/QVContentPageTitleStyle.h"
#include "Classes/Presentation/CommonViews/NavigationController/QVFakeNavigationBarView.h"
#include "Classes/Presentation/CommonViews/NavigationController/QVNavigationBarPreferences.h"
#include "Platform/Foundation/ApplicationInfo.h"
#include "Platform/UI/BarButtonItem.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/NavigationBar.h"
#include "Platform/UI/NavigationItem.h"
#include "Platform/UI/TabBarController.h"

QVNavigationController::QVNavigationController() {
    navigationBar()->setTintColor(ApplicationColors::qv_darkSkyBlueColor());
    // Saved before any screen restyles the title, as this copy is what later screens are reset to.
    defaultTitleTextAttributes_ = navigationBar()->titleTextAttributes();
}

void QVNavigationController::loadView() {
    platform::NavigationController::loadView();
    // Cannot move to the constructor, where no shared pointer owns the object yet.
    setDelegate(std::static_pointer_cast<QVNavigationController>(sharedController()));
}

void QVNavigationController::viewDidLoad() {
    platform::NavigationController::viewDidLoad();
    view()->setBackgroundColor(ApplicationColors::qv_grayBackgroundColor());
}

std::shared_ptr<QVFakeNavigationBarView> QVNavigationController::fakeNavigationBarView() {
    if (!fakeNavigationBarView_) {
        fakeNavigationBarView_ = QVFakeNavigationBarView::create();
        fakeNavigationBarView_->backgroundView()->setBackgroundColor(platform::Color::whiteColor());
        fakeNavigationBarView_->backgroundView()->setAlpha(0);
        fakeNavigationBarView_->setAlpha(0);
        view()->insertSubviewBelowSubview(fakeNavigationBarView_, navigationBar());
    }
    return fakeNavigationBarView_;
}

// Replaces the previous content view; passing null just removes it. With a new view, layout is
// forced at once so that it does not wait unplaced for the next pass.
void QVNavigationController::setFakeNavigationBarContentView(std::shared_ptr<platform::View> view) {
    if (fakeNavigationBarContentView_) fakeNavigationBarContentView_->removeFromSuperview();
    fakeNavigationBarContentView_ = std::move(view);
    if (!fakeNavigationBarContentView_) return;
    this->view()->addSubview(fakeNavigationBarContentView_);
    this->view()->setNeedsLayout();
    this->view()->layoutIfNeeded();
}

void QVNavigationController::viewDidLayoutSubviews() {
    platform::NavigationController::viewDidLayoutSubviews();
    auto fake = fakeNavigationBarView();
    const auto& bar = *navigationBar();
    const double barHeight = Frame::height(bar);
    // When the real bar is hidden, the fake one moves up by the bar's height: a bar of 44 puts its
    // top at -44.
    Frame::setTop(*fake, isNavigationBarHidden() ? -barHeight : 0);
    Frame::setLeft(*fake, 0);
    Frame::setWidth(*fake, Frame::width(*view()));
    const auto& content = fakeNavigationBarContentView_;
    // Sets the horizontal centre only; width and height remain those the content view came with.
    if (content) Frame::setCenterX(*content, Frame::width(*view()) / 2);
    // Height from the top of this view to the bottom of the bar. A status bar of 20 and a bar of
    // 44 give 64, or 44 if the view itself already starts at 20.
    const double h =
        platform::ApplicationInfo::shared()->statusBarHeight() + barHeight - Frame::top(*view());
    switch (fakeNavigationBarContentViewPosition) {
    case QVFakeNavigationBarContentViewPositionBelow:
        Frame::setHeight(*fake, h);
        if (content) Frame::setTop(*content, Frame::bottom(*fake));
        break;
    case QVFakeNavigationBarContentViewPositionInside:
        // The backdrop grows to hold the content: with h = 64 and content 40 high it becomes 104,
        // and the content starts 64 below its top.
        Frame::setHeight(*fake, h + (content ? Frame::height(*content) : 0));
        if (content) Frame::setTop(*content, Frame::top(*fake) + h);
        break;
    case QVFakeNavigationBarContentViewPositionCentered:
        Frame::setHeight(*fake, h);
        // Centres on the bar's part and leaves out the status bar: a height of 64 and a bar of 44
        // give a centre at 42.
        if (content) Frame::setCenterY(*content, Frame::height(*fake) - barHeight / 2);
        break;
    // The position is a plain integer, so other values can occur; they leave the backdrop's height
    // and the content's vertical place as they were.
    default:
        break;
    }
    // Lays the top screen out again after the backdrop, so that a screen which reads the
    // backdrop's size sees the new values.
    if (auto top = topViewController()) {
        top->view()->setNeedsLayout();
        top->view()->layoutIfNeeded();
    }
}

void QVNavigationController::navigationControllerWillShowViewControllerAnimated(
    const std::shared_ptr<platform::NavigationController>&,
    const std::shared_ptr<platform::ViewController>& viewController, bool) {
    std::shared_ptr<platform::ViewController> screen = viewController;
    // For a tab bar controller the selected tab decides the style; with no tab selected, the tab
    // controller itself is used.
    if (auto tabs = std::dynamic_pointer_cast<platform::TabBarController>(screen)) {
        if (auto selected = tabs->selectedViewController()) screen = selected;
    }
    platform::TextAttributes attributes = defaultTitleTextAttributes_;
    if (dynamic_cast<const QVContentPageTitleStyle*>(screen.get())) {
        attributes = {};
        attributes.font = platform::Font::systemFontOfSize(kContentPageTitleFontSize);
        // The colour is made with alpha 0 and would be invisible by itself. The later
        // setNavigationBarAlpha call gives it the real alpha, so that call must stay after the
        // attributes are set.
        attributes.foregroundColor = platform::Color::fromFractions(
            kContentPageTitleGrey, kContentPageTitleGrey, kContentPageTitleGrey, 0);
    }
    navigationBar()->setTitleTextAttributes(attributes);
    screen->navigationItem()->setBackBarButtonItem(platform::BarButtonItem::createWithTitle(
        "", platform::BarButtonItemStyle::Plain, nullptr, nullptr));

    const auto* preferences = dynamic_cast<const QVNavigationBarPreferences*>(screen.get());
    // Screens without preferences, or with an empty answer, get 1.0, which also undoes what the
    // previous screen asked for.
    setNavigationBarAlpha(preferences ? preferences->preferredNavigationBarAlpha().value_or(1.0)
                                      : 1.0);
    std::optional<platform::Color> tint;
    if (preferences) tint = preferences->preferredNavigationBarTintColor();
    navigationBar()->setTintColor(tint.value_or(ApplicationColors::qv_darkSkyBlueColor()));
}

void QVNavigationController::setNavigationBarAlpha(double alpha) {
    navigationBarAlpha_ = alpha;
    setNavigationBarBackgroundAlpha(alpha);
    platform::TextAttributes attributes = navigationBar()->titleTextAttributes();
    // With no explicit title colour there is nothing to apply the alpha to, so only the background
    // fades.
    if (!attributes.foregroundColor) return;
    attributes.foregroundColor = attributes.foregroundColor->withAlpha(alpha);
    navigationBar()->setTitleTextAttributes(attributes);
}

// Fades the background alone and leaves the title and navigationBarAlpha_ untouched. A later
// setNavigationBarAlpha overwrites this value too.
void QVNavigationController::setNavigationBarBackgroundAlpha(double alpha) {
    navigationBarBackgroundAlpha_ = alpha;
    if (const auto& background = navigationBar()->backgroundView()) background->setAlpha(alpha);
}

platform::InterfaceOrientationMask QVNavigationController::supportedInterfaceOrientations() const {
    // An empty stack has no top screen to ask, so the base class answers, here and in
    // shouldAutorotate.
    auto top = topViewController();
    return top ? top->supportedInterfaceOrientations()
               : platform::NavigationController::supportedInterfaceOrientations();
}

bool QVNavigationController::shouldAutorotate() const {
    auto top = topViewController();
    return top ? top->shouldAutorotate() : platform::NavigationController::shouldAutorotate();
}

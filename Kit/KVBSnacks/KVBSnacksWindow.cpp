/*
 * Runs a bar's life from request to removal. A request becomes an entry in bars_, is presented at
 * once if no bar is active, slides in, and gets a timer when the slide ends. The timer, a tap, a
 * swipe and an outside call all end in the same hide method, which takes the entry out, presents
 * the next one and slides the old one away. The active view pointer decides whether a request
 * waits, and the visible flag of an entry decides where the layout puts it.
 */
#include "Kit/KVBSnacks/KVBSnacksWindow.h"

#include "Kit/KVBSnacks/KVBSnacksWindowDatasource.h"
#include "Kit/KVBSnacks/KVBSnacksWindowDelegate.h"
#include "Platform/Foundation/QVAssert.h"
#include "Platform/Foundation/Timer.h"
#include "Platform/UI/AnimationOptions.h"
#include "Platform/UI/AnimationSpring.h"
#include "Platform/UI/SwipeGestureRecognizer.h"
#include "Platform/UI/TapGestureRecognizer.h"

#include <algorithm>

namespace {

constexpr platform::AnimationSpring kShowSpring{0.8, 0};
constexpr platform::AnimationSpring kHideSpring{0.95, 0.5};

} // namespace

// The recognizers are attached here and not in the constructor because their targets need a shared
// pointer to the window, which does not exist until make_shared returns.
std::shared_ptr<KVBSnacksWindow> KVBSnacksWindow::create(const platform::Rect& frame) {
    auto window = std::make_shared<KVBSnacksWindow>(frame);
    auto tap = std::make_shared<platform::TapGestureRecognizer>();
    tap->addTarget(window, "tapAction", &KVBSnacksWindow::tapAction);
    window->addGestureRecognizer(tap);
    auto swipe = std::make_shared<platform::SwipeGestureRecognizer>();
    swipe->setDirection(platform::SwipeGestureRecognizerDirection::Up);
    swipe->addTarget(window, "swipeAction", &KVBSnacksWindow::swipeAction);
    window->addGestureRecognizer(swipe);
    return window;
}

KVBSnacksWindow::KVBSnacksWindow(const platform::Rect& frame) : Window(frame) {
    setWindowLevel(kLevelStatusBar + 1);
}

KVBSnacksWindow::~KVBSnacksWindow() {
    stopTimer();
}

std::vector<std::shared_ptr<platform::View>> KVBSnacksWindow::snackBarContentViews() const {
    std::vector<std::shared_ptr<platform::View>> views;
    for (const auto& bar : bars_)
        views.push_back(bar.contentView);
    return views;
}

std::shared_ptr<platform::View> KVBSnacksWindow::activeSnackBarContentView() const {
    return activeSnackBarContentView_.lock();
}

std::shared_ptr<platform::View>
KVBSnacksWindow::snackBarBackgroundView(const platform::View& contentView) const {
    const SnackBar* bar = barFor(&contentView);
    // The entry holds its background weakly and the view hierarchy owns it, so a waiting bar
    // yields null here.
    return bar ? bar->backgroundView.lock() : nullptr;
}

// Matches by address. The returned pointer goes into the vector's storage, so adding or erasing an
// entry makes it invalid.
KVBSnacksWindow::SnackBar* KVBSnacksWindow::barFor(const platform::View* contentView) {
    auto it = std::find_if(bars_.begin(), bars_.end(), [contentView](const SnackBar& bar) {
        return bar.contentView.get() == contentView;
    });
    return it == bars_.end() ? nullptr : &*it;
}

const KVBSnacksWindow::SnackBar* KVBSnacksWindow::barFor(const platform::View* contentView) const {
    return const_cast<KVBSnacksWindow*>(this)->barFor(contentView);
}

void KVBSnacksWindow::showSnackBarWithContentViewHideBlock(
    const std::shared_ptr<platform::View>& contentView, HideBlock hideBlock) {
    QV_ASSERT_MAIN_THREAD();
    QV_ASSERT(contentView != nullptr, "A snack bar needs a content view");
    SnackBar* bar = barFor(contentView.get());
    if (!bar) {
        bars_.push_back({contentView, {}, false, {}});
        // Fetched again after the insertion, since the vector may have moved its entries.
        bar = &bars_.back();
    }
    bar->hideBlock = std::move(hideBlock);
    // This also covers the view already on screen: its hide block is replaced, but its slide and
    // timer carry on as they were.
    if (snackBarIsVisible()) return;
    present(*bar);
}

void KVBSnacksWindow::present(SnackBar& bar) {
    auto background = std::make_shared<platform::View>();
    // The background takes the content's colour so that the strip above the content looks like
    // part of the bar.
    background->setBackgroundColor(bar.contentView->backgroundColor());
    addSubview(background);
    background->addSubview(bar.contentView);
    bar.backgroundView = background;
    activeSnackBarContentView_ = bar.contentView;
    // Laid out once as hidden, outside the animation, to set the starting place above the edge;
    // the flag is then turned on so that the layout inside the animation gives the resting place.
    bar.visible = false;
    layoutSnackBarContentView(bar);
    bar.visible = true;
    std::weak_ptr<KVBSnacksWindow> weak = std::static_pointer_cast<KVBSnacksWindow>(sharedView());
    std::weak_ptr<platform::View> shown = bar.contentView;
    platform::View::animate(
        kShowDuration, 0, kShowSpring,
        platform::AnimationOptions::AllowUserInteraction |
            platform::AnimationOptions::BeginFromCurrentState,
        [weak, shown] {
            auto self = weak.lock();
            auto view = shown.lock();
            if (!self || !view) return;
            // Looked up by view rather than through the bar reference, which does not survive
            // changes to bars_.
            if (SnackBar* entry = self->barFor(view.get())) self->layoutSnackBarContentView(*entry);
        },
        [weak](bool) {
            if (auto self = weak.lock()) self->startTimer();
        });
}

void KVBSnacksWindow::hideActiveSnackBarView() {
    QV_ASSERT_MAIN_THREAD();
    auto active = activeSnackBarContentView();
    if (!active) return;
    auto self = std::static_pointer_cast<KVBSnacksWindow>(sharedView());
    // startTimer does nothing while a timer is set, so the old one must go before the next bar can
    // have its own full duration.
    stopTimer();
    SnackBar* bar = barFor(active.get());
    bar->visible = false;
    // Copied after the flag is cleared and before the erase, so the copy lays out above the edge
    // and keeps the content view and hide block alive through the slide out.
    SnackBar leaving = *bar;
    bars_.erase(bars_.begin() + (bar - bars_.data()));
    activeSnackBarContentView_.reset();
    // The last entry goes next. With A on screen and B then C waiting, hiding A brings C, and
    // hiding C brings B.
    if (!bars_.empty()) present(bars_.back());
    std::weak_ptr<KVBSnacksWindow> weak = self;
    platform::View::animate(
        kHideDuration, 0, kHideSpring, platform::AnimationOptions::None,
        [this, &leaving] { layoutSnackBarContentView(leaving); },
        [weak, leaving](bool) {
            if (auto background = leaving.backgroundView.lock()) background->removeFromSuperview();
            leaving.contentView->removeFromSuperview();
            // Runs before the window is looked up, so the block is called even if the window has
            // gone. It may also show a new bar, which is why the check for remaining bars comes
            // after it.
            if (leaving.hideBlock) leaving.hideBlock();
            auto window = weak.lock();
            if (!window || !window->bars_.empty()) return;
            if (auto delegate = window->snacksDelegate())
                delegate->snacksWindowDidHideLastSnackBar(*window);
        });
}

void KVBSnacksWindow::layoutSnackBarContentView(SnackBar& bar) {
    auto background = bar.backgroundView.lock();
    if (!background) return;
    const platform::Size fitted = bar.contentView->sizeThatFits(frame().size);
    // With a fitted height of 50 the background is 60 tall and the content starts 10 down inside
    // it.
    background->setFrame({0, 0, frame().width(), kBackgroundAbove + fitted.height});
    bar.contentView->setFrame({0, kBackgroundAbove, background->bounds().width(), fitted.height});
    const double height = background->bounds().height();
    auto datasource = snacksDatasource();
    const double top = datasource ? datasource->snacksWindowSnackBarTopInset(*this) : 0;
    // For that bar and an inset of 64, the shown centre is 64 + 30 - 10 = 84, so the background
    // spans 54 to 114 and the content starts at 64. Hidden, the centre is -30 and the background
    // spans -60 to 0.
    background->setCenter(
        {background->center().x, bar.visible ? top + height / 2 - kBackgroundAbove : -height / 2});
}

void KVBSnacksWindow::layoutSubviews() {
    Window::layoutSubviews();
    // Fits the active bar again when the window's layout changes, asking for the inset anew.
    // Waiting bars have no background yet and are laid out when presented.
    if (auto active = activeSnackBarContentView())
        if (SnackBar* bar = barFor(active.get())) layoutSnackBarContentView(*bar);
}

// The recognizers sit on the window, so a touch refused here neither hides the bar nor stays in
// this window. With no active bar every point is refused, even while the last one slides out.
bool KVBSnacksWindow::pointInside(platform::Point point) const {
    auto active = activeSnackBarContentView();
    const SnackBar* bar = active ? barFor(active.get()) : nullptr;
    auto background = bar ? bar->backgroundView.lock() : nullptr;
    if (!background) return false;
    platform::Rect area = background->frame();
    area.size.height += kTouchAreaBelow;
    if (!area.contains(point)) return false;
    auto datasource = snacksDatasource();
    return !datasource || !datasource->snacksWindowPassesTouchAtPoint(*this, point);
}

void KVBSnacksWindow::startTimer() {
    if (timer_) return;
    auto datasource = snacksDatasource();
    // Without a data source the duration is 0, so the bar leaves as soon as the timer fires.
    const double duration =
        datasource ? datasource->snacksWindowSnackBarVisibilityDuration(*this) : 0;
    std::weak_ptr<KVBSnacksWindow> weak = std::static_pointer_cast<KVBSnacksWindow>(sharedView());
    timer_ = platform::Timer::scheduledTimer(duration, false, [weak](platform::Timer&) {
        auto self = weak.lock();
        if (!self) return;
        self->hideActiveSnackBarView();
        // The hide method returns before stopping the timer when no bar is active, so the spent
        // timer is cleared here too; otherwise startTimer would refuse the next one.
        self->stopTimer();
    });
}

void KVBSnacksWindow::stopTimer() {
    if (timer_) timer_->invalidate();
    timer_.reset();
}

void KVBSnacksWindow::tapAction(const std::shared_ptr<platform::GestureRecognizer>&) {
    hideActiveSnackBarView();
}

void KVBSnacksWindow::swipeAction(const std::shared_ptr<platform::GestureRecognizer>&) {
    hideActiveSnackBarView();
}

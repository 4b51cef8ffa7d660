/*
 * Tracks the offset, pan and inset of a scroll view and turns them into starting, placing and
 * stopping its loading controls. A scroll event goes through scrollViewDidScroll, which installs a
 * control's height in the content inset, starts it, runs its handler and places its view. Stopping
 * comes back from the control through refreshControlDidStopAnimatingAnimated, which picks the
 * matching stop method; that one gives the inset back and clears the loading state. These paths
 * share the baseline insets and two installed flags: a flag goes up before its height goes in, and
 * removal restores the baseline.
 */
#include "Kit/KVBPullToRefresh/KVBScrollViewRefreshControls.h"

#include "Kit/KVBPullToRefresh/KVBRefreshControlProtocol.h"
#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/Foundation/QVAssert.h"
#include "Platform/UI/ScrollView.h"

#include <algorithm>
#include <map>
#include <utility>

namespace {

// How long a stopping control takes to give its inset back.
constexpr double kStopAnimationDuration = 0.25;

// Each scroll view's controls. An entry whose scroll view has gone is dropped at the next look-up
// (a new scroll view may take the old one's address).
std::map<const platform::ScrollView*, std::shared_ptr<KVBScrollViewRefreshControls>>& registry() {
    static std::map<const platform::ScrollView*, std::shared_ptr<KVBScrollViewRefreshControls>>
        controls;
    return controls;
}

} // namespace

std::shared_ptr<KVBScrollViewRefreshControls>
KVBScrollViewRefreshControls::of(platform::ScrollView& scrollView) {
    QV_ASSERT_MAIN_THREAD();
    auto& controls = registry();
    std::erase_if(controls, [](const auto& entry) { return entry.second->scrollView_.expired(); });
    auto& entry = controls[&scrollView];
    // The map's pointer keeps this object alive. The observers and queued blocks hold weak
    // pointers to it, and it holds its scroll view weakly, so neither side prolongs the other's
    // life.
    if (!entry)
        entry = std::make_shared<KVBScrollViewRefreshControls>(
            std::static_pointer_cast<platform::ScrollView>(scrollView.sharedView()));
    return entry;
}

KVBScrollViewRefreshControls::KVBScrollViewRefreshControls(
    const std::shared_ptr<platform::ScrollView>& scrollView)
    : scrollView_(scrollView) {}

void KVBScrollViewRefreshControls::addPullToRefreshWithRefreshControl(
    const std::shared_ptr<KVBRefreshControlProtocol>& control,
    KVBRefreshControlProtocol::ActionHandler actionHandler) {
    auto scrollView = scrollView_.lock();
    // Checked before removeTopControls, so a null control leaves the present top control in place.
    if (!scrollView || !control) return;
    removeTopControls();
    control->setRefreshControlInset(scrollView->contentInset().top);
    addRefreshControl(control, std::move(actionHandler));
    pullToRefreshControl_ = control;
}

void KVBScrollViewRefreshControls::addInfiniteScrollingWithRefreshControl(
    const std::shared_ptr<KVBRefreshControlProtocol>& control,
    KVBRefreshControlProtocol::ActionHandler actionHandler) {
    if (!control) return;
    // The slot is filled before addRefreshControl because the position update in there reads it:
    // that first update places the view at the content's end and hides it while the control is not
    // loading.
    infiniteScrollingRefreshControl_ = control;
    addRefreshControl(control, actionHandler);
    control->setActionHandlerBlock(std::move(actionHandler));
    control->setEnabled(true);
}

void KVBScrollViewRefreshControls::addReverseInfiniteScrollingWithRefreshControl(
    const std::shared_ptr<KVBRefreshControlProtocol>& control,
    KVBRefreshControlProtocol::ActionHandler actionHandler) {
    if (!control) return;
    removeTopControls();
    reverseInfiniteScrollingRefreshControl_ = control;
    addRefreshControl(control, actionHandler);
    control->setActionHandlerBlock(std::move(actionHandler));
    control->setEnabled(true);
}

// Empties both top slots, since the two kinds share one place, one baseline and one installed
// flag. The view is detached before the slot lets go of the control.
void KVBScrollViewRefreshControls::removeTopControls() {
    for (auto* slot : {&pullToRefreshControl_, &reverseInfiniteScrollingRefreshControl_}) {
        if (!*slot) continue;
        (*slot)->view()->removeFromSuperview();
        slot->reset();
    }
}

void KVBScrollViewRefreshControls::addRefreshControl(
    const std::shared_ptr<KVBRefreshControlProtocol>& control,
    KVBRefreshControlProtocol::ActionHandler actionHandler) {
    auto scrollView = scrollView_.lock();
    if (!scrollView) return;
    // One set of observers serves whichever controls are in the slots, so adding a second control
    // or replacing one must not register them again.
    if (!observing_) {
        observing_ = true;
        observe(*scrollView);
    }
    control->setActionHandlerBlock(std::move(actionHandler));
    control->setDelegate(shared_from_this());
    initialTopInsets = scrollView->contentInset().top;
    initialBottomInsets = scrollView->contentInset().bottom;
    updateRefreshControlPositionWithOffset(0);
    updateInfiniteControlPositionWithOffset();
    scrollView->addSubview(control->view());
}

void KVBScrollViewRefreshControls::observe(platform::ScrollView& scrollView) {
    // Weak, so the callbacks stored in the scroll view do not keep this object alive and do
    // nothing once it has gone.
    std::weak_ptr<KVBScrollViewRefreshControls> weak = shared_from_this();
    using Key = platform::ScrollViewKey;
    scrollView.addObserver(Key::ContentOffset, [weak](platform::ScrollView& view) {
        if (auto self = weak.lock()) self->scrollViewDidScroll(view.contentOffset());
    });
    scrollView.addObserver(Key::PanState, [weak](platform::ScrollView& view) {
        if (auto self = weak.lock()) self->panStateDidChange(view);
    });
    scrollView.addObserver(Key::ContentInset, [weak](platform::ScrollView& view) {
        if (auto self = weak.lock()) self->contentInsetDidChange(view);
    });
}

void KVBScrollViewRefreshControls::panStateDidChange(platform::ScrollView& scrollView) {
    if (scrollView.pan().state() != platform::ScrollViewPan::State::Ended ||
        !refreshControlShouldStop_)
        return;
    std::weak_ptr<KVBScrollViewRefreshControls> weak = shared_from_this();
    // endLoading runs in a later turn of the main queue, not inside the pan's own notification,
    // and comes back through the delegate method. The flag is cleared here as well because the
    // pull control may have been removed meanwhile, in which case no stop method would clear it.
    platform::DispatchQueue::main()->async([weak] {
        auto self = weak.lock();
        if (!self) return;
        if (self->pullToRefreshControl_) self->pullToRefreshControl_->endLoading();
        self->refreshControlShouldStop_ = false;
    });
}

void KVBScrollViewRefreshControls::contentInsetDidChange(platform::ScrollView& scrollView) {
    // An inset that a screen changes becomes the baseline, unless a control's height is in it.
    if (!infiniteScrollControlHeightInstalled_)
        initialBottomInsets = scrollView.contentInset().bottom;
    if (!reverseInfiniteScrollControlHeightInstalled_)
        initialTopInsets = scrollView.contentInset().top;
}

void KVBScrollViewRefreshControls::scrollViewDidScroll(platform::Point offset) {
    auto scrollView = scrollView_.lock();
    // Scroll events raised while setContentInset is at work are dropped here.
    if (!scrollView || settingInset_) return;
    const platform::EdgeInsets inset = scrollView->contentInset();
    const double contentHeight = scrollView->contentSize().height;
    const double boundsHeight = scrollView->bounds().height();

    // The local pointer is a copy, so the control outlives this block even if its handler empties
    // or refills the slot.
    if (auto pull = pullToRefreshControl_) {
        // At rest offset.y is -inset.top, so a sum of zero or less means the list is at its top or
        // pulled past it. A loading control stays eligible at other offsets because its frame has
        // to follow the scroll.
        const bool eligible = (offset.y + inset.top <= 0 || pull->isLoading()) && pull->enabled();
        if (eligible) {
            // While the control loads, inset.top may contain its height, so progress is measured
            // from the baseline. With a baseline of 64 and an activation distance of 60, offset
            // -124 gives -(-124 + 64) / 60 = 1, and offset -94 gives 0.5. The activation distance
            // is a divisor and must not be zero.
            const double top = pull->isLoading() ? initialTopInsets : inset.top;
            const double progress =
                std::max(0.0, -(offset.y + top) / pull->refreshControlActivationInset());
            // Only a finger still moving down starts it: not one held still, not code.
            if (progress >= 1 && !pull->isLoading() && !refreshControlShouldStop_ &&
                scrollView->pan().velocityInView(scrollView.get()).y > 0)
                startPullToRefreshControlLoading();
            updateRefreshControlPositionWithOffset(progress);
        }
    }
    // With no content the bottom test below would pass at rest: for bounds 600 high the threshold
    // is 0 - 600 = -600, and offset 0 is already beyond it.
    if (contentHeight == 0) return;

    if (auto bottom = infiniteScrollingRefreshControl_) {
        // With content 2000 high and bounds of 600 the end is reached at offset 1400. Content of
        // 400 gives -200, so a list shorter than its bounds loads at its first scroll event; the
        // short-content branch below is reached when such a list is pulled down further than that.
        if (offset.y >= contentHeight - boundsHeight) {
            if (!bottom->isLoading() && bottom->enabled()) {
                // The height goes in before the handler runs, so a handler that ends the loading
                // at once finds an installed inset to remove.
                installBottomInset();
                startInifiniteControlLoading();
            } else if (!bottom->enabled()) {
                removeBottomInset();
            }
        } else if (contentHeight <= boundsHeight) {
            removeBottomInset();
        }
        // Content size has no observer of its own here, so the view is moved to the current end of
        // the content on scroll events.
        updateInfiniteControlPositionWithOffset();
    }

    if (auto top = reverseInfiniteScrollingRefreshControl_) {
        // A wheel stops at the top rather than past it: reaching the top is its pull.
        const double topmost = -scrollView->contentInset().top;
        // With a top inset of 64, a drag or fling triggers below -64, while a wheel triggers at
        // -64 itself.
        const bool triggered =
            ((scrollView->isDecelerating() || scrollView->isDragging()) && offset.y < topmost) ||
            (scrollView->isScrollingByWheel() && offset.y <= topmost);
        if (triggered) {
            if (!top->isLoading() && top->enabled()) {
                installTopInset();
                startReverseInfiniteControlLoading();
                // stopReverseInfiniteControl compares the content height with this one to find how
                // much was added above.
                lastContentSize_ = scrollView->contentSize();
            } else if (!top->enabled()) {
                removeTopInset();
                top->view()->setHidden(true);
            }
        } else if (contentHeight <= boundsHeight) {
            removeTopInset();
        }
        updateReverseInfiniteControlPositionWithOffset();
    }
}

// Does not look at isLoading or enabled; scrollViewDidScroll checks both before calling. The
// handler comes last, after the inset and pan are settled, because it may end the loading straight
// away.
void KVBScrollViewRefreshControls::startPullToRefreshControlLoading() {
    auto scrollView = scrollView_.lock();
    auto pull = pullToRefreshControl_;
    if (!scrollView || !pull) return;
    pull->startLoading();
    initialTopInsets = scrollView->contentInset().top;
    installTopInset();
    // The inset has just taken over this much of the pull, so it is taken off the pan's
    // translation: a pull of 130 with a control 60 high continues as 70. A height of zero needs no
    // correction.
    if (const double height = pull->refreshControlHeight(); height != 0) {
        auto& pan = scrollView->pan();
        const platform::Point translation = pan.translationInView(scrollView.get());
        pan.setTranslationInView({translation.x, translation.y - height}, scrollView.get());
    }
    if (const auto& handler = pull->actionHandlerBlock()) handler();
}

void KVBScrollViewRefreshControls::triggerPullToRefresh() {
    auto scrollView = scrollView_.lock();
    auto pull = pullToRefreshControl_;
    if (!scrollView || !pull) return;
    // A repeated trigger calls startLoading again but not the handler, so the action is not run
    // twice for one refresh.
    if (pull->isLoading()) {
        pull->startLoading();
        return;
    }
    if (scrollView->contentSize().height == 0 && pull->refreshControlHeight() != 0) {
        pull->startLoading();
        initialTopInsets = scrollView->contentInset().top;
        if (const auto& handler = pull->actionHandlerBlock()) handler();
        updateRefreshControlPositionWithOffset(1);
        return;
    }
    scrollView->layoutIfNeeded();
    initialTopInsets = scrollView->contentInset().top;
    // No height is installed on this path, so when the control stops, removeTopInset finds its
    // flag down and leaves the inset alone.
    pull->setIsLoading(true);
    if (const auto& handler = pull->actionHandlerBlock()) handler();
}

// Leaves the inset and the loading and enabled checks to scrollViewDidScroll; a direct caller gets
// the start and the handler without them.
void KVBScrollViewRefreshControls::startInifiniteControlLoading() {
    auto bottom = infiniteScrollingRefreshControl_;
    if (!bottom) return;
    bottom->refreshControlShowWithProgress(0);
    bottom->startLoading();
    if (const auto& handler = bottom->actionHandlerBlock()) handler();
}

void KVBScrollViewRefreshControls::startReverseInfiniteControlLoading() {
    auto top = reverseInfiniteScrollingRefreshControl_;
    if (!top) return;
    top->refreshControlShowWithProgress(0);
    top->startLoading();
    if (const auto& handler = top->actionHandlerBlock()) handler();
}

void KVBScrollViewRefreshControls::stopInfiniteControlLoading() {
    if (!infiniteScrollingRefreshControl_) return;
    infiniteScrollingRefreshControl_->endLoadingNow();
    // stopInfiniteControl places the view while isLoading is still true. This second update comes
    // after the state is cleared, and so hides the view.
    updateInfiniteControlPositionWithOffset();
}

void KVBScrollViewRefreshControls::stopReverseInfiniteControlLoading() {
    if (!reverseInfiniteScrollingRefreshControl_) return;
    reverseInfiniteScrollingRefreshControl_->endLoadingNow();
    // Needed for the same reason as in stopInfiniteControlLoading: the view is hidden by an update
    // made after isLoading has become false.
    updateReverseInfiniteControlPositionWithOffset();
}

// Serves both kinds of top control, and the one flag stands for either. The flag keeps the height
// from being added twice: 64 becomes 124 for a control 60 high, and a second call changes nothing.
void KVBScrollViewRefreshControls::installTopInset() {
    auto scrollView = scrollView_.lock();
    if (!scrollView || reverseInfiniteScrollControlHeightInstalled_) return;
    // Raised before the inset changes; otherwise contentInsetDidChange would take the enlarged
    // inset for the baseline, and removal would no longer give the height back.
    reverseInfiniteScrollControlHeightInstalled_ = true;
    platform::EdgeInsets inset = scrollView->contentInset();
    initialTopInsets = inset.top;
    const auto& control = reverseInfiniteScrollingRefreshControl_
                              ? reverseInfiniteScrollingRefreshControl_
                              : pullToRefreshControl_;
    inset.top += control ? control->refreshControlHeight() : 0;
    setContentInset(*scrollView, inset);
}

void KVBScrollViewRefreshControls::removeTopInset() {
    auto scrollView = scrollView_.lock();
    if (!scrollView || !reverseInfiniteScrollControlHeightInstalled_) return;
    reverseInfiniteScrollControlHeightInstalled_ = false;
    platform::EdgeInsets inset = scrollView->contentInset();
    // Restored from the baseline, not by subtracting, so the result does not depend on the
    // control's height still being the same. The other edges are read afresh, which keeps a bottom
    // height that is installed.
    inset.top = initialTopInsets;
    setContentInset(*scrollView, inset);
}

void KVBScrollViewRefreshControls::installBottomInset() {
    auto scrollView = scrollView_.lock();
    if (!scrollView || infiniteScrollControlHeightInstalled_) return;
    infiniteScrollControlHeightInstalled_ = true;
    platform::EdgeInsets inset = scrollView->contentInset();
    initialBottomInsets = inset.bottom;
    inset.bottom += infiniteScrollingRefreshControl_
                        ? infiniteScrollingRefreshControl_->refreshControlHeight()
                        : 0;
    setContentInset(*scrollView, inset);
}

void KVBScrollViewRefreshControls::removeBottomInset() {
    auto scrollView = scrollView_.lock();
    if (!scrollView || !infiniteScrollControlHeightInstalled_) return;
    infiniteScrollControlHeightInstalled_ = false;
    platform::EdgeInsets inset = scrollView->contentInset();
    inset.bottom = initialBottomInsets;
    setContentInset(*scrollView, inset);
}

void KVBScrollViewRefreshControls::setContentInset(platform::ScrollView& scrollView,
                                                   const platform::EdgeInsets& inset) {
    // Only the call that found the flag down lowers it, so a nested call cannot end the guard
    // while the outer one is still changing the inset.
    const bool outer = !std::exchange(settingInset_, true);
    scrollView.setContentInset(inset);
    if (outer) settingInset_ = false;
}

void KVBScrollViewRefreshControls::refreshControlDidStopAnimatingAnimated(
    KVBRefreshControlProtocol& control, bool animated) {
    // A control that is not loading has nothing to give back, so a repeated stop ends here. One
    // that is in none of the slots, such as a replaced control, falls through the comparisons
    // below without effect.
    if (!control.isLoading()) return;
    // Holds this object until the stop method returns, even if the registry drops its entry
    // meanwhile.
    auto self = shared_from_this();
    if (&control == pullToRefreshControl_.get())
        stopPullToRefreshControl(control, animated);
    else if (&control == reverseInfiniteScrollingRefreshControl_.get())
        stopReverseInfiniteControl(control, animated);
    else if (&control == infiniteScrollingRefreshControl_.get())
        stopInfiniteControl(control, animated);
}

void KVBScrollViewRefreshControls::stopPullToRefreshControl(KVBRefreshControlProtocol& control,
                                                            bool animated) {
    auto scrollView = scrollView_.lock();
    if (!scrollView) return;
    if (scrollView->isTracking()) {
        // Stopped once the finger lifts (the pan observation).
        refreshControlShouldStop_ = true;
        return;
    }
    std::weak_ptr<KVBScrollViewRefreshControls> weak = shared_from_this();
    // This switch is not tied to one view, so it has to be turned on again after the call. Turning
    // it off lets an immediate stop use the same code as an animated one.
    platform::View::setAnimationsEnabled(animated);
    platform::View::animate(
        kStopAnimationDuration,
        [this, &scrollView] {
            removeTopInset();
            // Back at the top, as on a phone: the bounce from the pull, still under way, would
            // otherwise be planned again from its speed toward the smaller inset and carry the
            // list on past its top.
            const double topmost = -scrollView->contentInset().top;
            if (scrollView->contentOffset().y < topmost)
                scrollView->setContentOffsetAnimated({scrollView->contentOffset().x, topmost},
                                                     false);
        },
        [weak](bool) {
            if (auto self = weak.lock()) self->updateRefreshControlPositionWithOffset(0);
        });
    platform::View::setAnimationsEnabled(true);
    refreshControlShouldStop_ = false;
    // Cleared after the offset has been moved, so scroll events from that move still find the
    // control loading and cannot start it again.
    control.setIsLoading(false);
}

void KVBScrollViewRefreshControls::stopReverseInfiniteControl(KVBRefreshControlProtocol& control,
                                                              bool animated) {
    auto scrollView = scrollView_.lock();
    if (!scrollView) return;
    auto stop = [this, &scrollView, &control] {
        removeTopInset();
        // Content that grew above the reader is made up for in the offset, which keeps the same
        // rows in view. From 2000 to 2600 with an enabled control 60 high, grown is 540 and offset
        // -64 becomes 476; with a disabled control it is 600. Without growth the list scrolls back
        // to its top.
        const double grown = scrollView->contentSize().height - lastContentSize_.height -
                             (control.enabled() ? control.refreshControlHeight() : 0);
        const platform::Point offset = scrollView->contentOffset();
        if (grown > 0)
            scrollView->setContentOffset({0, offset.y + grown});
        else
            scrollView->setContentOffsetAnimated({0, -scrollView->contentInset().top}, true);
        updateReverseInfiniteControlPositionWithOffset();
        control.setIsLoading(false);
    };
    // Animated when the control has been disabled; an enabled one has its offset corrected
    // directly.
    if (animated && !control.enabled())
        platform::View::animate(kStopAnimationDuration, stop);
    else
        stop();
}

void KVBScrollViewRefreshControls::stopInfiniteControl(KVBRefreshControlProtocol& control,
                                                       bool animated) {
    std::weak_ptr<KVBScrollViewRefreshControls> weak = shared_from_this();
    platform::View::setAnimationsEnabled(animated);
    platform::View::animate(
        kStopAnimationDuration, [this] { removeBottomInset(); },
        [weak](bool) {
            // After an animated stop this is the update that hides the view, since the one below
            // runs before isLoading is cleared.
            if (auto self = weak.lock()) self->updateInfiniteControlPositionWithOffset();
        });
    platform::View::setAnimationsEnabled(true);
    updateInfiniteControlPositionWithOffset();
    control.setIsLoading(false);
}

void KVBScrollViewRefreshControls::updateRefreshControlPositionWithOffset(double progress) {
    auto scrollView = scrollView_.lock();
    auto pull = pullToRefreshControl_;
    if (!scrollView || !pull) return;
    pull->refreshControlShowWithProgress(progress);
    const double width = scrollView->bounds().width();
    const double height = pull->refreshControlHeight();
    const double contentHeight = scrollView->contentSize().height;
    const double offsetY = scrollView->contentOffset().y;
    platform::Rect frame;
    // In this style the view sits just above the content and scrolls with it; with no content it
    // starts at 0 instead.
    if (pullToRefreshStyle == PullToRefreshStyle::MovesWithContent) {
        frame = {0, contentHeight != 0 ? -height : 0, width, height};
    } else if (!pull->isLoading()) {
        // Adding offsetY holds the view in place against the scroll. With zero insets, height 60
        // and activation distance 60, offset -30 gives y -30 and height 30, which fills the gap
        // above the content. Progress is not capped, so at -90 the view is 90 high.
        frame = {0, offsetY + pull->refreshControlInset() + scrollView->contentInset().top, width,
                 std::max(progress, 0.0) * height};
    } else {
        // An empty list shows the loading control at full height whatever the offset. Otherwise
        // the height shrinks as the list is scrolled up and stops growing at progress 1; the
        // baseline is used because contentInset may include the control's height.
        if (contentHeight == 0) progress = 1;
        frame = {0, offsetY + pull->refreshControlInset() + initialTopInsets, width,
                 std::clamp(progress, 0.0, 1.0) * height};
    }
    pull->view()->setFrame(frame);
    pull->view()->layoutIfNeeded();
}

void KVBScrollViewRefreshControls::updateInfiniteControlPositionWithOffset() {
    auto scrollView = scrollView_.lock();
    auto bottom = infiniteScrollingRefreshControl_;
    if (!scrollView || !bottom) return;
    bottom->view()->setHidden(!bottom->isLoading());
    // With a zero control inset the view starts where the content ends, in the space that
    // installBottomInset adds.
    bottom->view()->setFrame({0, scrollView->contentSize().height - bottom->refreshControlInset(),
                              scrollView->bounds().width(), bottom->refreshControlHeight()});
    bottom->view()->layoutIfNeeded();
}

void KVBScrollViewRefreshControls::updateReverseInfiniteControlPositionWithOffset() {
    auto scrollView = scrollView_.lock();
    auto top = reverseInfiniteScrollingRefreshControl_;
    if (!scrollView || !top) return;
    top->view()->setHidden(!top->isLoading());
    // A control 60 high with a zero inset lies from -60 to 0, in the space that installTopInset
    // opens above the content.
    top->view()->setFrame({0, top->refreshControlInset() - top->refreshControlHeight(),
                           scrollView->bounds().width(), top->refreshControlHeight()});
    top->view()->layoutIfNeeded();
}

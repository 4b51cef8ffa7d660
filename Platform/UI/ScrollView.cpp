/*
 * Moves content by changing the bounds origin: drags, wheel turns, decelerations and offsets set
 * in code meet in setBounds, which tells the delegate and then the observers. Once beginDrag has
 * put the finger down, movements go through moveFinger, and endDrag plans one ScrollAxisMotion per
 * axis. startMotion plays the two on a display link until tick finds both finished. Generation
 * counters let a tick or a queued callback notice that newer work has replaced its own. Callbacks
 * may call back into the view, so state that matters is read again after them.
 */
#include "Platform/UI/ScrollView.h"

#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/Foundation/DisplayLink.h"
#include "Platform/Foundation/QVAssert.h"
#include "Platform/UI/DumpText.h"
#include "Platform/UI/ScrollViewDelegate.h"
#include "Platform/UI/ScrollViewPanGestureRecognizer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

namespace platform {

namespace {

// A paging release faster than this (points per millisecond) goes on to the next page in its
// direction; a slower one settles on the nearest page.
constexpr double kPagingFlickVelocity = 0.1;

double millisecondsBetween(QVDate from, QVDate to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// Floor plus one and ceil minus one make a flick leave a page it rests on exactly. With pages of
// 375, offset 400 is page 1.07: a forward flick goes to 750, a backward one to 375, and a slow
// release rounds to 375. From exactly 375, flicks go to 750 or 0.
double pagingTarget(double offset, double velocity, double pageSize, double minimum,
                    double maximum) {
    // Bounds without a size would divide by zero below, so the offset just goes back into the
    // range.
    if (pageSize <= 0) return std::clamp(offset, minimum, maximum);
    const double page = offset / pageSize;
    double target;
    if (velocity > kPagingFlickVelocity)
        target = std::floor(page) + 1;
    else if (velocity < -kPagingFlickVelocity)
        target = std::ceil(page) - 1;
    else
        target = std::round(page);
    return std::clamp(target * pageSize, minimum, maximum);
}

} // namespace

ScrollView::ScrollView() : ScrollView(Rect::zero()) {}

ScrollView::ScrollView(const Rect& frame)
    : View(frame), panRecognizer_(std::make_shared<ScrollViewPanGestureRecognizer>()) {
    // The content is usually larger than the view and would otherwise draw outside it.
    setClipsToBounds(true);
}

ScrollView::~ScrollView() {
    // Ends the ticks together with the view they move.
    if (ticker_) ticker_->invalidate();
}

void ScrollView::setBounds(const Rect& bounds) {
    // Read before the base class stores the new bounds; afterwards the old offset is gone. A
    // change of size alone reports no scrolling.
    const Point old = contentOffset();
    View::setBounds(bounds);
    if (bounds.origin == old) return;
    // Holds the view alive, when a shared pointer owns it, through callbacks that may drop the
    // last other reference. Other methods that call out take the same hold.
    auto self = weak_from_this().lock();
    setNeedsLayout();
    if (auto d = delegate()) d->scrollViewDidScroll(*this);
    notify(ScrollViewKey::ContentOffset);
}

void ScrollView::didMoveToWindow() {
    View::didMoveToWindow();
    if (window()) attachPan();
}

std::shared_ptr<PanGestureRecognizer> ScrollView::panGestureRecognizer() {
    attachPan();
    return panRecognizer_;
}

// The target needs a shared pointer to this view, which cannot exist yet during construction, so
// attaching waits for the first window or the first request. The flag keeps a second call from
// adding the target twice.
void ScrollView::attachPan() {
    if (panAttached_) return;
    panAttached_ = true;
    auto self = std::static_pointer_cast<ScrollView>(sharedView());
    panRecognizer_->addTarget(self, "handlePan", &ScrollView::followPan);
    addGestureRecognizer(panRecognizer_);
}

void ScrollView::followPan(const std::shared_ptr<GestureRecognizer>&) {
    auto self = weak_from_this().lock();
    switch (panRecognizer_->state()) {
    case GestureRecognizerState::Began:
    case GestureRecognizerState::Changed:
        // moveFinger takes a step, not a total, and advances rootLocation_ by it, so the
        // difference is the movement since the last call: from y 300 to 290 is -10. The position
        // is not taken in this view's own coordinates, because those shift as the content scrolls.
        moveFinger(panRecognizer_->locationInView(nullptr) - pan_.rootLocation_,
                   panRecognizer_->velocityInView(nullptr));
        return;
    case GestureRecognizerState::Ended:
        endDrag(panRecognizer_->velocityInView(nullptr));
        return;
    case GestureRecognizerState::Cancelled:
        // Without velocity nothing is flung, but content past an edge still returns and a paging
        // view still settles on a page.
        endDrag({});
        return;
    case GestureRecognizerState::Possible:
    case GestureRecognizerState::Failed:
        return;
    }
}

bool ScrollView::gestureRecognizerShouldBegin(
    const std::shared_ptr<GestureRecognizer>& gestureRecognizer) {
    if (gestureRecognizer != panRecognizer_)
        return View::gestureRecognizerShouldBegin(gestureRecognizer);
    const bool horizontal = scrollsHorizontally();
    const bool vertical = scrollsVertically();
    if (horizontal && vertical) return true;
    // With one scrollable axis, the direction of the movement decides; equal distances count as
    // vertical.
    const Point moved = panRecognizer_->translationInView(nullptr);
    const bool sideways = std::abs(moved.x) > std::abs(moved.y);
    if (horizontal || vertical) return sideways ? horizontal : vertical;
    // Content that fits leaves the drag to an enclosing view that scrolls that way (a short
    // carousel in a list); alone, the view still takes it and bounces.
    for (auto view = superview(); view; view = view->superview()) {
        auto enclosing = std::dynamic_pointer_cast<ScrollView>(view);
        if (enclosing && enclosing->isScrollEnabled() &&
            (sideways ? enclosing->scrollsHorizontally() : enclosing->scrollsVertically()))
            return false;
    }
    return true;
}

// The flag makes beginDrag and scrollByWheel refuse, and the recognizer has to follow it so that
// the two agree.
void ScrollView::setScrollEnabled(bool enabled) {
    scrollEnabled_ = enabled;
    panRecognizer_->setEnabled(enabled);
}

void ScrollView::setContentOffset(Point offset) {
    QV_ASSERT_MAIN_THREAD();
    setBounds({offset, bounds().size});
}

namespace {

// The offset along one axis that shows [start, start + length) in a view of `visible` points.
double revealOffset(double offset, double visible, double start, double length, double lowest,
                    double highest) {
    // The far edge is brought in first and the near edge second, so the near edge wins for a rect
    // larger than the view. With offset 0 and 100 visible points, a rect at 150 of length 30 gives
    // 80; with length 200 the first step gives 250 and the second goes back to 150.
    if (start + length > offset + visible) offset = start + length - visible;
    if (start < offset) offset = start;
    // For content shorter than the view `highest` lies below `lowest`, and clamp needs ordered
    // limits.
    return std::clamp(offset, lowest, std::max(lowest, highest));
}

} // namespace

void ScrollView::scrollRectToVisibleAnimated(const Rect& rect, bool animated) {
    const Size size = bounds().size;
    const Point offset = contentOffset();
    const EdgeInsets& inset = contentInset_;
    const Point target{revealOffset(offset.x, size.width, rect.origin.x, rect.size.width,
                                    -inset.left, contentSize_.width + inset.right - size.width),
                       revealOffset(offset.y, size.height, rect.origin.y, rect.size.height,
                                    -inset.top, contentSize_.height + inset.bottom - size.height)};
    // A rect already in view changes nothing: a deceleration goes on and no end callback follows.
    if (target != offset) setContentOffsetAnimated(target, animated);
}

void ScrollView::setContentOffsetAnimated(Point offset, bool animated) {
    QV_ASSERT_MAIN_THREAD();
    // The motion must end before the offset is set, or the next tick would carry the content on
    // from there.
    if (decelerating_) {
        stopMotion();
        decelerating_ = false;
        resetPan();
    }
    const Point old = contentOffset();
    // Outdates the end callback of an earlier animated scroll, even when this change is not
    // animated.
    ++animationGeneration_;
    setBounds({offset, bounds().size});
    if (!animated || old == offset) return;
    // The weak pointer lets the view go away before the queue gets here, and the number drops the
    // callback if a newer scroll or a drag has begun since.
    DispatchQueue::main()->async([weak = weak_from_this(), generation = animationGeneration_] {
        auto self = std::static_pointer_cast<ScrollView>(weak.lock());
        if (!self || self->animationGeneration_ != generation) return;
        if (auto d = self->delegate()) d->scrollViewDidEndScrollingAnimation(*self);
    });
}

void ScrollView::setContentSize(Size size) {
    if (size == contentSize_) return;
    contentSize_ = size;
    // Needs the new size in place, since the range is computed from it. At rest this does nothing,
    // so an offset beyond shrunken content stays where it is.
    replanMotion();
    notify(ScrollViewKey::ContentSize);
}

void ScrollView::setContentInset(const EdgeInsets& inset) {
    if (inset == contentInset_) return;
    contentInset_ = inset;
    if (decelerating_)
        replanMotion();
    else
        moveOffsetIntoRange();
    notify(ScrollViewKey::ContentInset);
}

void ScrollView::moveOffsetIntoRange() {
    // A finger holds the content; the release brings it back into the range instead.
    if (tracking_) return;
    const Point offset = contentOffset();
    const Point minimum = minimumContentOffset();
    const Point maximum = maximumContentOffset();
    const Point inRange{std::clamp(offset.x, minimum.x, maximum.x),
                        std::clamp(offset.y, minimum.y, maximum.y)};
    if (inRange != offset) setBounds({inRange, bounds().size});
}

Point ScrollView::minimumContentOffset() const {
    return {-contentInset_.left, -contentInset_.top};
}

Point ScrollView::maximumContentOffset() const {
    const Point minimum = minimumContentOffset();
    const Size size = bounds().size;
    // Content 200 high without insets in a view 600 high would give -400; the minimum takes its
    // place, so short content rests at its top.
    return {std::max(minimum.x, contentSize_.width + contentInset_.right - size.width),
            std::max(minimum.y, contentSize_.height + contentInset_.bottom - size.height)};
}

bool ScrollView::scrollsHorizontally() const {
    return alwaysBounceHorizontal_ ||
           contentSize_.width + contentInset_.left + contentInset_.right > bounds().size.width;
}

bool ScrollView::scrollsVertically() const {
    return alwaysBounceVertical_ ||
           contentSize_.height + contentInset_.top + contentInset_.bottom > bounds().size.height;
}

void ScrollView::setZoomScaleAnimated(double scale, bool) {
    const double clamped =
        std::clamp(scale, minimumZoomScale_, std::max(minimumZoomScale_, maximumZoomScale_));
    auto d = delegate();
    auto view = d ? d->viewForZoomingInScrollView(*this) : nullptr;
    // Also returns for a request past a limit already reached: at scale 2 with a maximum of 2,
    // asking for 5 does nothing.
    if (!view || clamped == zoomScale_) return;
    applyZoom(clamped, view);
}

void ScrollView::applyZoom(double scale, const std::shared_ptr<View>& view) {
    auto self = weak_from_this().lock();
    const Point origin = view->frame().origin;
    // The bounds are not affected by the transform, so this is the unscaled size and repeated
    // zooms do not compound.
    const Size size = view->bounds().size;
    zoomScale_ = scale;
    view->setTransform(AffineTransform::makeScale(scale, scale));
    // Puts the center at half the scaled size from the old origin, so the frame keeps its top-left
    // corner: 100 by 80 points at origin 0 and scale 2 get their center at (100, 80).
    view->setCenter({origin.x + size.width * scale / 2, origin.y + size.height * scale / 2});
    setContentSize({size.width * scale, size.height * scale});
    if (auto d = delegate()) d->scrollViewDidZoom(*this);
}

void ScrollView::pinchToZoomScale(double scale) {
    QV_ASSERT_MAIN_THREAD();
    auto d = delegate();
    auto view = d ? d->viewForZoomingInScrollView(*this) : nullptr;
    if (!view) return;
    auto self = weak_from_this().lock();
    d->scrollViewWillBeginZoomingWithView(*this, view);
    // The pinched scale is applied unclamped and then settled: with a maximum of 3, a pinch to 4
    // zooms to 4, then to 3, and reports its end with 3. The delegate hears of both changes.
    if (scale != zoomScale_) applyZoom(scale, view);
    const double settled =
        std::clamp(scale, minimumZoomScale_, std::max(minimumZoomScale_, maximumZoomScale_));
    if (settled != zoomScale_) applyZoom(settled, view);
    // Asked for again because the callbacks above may have replaced the delegate.
    if (auto current = delegate())
        current->scrollViewDidEndZoomingWithViewAtScale(*this, view, zoomScale_);
}

bool ScrollView::performScrollToTop() {
    QV_ASSERT_MAIN_THREAD();
    if (!scrollsToTop_) return false;
    // Asked before anything changes, so a refusal leaves a running deceleration alone.
    if (auto d = delegate(); d && !d->scrollViewShouldScrollToTop(*this)) return false;
    if (decelerating_) {
        stopMotion();
        decelerating_ = false;
        resetPan();
    }
    ++animationGeneration_;
    // The horizontal offset stays. A view already at its top still returns true and reports its
    // end on the next turn.
    setBounds({{contentOffset().x, -contentInset_.top}, bounds().size});
    // Shares its counter with animated offset changes, so a later one, or a new drag, silences
    // this callback.
    DispatchQueue::main()->async([weak = weak_from_this(), generation = animationGeneration_] {
        auto self = std::static_pointer_cast<ScrollView>(weak.lock());
        if (!self || self->animationGeneration_ != generation) return;
        if (auto d = self->delegate()) d->scrollViewDidScrollToTop(*self);
    });
    return true;
}

ScrollView::ObserverToken ScrollView::addObserver(ScrollViewKey key, Observer observer) {
    // Tokens are never handed out twice by a view, and the map sorts by token, so observers run in
    // the order they were added.
    const ObserverToken token = nextObserverToken_++;
    observers_.emplace(token, std::make_pair(key, std::move(observer)));
    return token;
}

void ScrollView::removeObserver(ObserverToken token) {
    observers_.erase(token);
}

void ScrollView::notify(ScrollViewKey key) {
    // Collects the tokens first because an observer may add or remove others while it runs. One
    // removed meanwhile is skipped by the lookup below; one added meanwhile waits for the next
    // change.
    std::vector<ObserverToken> tokens;
    for (const auto& [token, entry] : observers_) {
        if (entry.first == key) tokens.push_back(token);
    }
    for (ObserverToken token : tokens) {
        auto it = observers_.find(token);
        if (it == observers_.end()) continue;
        // A copy, because an observer that removes itself would otherwise destroy the function
        // while it runs.
        const Observer observer = it->second.second;
        observer(*this);
    }
}

void ScrollView::setPanState(ScrollViewPan::State state) {
    pan_.state_ = state;
    notify(ScrollViewKey::PanState);
}

// Writes the state directly instead of through setPanState, so observers of the pan state are not
// told of the return to Possible.
void ScrollView::resetPan() {
    pan_.state_ = ScrollViewPan::State::Possible;
    pan_.translation_ = Point::zero();
    pan_.velocity_ = Point::zero();
}

bool ScrollView::scrollByWheel(Point delta) {
    QV_ASSERT_MAIN_THREAD();
    if (!scrollEnabled_ || tracking_) return false;
    const Point offset = contentOffset();
    const Point low = minimumContentOffset();
    const Point high = maximumContentOffset();
    Point target = offset;
    // The limits stretch to the present offset, so content already past an edge is not pulled back
    // by a jump. At -30 with a minimum of 0, a delta of -10 moves nothing and +10 gives -20.
    if (scrollsHorizontally() && delta.x != 0)
        target.x =
            std::clamp(offset.x + delta.x, std::min(low.x, offset.x), std::max(high.x, offset.x));
    if (scrollsVertically() && delta.y != 0)
        target.y =
            std::clamp(offset.y + delta.y, std::min(low.y, offset.y), std::max(high.y, offset.y));
    // Comes before the deceleration is stopped, so a turn that moves nothing leaves it running.
    if (target == offset) return false;
    auto self = weak_from_this().lock();
    if (decelerating_) {
        stopMotion();
        decelerating_ = false;
        resetPan();
        if (auto d = delegate()) d->scrollViewDidEndDecelerating(*this);
    }
    // Set just around the change, since the delegate and observers run inside it and read the flag
    // there.
    scrollingByWheel_ = true;
    setContentOffset(target);
    scrollingByWheel_ = false;
    return true;
}

bool ScrollView::beginDrag(Point location) {
    QV_ASSERT_MAIN_THREAD();
    if (!scrollEnabled_ || tracking_) return false;
    auto self = weak_from_this().lock();
    // Set before the delegate call below, so that callback already finds the finger down and
    // cannot begin a second drag.
    tracking_ = true;
    if (decelerating_) {
        stopMotion();
        decelerating_ = false;
        if (auto d = delegate()) d->scrollViewDidEndDecelerating(*this);
    }
    // A finger on the content outdates an end callback still in the queue.
    ++animationGeneration_;
    lock_ = directionalLockEnabled_ ? Lock::Undecided : Lock::None;
    lastDragTime_ = Clock::current()->now();
    pan_.translation_ = Point::zero();
    pan_.velocity_ = Point::zero();
    // The starting point for the steps followPan measures; moveFinger keeps it up to date.
    pan_.rootLocation_ = convertPointToView(location, nullptr);
    return true;
}

void ScrollView::dragBy(Point translation) {
    QV_ASSERT_MAIN_THREAD();
    if (!tracking_) return;
    const QVDate now = Clock::current()->now();
    double seconds = std::chrono::duration<double>(now - lastDragTime_).count();
    // Two moves at the same clock time would divide by zero; one frame stands in. Otherwise 10
    // points in 0.02 s give 500 points per second.
    if (seconds <= 0) seconds = DisplayLink::kFrameDuration;
    lastDragTime_ = now;
    moveFinger(translation, {translation.x / seconds, translation.y / seconds});
}

void ScrollView::moveFinger(Point translation, Point velocity) {
    if (!tracking_) return;
    auto self = weak_from_this().lock();
    // Decided once per drag by the first movement that is not zero, with a tie going to vertical;
    // it then holds until the next beginDrag.
    if (lock_ == Lock::Undecided && (translation.x != 0 || translation.y != 0))
        lock_ =
            std::abs(translation.x) > std::abs(translation.y) ? Lock::Horizontal : Lock::Vertical;
    pan_.translation_ = pan_.translation_ + translation;
    pan_.rootLocation_ = pan_.rootLocation_ + translation;
    pan_.velocity_ = velocity;
    if (!dragging_) {
        // As with the platform's pan, a drag begins once the finger has moved, so the delegate
        // sees the direction of that first movement.
        setPanState(ScrollViewPan::State::Began);
        dragging_ = true;
        if (auto d = delegate()) d->scrollViewWillBeginDragging(*this);
    }
    // The first movement therefore reports Began and Changed, with the translation already counted
    // in both.
    setPanState(ScrollViewPan::State::Changed);

    // Read after the callbacks, so an offset the delegate has just set is the one the step applies
    // to. The step is subtracted because the content follows the finger: moving up by 10 raises
    // the offset by 10.
    Point offset = contentOffset();
    if (scrollsHorizontally() && lock_ != Lock::Vertical) offset.x -= translation.x;
    if (scrollsVertically() && lock_ != Lock::Horizontal) offset.y -= translation.y;
    // A bouncing view skips this and follows the finger past the edge without resistance.
    if (!bounces_) {
        const Point minimum = minimumContentOffset();
        const Point maximum = maximumContentOffset();
        offset = {std::clamp(offset.x, minimum.x, maximum.x),
                  std::clamp(offset.y, minimum.y, maximum.y)};
    }
    setBounds({offset, bounds().size});
}

void ScrollView::endDrag(Point velocity) {
    QV_ASSERT_MAIN_THREAD();
    if (!dragging_) {
        // A finger lifted without moving is a touch, not a drag.
        tracking_ = false;
        resetPan();
        return;
    }
    auto self = weak_from_this().lock();
    pan_.velocity_ = velocity;
    setPanState(ScrollViewPan::State::Ended);
    // Cleared after the Ended notification and before the delegate calls, so a delegate may begin
    // a new drag from there.
    tracking_ = false;

    const bool movesX = scrollsHorizontally() && lock_ != Lock::Vertical;
    const bool movesY = scrollsVertically() && lock_ != Lock::Horizontal;
    // The content moves against the finger; per millisecond (and no negative zero).
    const auto perMillisecond = [](bool moves, double v) {
        return moves && v != 0 ? -v / 1000 : 0;
    };
    // A finger moving down at 500 points per second gives the content -0.5 points per millisecond.
    // An axis that is locked or does not scroll gets 0.
    const Point contentVelocity{perMillisecond(movesX, velocity.x),
                                perMillisecond(movesY, velocity.y)};
    const Point start = contentOffset();
    const Point minimum = minimumContentOffset();
    const Point maximum = maximumContentOffset();
    const double rate =
        pagingEnabled_ ? ScrollAxisMotion::kPagingRate : ScrollAxisMotion::kNormalRate;
    Point proposed;
    if (pagingEnabled_) {
        const Size page = bounds().size;
        proposed = {
            movesX ? pagingTarget(start.x, contentVelocity.x, page.width, minimum.x, maximum.x)
                   : start.x,
            movesY ? pagingTarget(start.y, contentVelocity.y, page.height, minimum.y, maximum.y)
                   : start.y};
    } else {
        // The proposal is where the content ends up after a possible bounce: from 900 at 1 point
        // per millisecond with a maximum of 1000, it is 1000 and not about 1400.
        const auto rest = [&](double from, double v, double lo, double hi) {
            return std::clamp(from + ScrollAxisMotion::travelForVelocity(v, rate), lo, hi);
        };
        proposed = {movesX ? rest(start.x, contentVelocity.x, minimum.x, maximum.x) : start.x,
                    movesY ? rest(start.y, contentVelocity.y, minimum.y, maximum.y) : start.y};
    }
    // Kept to see whether the target gets changed below. An unchanged one keeps the natural
    // motion, which may overrun an edge and spring back; a changed one, or paging, takes a curve
    // made for that target.
    const Point naturalRest = proposed;
    Point target =
        targetContentOffsetForProposedContentOffsetWithVelocity(proposed, contentVelocity);
    if (auto d = delegate())
        d->scrollViewWillEndDraggingWithVelocityTargetContentOffset(*this, contentVelocity, target);

    const bool natural = !pagingEnabled_ && target == naturalRest;
    const auto axis = [&](double from, double v, double to, double lo, double hi) {
        const ScrollAxisMotion::Range range{lo, hi};
        return natural ? ScrollAxisMotion::natural(from, v, rate, range, bounces_)
                       : ScrollAxisMotion::toTarget(from, to, rate, range, bounces_);
    };
    const ScrollAxisMotion x = axis(start.x, contentVelocity.x, target.x, minimum.x, maximum.x);
    const ScrollAxisMotion y = axis(start.y, contentVelocity.y, target.y, minimum.y, maximum.y);
    // An axis with no distance to cover has zero duration, so a still release inside the range
    // ends here without a deceleration.
    const bool decelerate = x.moves() || y.moves();

    dragging_ = false;
    if (auto d = delegate()) d->scrollViewDidEndDraggingWillDecelerate(*this, decelerate);
    // The delegate may have put a finger down again in the call above; the pan values then belong
    // to that new drag and must not be reset.
    if (!decelerate || tracking_ || dragging_) {
        if (!tracking_) resetPan();
        return;
    }
    decelerating_ = true;
    if (auto d = delegate()) d->scrollViewWillBeginDecelerating(*this);
    // The callback may have stopped the deceleration, for instance with setContentOffsetAnimated,
    // and starting now would bring it back.
    if (decelerating_) startMotion(x, y, {natural, target, rate});
}

void ScrollView::startMotion(const ScrollAxisMotion& x, const ScrollAxisMotion& y,
                             MotionPlan plan) {
    // Tells a tick that is in the middle of setBounds that its motion has been replaced.
    ++motionGeneration_;
    motionX_ = x;
    motionY_ = y;
    motionPlan_ = plan;
    motionStart_ = Clock::current()->now();
    // Where the motion starts; the callbacks before it may have moved the content already.
    motionPosition_ = {x.positionAt(0), y.positionAt(0)};
    // One link at a time: two would both call tick for the same motion.
    if (ticker_) ticker_->invalidate();
    ticker_ = DisplayLink::displayLinkWithTarget(
        std::static_pointer_cast<ScrollView>(shared_from_this()), &ScrollView::tick);
    ticker_->addToRunLoop();
}

void ScrollView::replanMotion() {
    // The size and inset setters call this without checking, so at rest or before a motion has
    // started it must do nothing.
    if (!decelerating_ || !motionX_ || !motionY_) return;
    const double elapsed = millisecondsBetween(motionStart_, Clock::current()->now());
    const Point start = contentOffset();
    const Point minimum = minimumContentOffset();
    const Point maximum = maximumContentOffset();
    const MotionPlan plan = motionPlan_;
    const auto axis = [&](const ScrollAxisMotion& motion, double from, double to, double lo,
                          double hi) {
        const ScrollAxisMotion::Range range{lo, hi};
        // A natural motion goes on at its present velocity, and its rest may change with the
        // range. A motion with a target keeps that target and gets a new curve over the remaining
        // distance: at 600 with the target at 750, over 150 points.
        return plan.natural ? ScrollAxisMotion::natural(from, motion.velocityAt(elapsed), plan.rate,
                                                        range, bounces_)
                            : ScrollAxisMotion::toTarget(from, to, plan.rate, range, bounces_);
    };
    const ScrollAxisMotion x = axis(*motionX_, start.x, plan.target.x, minimum.x, maximum.x);
    const ScrollAxisMotion y = axis(*motionY_, start.y, plan.target.y, minimum.y, maximum.y);
    startMotion(x, y, plan);
}

// Leaves decelerating_ and the pan values to the caller; the emptied motions make tick and
// replanMotion return early.
void ScrollView::stopMotion() {
    if (ticker_) ticker_->invalidate();
    ticker_.reset();
    motionX_.reset();
    motionY_.reset();
}

void ScrollView::tick(DisplayLink& link) {
    if (!motionX_ || !motionY_) return;
    auto self = weak_from_this().lock();
    const double elapsed = millisecondsBetween(motionStart_, link.timestamp());
    const Point position{motionX_->positionAt(elapsed), motionY_->positionAt(elapsed)};
    const bool finished = motionX_->isFinishedAt(elapsed) && motionY_->isFinishedAt(elapsed);
    // Somebody else may have moved the content meanwhile: the motion then goes on from there.
    const Point current = contentOffset();
    // Adds just the step since the last tick when the content has been moved: if the motion goes
    // from 100 to 110 while the content stands at 300, it goes to 310.
    const Point next =
        current == motionPosition_ ? position : current + (position - motionPosition_);
    // Stored before setBounds, because a motion planned again in its callbacks writes its own
    // starting position here.
    motionPosition_ = position;
    const uint64_t generation = motionGeneration_;
    setBounds({next, bounds().size});
    // The callbacks may have stopped the motion or replaced it, and finishing here would then cut
    // off the new one or report the end twice.
    if (!finished || !motionX_ || generation != motionGeneration_) return;
    stopMotion();
    // Cleared before the delegate is told, so the delegate finds the view at rest and may start a
    // new scroll.
    decelerating_ = false;
    resetPan();
    if (auto d = delegate()) d->scrollViewDidEndDecelerating(*this);
}

std::string ScrollView::describe() const {
    std::string text = View::describe();
    const Point offset = contentOffset();
    text += " offset=(" + DumpText::number(offset.x) + "," + DumpText::number(offset.y) + ")";
    text += " content=(" + DumpText::number(contentSize_.width) + "," +
            DumpText::number(contentSize_.height) + ")";
    // Insets, zoom and the motion flags appear just when they differ from the defaults, which
    // keeps the line of a plain view short. The insets read top, left, bottom, right.
    if (contentInset_ != EdgeInsets::zero())
        text += " inset=(" + DumpText::number(contentInset_.top) + "," +
                DumpText::number(contentInset_.left) + "," +
                DumpText::number(contentInset_.bottom) + "," +
                DumpText::number(contentInset_.right) + ")";
    if (zoomScale_ != 1) text += " zoom=" + DumpText::number(zoomScale_);
    if (dragging_) text += " dragging";
    if (decelerating_) text += " decelerating";
    return text;
}

} // namespace platform

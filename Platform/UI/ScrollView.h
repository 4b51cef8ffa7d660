#pragma once

#include "Platform/Foundation/QVDate.h"
#include "Platform/UI/EdgeInsets.h"
#include "Platform/UI/ScrollAxisMotion.h"
#include "Platform/UI/ScrollViewKey.h"
#include "Platform/UI/ScrollViewPan.h"
#include "Platform/UI/View.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace platform {

class DisplayLink;
class GestureRecognizer;
class PanGestureRecognizer;
class ScrollViewDelegate;

// A view whose bounds origin (the content offset) moves over a larger content. Programmatic
// offsets are taken as given; drags clamp or bounce back to the valid range. When the content
// size or insets change, a deceleration under way is planned again (a page that lands mid-flick);
// when the insets change at rest, an offset the new range leaves out moves back into it (as
// removing a loading control's inset scrolls the list back). Nothing moves under a finger. A
// finger drags through panGestureRecognizer(); beginDrag/dragBy/endDrag simulate the same drag
// directly (finger positions and velocities, as the pan reports them). A release decelerates on
// display ticks (1/60 s of the current clock) until it rests, so tests drive it with the manual
// clock. An animated offset change lands at once and reports its end on the next main-queue turn.
// Main thread only.
class ScrollView : public View {
public:
    using ObserverToken = uint64_t;
    using Observer = std::function<void(ScrollView&)>;

    ScrollView();
    explicit ScrollView(const Rect& frame);
    ~ScrollView() override;

    std::shared_ptr<ScrollViewDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<ScrollViewDelegate> delegate) {
        delegate_ = std::move(delegate);
    }

    Point contentOffset() const { return bounds().origin; }
    // Moves the content; a deceleration under way goes on from the new offset.
    void setContentOffset(Point offset);
    // Stops a deceleration (without its end callback) and an earlier animation first. An animated
    // change that moves the content calls scrollViewDidEndScrollingAnimation on the next turn.
    void setContentOffsetAnimated(Point offset, bool animated);
    // Scrolls the least distance that brings the rect (in content coordinates) into view, within
    // the content and its insets; a rect larger than the view shows its top or left edge.
    void scrollRectToVisibleAnimated(const Rect& rect, bool animated);
    Size contentSize() const { return contentSize_; }
    void setContentSize(Size size);
    EdgeInsets contentInset() const { return contentInset_; }
    void setContentInset(const EdgeInsets& inset);
    EdgeInsets scrollIndicatorInsets() const { return scrollIndicatorInsets_; }
    void setScrollIndicatorInsets(const EdgeInsets& insets) { scrollIndicatorInsets_ = insets; }
    bool showsHorizontalScrollIndicator() const { return showsHorizontalScrollIndicator_; }
    void setShowsHorizontalScrollIndicator(bool shows) { showsHorizontalScrollIndicator_ = shows; }
    bool showsVerticalScrollIndicator() const { return showsVerticalScrollIndicator_; }
    void setShowsVerticalScrollIndicator(bool shows) { showsVerticalScrollIndicator_ = shows; }

    // The offsets a drag may rest at: from minus the top-left inset to the content's far edge
    // (plus inset) less the bounds size, never below the minimum.
    Point minimumContentOffset() const;
    Point maximumContentOffset() const;

    bool isPagingEnabled() const { return pagingEnabled_; }
    void setPagingEnabled(bool enabled) { pagingEnabled_ = enabled; }
    bool bounces() const { return bounces_; }
    void setBounces(bool bounces) { bounces_ = bounces; }
    // A drag moves an axis when the content (with insets) is larger than the bounds along it, or
    // always when the axis is set to bounce always.
    bool alwaysBounceVertical() const { return alwaysBounceVertical_; }
    void setAlwaysBounceVertical(bool always) { alwaysBounceVertical_ = always; }
    bool alwaysBounceHorizontal() const { return alwaysBounceHorizontal_; }
    void setAlwaysBounceHorizontal(bool always) { alwaysBounceHorizontal_ = always; }
    bool isScrollEnabled() const { return scrollEnabled_; }
    // Also enables or disables the pan gesture recognizer.
    void setScrollEnabled(bool enabled);
    bool scrollsToTop() const { return scrollsToTop_; }
    void setScrollsToTop(bool scrolls) { scrollsToTop_ = scrolls; }
    // A drag then moves along the axis of its first movement only.
    bool isDirectionalLockEnabled() const { return directionalLockEnabled_; }
    void setDirectionalLockEnabled(bool enabled) { directionalLockEnabled_ = enabled; }
    bool delaysContentTouches() const { return delaysContentTouches_; }
    void setDelaysContentTouches(bool delays) { delaysContentTouches_ = delays; }

    // Zooming scales the delegate's viewForZoomingInScrollView (its transform; its frame keeps
    // its origin) and sets the content size to the scaled size. Without that view nothing zooms.
    double minimumZoomScale() const { return minimumZoomScale_; }
    void setMinimumZoomScale(double scale) { minimumZoomScale_ = scale; }
    double maximumZoomScale() const { return maximumZoomScale_; }
    void setMaximumZoomScale(double scale) { maximumZoomScale_ = scale; }
    double zoomScale() const { return zoomScale_; }
    // Clamped to the minimum and maximum; calls scrollViewDidZoom when the scale changes.
    void setZoomScale(double scale) { setZoomScaleAnimated(scale, false); }
    void setZoomScaleAnimated(double scale, bool animated);

    // Finger down (tracking), dragging, and moving by itself after a release.
    bool isTracking() const { return tracking_; }
    bool isDragging() const { return dragging_; }
    bool isDecelerating() const { return decelerating_; }
    const ScrollViewPan& pan() const { return pan_; }
    ScrollViewPan& pan() { return pan_; }
    // The recognizer that drags this view with a finger, attached to it when the view first enters
    // a window or when asked for here, whichever comes first. Its begin, moves and release drive
    // the same drag as beginDrag/dragBy/endDrag, so pan() follows it. It begins with a movement
    // along an axis this view scrolls, or along any axis when it scrolls along neither, so an
    // enclosing scroll view takes the other axis.
    std::shared_ptr<PanGestureRecognizer> panGestureRecognizer();

    // Observers of a value, called after each change of it (after the delegate's callback).
    // Removing an observer from inside a notification is allowed.
    ObserverToken addObserver(ScrollViewKey key, Observer observer);
    void removeObserver(ObserverToken token);

    // Simulated input. beginDrag puts a finger down at a point in this view's coordinates (which
    // stops a deceleration); false when scrolling is disabled. dragBy moves the finger by a
    // distance; the first move begins the drag. Its velocity is that distance over the clock time
    // since the last move (one display frame when no time passed). endDrag lifts the finger moving
    // at a velocity in points per second.
    bool beginDrag(Point location);
    void dragBy(Point translation);
    void endDrag(Point velocity);
    // A turn of a mouse wheel over this view: the content moves by `delta` along the axes it
    // scrolls, within the range (a deceleration under way ends first, as a drag's would). False,
    // with nothing moved, when scrolling is disabled, a finger is down, or the content is already
    // at its end that way, so the wheel can go to an enclosing scroll view.
    bool scrollByWheel(Point delta);
    // While a wheel turn moves the content: observers tell the member's scrolling from code's.
    bool isScrollingByWheel() const { return scrollingByWheel_; }
    // A pinch that ends at `scale`: it may pass the limits while the fingers are down and then
    // settles back within them.
    void pinchToZoomScale(double scale);
    // A tap on the status bar: scrolls to the top, animated, when this view and its delegate
    // allow it; scrollViewDidScrollToTop follows on the next turn.
    bool performScrollToTop();

    void setBounds(const Rect& bounds) override;
    void didMoveToWindow() override;
    bool gestureRecognizerShouldBegin(
        const std::shared_ptr<GestureRecognizer>& gestureRecognizer) override;
    std::string describe() const override;

protected:
    // Where a released drag should rest, before the delegate sees it: `proposed` is the natural
    // (or paging) rest, `velocity` the content's in points per millisecond.
    virtual Point
    targetContentOffsetForProposedContentOffsetWithVelocity(Point proposed,
                                                            [[maybe_unused]] Point velocity) {
        return proposed;
    }

private:
    void notify(ScrollViewKey key);
    void attachPan();
    void followPan(const std::shared_ptr<GestureRecognizer>& sender);
    void moveFinger(Point translation, Point velocity);
    void setPanState(ScrollViewPan::State state);
    void resetPan();
    bool scrollsHorizontally() const;
    bool scrollsVertically() const;
    // A motion comes to rest where the content would stop by itself (natural), or at a target.
    struct MotionPlan {
        bool natural = true;
        Point target;
        double rate = ScrollAxisMotion::kNormalRate;
    };
    void startMotion(const ScrollAxisMotion& x, const ScrollAxisMotion& y, MotionPlan plan);
    // After a change of the insets, a view at rest moves its offset back into the new range.
    void moveOffsetIntoRange();
    // Plans a deceleration under way again from where the content is, at its present velocity,
    // against the range after a change of the content size or insets.
    void replanMotion();
    void stopMotion();
    void tick(DisplayLink& link);
    void applyZoom(double scale, const std::shared_ptr<View>& view);

    std::weak_ptr<ScrollViewDelegate> delegate_;
    Size contentSize_;
    EdgeInsets contentInset_;
    EdgeInsets scrollIndicatorInsets_;
    bool showsHorizontalScrollIndicator_ = true;
    bool showsVerticalScrollIndicator_ = true;
    bool pagingEnabled_ = false;
    bool bounces_ = true;
    bool alwaysBounceVertical_ = false;
    bool alwaysBounceHorizontal_ = false;
    bool scrollEnabled_ = true;
    bool scrollsToTop_ = true;
    bool directionalLockEnabled_ = false;
    bool delaysContentTouches_ = true;
    double minimumZoomScale_ = 1;
    double maximumZoomScale_ = 1;
    double zoomScale_ = 1;

    bool tracking_ = false;
    bool dragging_ = false;
    bool scrollingByWheel_ = false;
    bool decelerating_ = false;
    ScrollViewPan pan_;
    std::shared_ptr<PanGestureRecognizer> panRecognizer_;
    bool panAttached_ = false;
    QVDate lastDragTime_{};
    enum class Lock { Undecided, Horizontal, Vertical, None };
    Lock lock_ = Lock::Undecided;

    std::optional<ScrollAxisMotion> motionX_;
    std::optional<ScrollAxisMotion> motionY_;
    QVDate motionStart_{};
    Point motionPosition_;
    MotionPlan motionPlan_;
    // Counts motions, so a tick notices when its motion was planned again during the tick.
    uint64_t motionGeneration_ = 0;
    std::shared_ptr<DisplayLink> ticker_;
    // Each animated scroll gets a number; only the latest reports its end.
    uint64_t animationGeneration_ = 0;

    std::map<ObserverToken, std::pair<ScrollViewKey, Observer>> observers_;
    ObserverToken nextObserverToken_ = 1;
};

} // namespace platform

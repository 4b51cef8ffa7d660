/*
 * Drives a ScrollView by hand with beginDrag, dragBy and endDrag and checks where its content
 * rests. Delegate callbacks and key observers write into one shared journal, so a test can compare
 * the order of both kinds of notice with a single list. The fixture's clock is manual: a
 * deceleration moves only when a test advances it, mostly through settle(). The final test needs
 * neither clock nor journal and runs a table of cases against fresh views.
 */
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/ScrollViewDelegate.h"
#include "tests/support/MainLoop.h"
#include "tests/support/ManualClockScope.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using platform::Point;
using platform::Rect;
using platform::ScrollView;
using platform::ScrollViewDelegate;
using platform::ScrollViewKey;
using platform::ScrollViewPan;
using platform::Size;
using platform::View;

namespace {

using Journal = std::vector<std::string>;

// The casts cut towards zero, so an offset of 349.75 is logged as 349. Journal entries therefore
// can't show fractions; tests that need them compare the offset itself.
std::string point(Point p) {
    return "(" + std::to_string(static_cast<int>(p.x)) + "," +
           std::to_string(static_cast<int>(p.y)) + ")";
}

// Records every callback; may move the target offset at the end of a drag.
class RecordingDelegate : public ScrollViewDelegate {
public:
    // Keeps a reference, so the journal must outlive the delegate.
    explicit RecordingDelegate(Journal& journal) : journal_(journal) {}

    void scrollViewDidScroll(ScrollView& s) override {
        if (logScrolls) journal_.push_back("didScroll " + point(s.contentOffset()));
        // Runs even while logScrolls is off, so a test can mute the journal and still learn how
        // far the content overshot. The value starts at 0, so only offsets above the content's top
        // change it.
        lowestOffsetY = std::min(lowestOffsetY, s.contentOffset().y);
        if (s.isDecelerating()) ++scrollsWhileDecelerating;
    }
    void scrollViewWillBeginDragging(ScrollView&) override {
        journal_.push_back("willBeginDragging");
    }
    // The target is passed by reference and can be rewritten here. The entry is written before the
    // override, so the journal shows the rest the view proposed, not the one the test put in its
    // place.
    void scrollViewWillEndDraggingWithVelocityTargetContentOffset(ScrollView&, Point velocity,
                                                                  Point& target) override {
        journal_.push_back("willEndDragging v=" + std::to_string(velocity.y) +
                           " target=" + point(target));
        if (newTarget) target = *newTarget;
    }
    void scrollViewDidEndDraggingWillDecelerate(ScrollView&, bool decelerate) override {
        journal_.push_back(std::string("didEndDragging decelerate=") + (decelerate ? "1" : "0"));
    }
    void scrollViewWillBeginDecelerating(ScrollView&) override {
        journal_.push_back("willBeginDecelerating");
    }
    void scrollViewDidEndDecelerating(ScrollView& s) override {
        journal_.push_back("didEndDecelerating " + point(s.contentOffset()));
    }
    void scrollViewDidEndScrollingAnimation(ScrollView&) override {
        journal_.push_back("didEndScrollingAnimation");
    }
    void scrollViewDidZoom(ScrollView& s) override {
        journal_.push_back("didZoom " + std::to_string(s.zoomScale()));
    }
    // Null until a test sets zoomingView, and with null the scroll view keeps its scale.
    std::shared_ptr<View> viewForZoomingInScrollView(ScrollView&) override { return zoomingView; }
    void scrollViewWillBeginZoomingWithView(ScrollView&, const std::shared_ptr<View>&) override {
        journal_.push_back("willBeginZooming");
    }
    void scrollViewDidEndZoomingWithViewAtScale(ScrollView&, const std::shared_ptr<View>&,
                                                double scale) override {
        journal_.push_back("didEndZooming " + std::to_string(scale));
    }

    // Mutes both this delegate's didScroll entries and the fixture's offset observer, for tests in
    // which each frame would add a line.
    bool logScrolls = true;
    // While empty, the proposed target stays as it is.
    std::optional<Point> newTarget;
    std::shared_ptr<View> zoomingView;
    double lowestOffsetY = 0;
    int scrollsWhileDecelerating = 0;

private:
    Journal& journal_;
};

struct ScrollFixture : testing::Test {
    // Declared first, so the manual clock is in place before the scroll view is built and is taken
    // down after the fixture's other members.
    qvtest::ManualClockScope clock;
    Journal journal;
    std::shared_ptr<View> container = std::make_shared<View>(Rect{0, 0, 320, 480});
    std::shared_ptr<ScrollView> scrollView = std::make_shared<ScrollView>(Rect{0, 0, 320, 480});
    std::shared_ptr<RecordingDelegate> delegate = std::make_shared<RecordingDelegate>(journal);

    // Content 2000 high in a view 480 high gives offsets from 0 to 1520. The size is set before
    // the delegate and observers are attached, so each test starts with an empty journal.
    ScrollFixture() {
        container->addSubview(scrollView);
        scrollView->setContentSize({320, 2000});
        scrollView->setDelegate(delegate);
        // Logs the state as its number; a whole drag gives 1, 2 and 3.
        scrollView->addObserver(ScrollViewKey::PanState, [this](ScrollView& s) {
            journal.push_back("pan " + std::to_string(static_cast<int>(s.pan().state())));
        });
        scrollView->addObserver(ScrollViewKey::ContentOffset, [this](ScrollView& s) {
            if (delegate->logScrolls) journal.push_back("offset " + point(s.contentOffset()));
        });
    }

    // Advances the clock until the deceleration ends (bounded).
    void settle() {
        // The bound is 600 frames, or 10 simulated seconds. It keeps a deceleration that never
        // stops from hanging the run; reaching it is not reported here, so callers check the
        // resting state themselves.
        for (int i = 0; i < 600 && scrollView->isDecelerating(); ++i)
            clock.advance(1.0 / 60);
    }
};

} // namespace

TEST_F(ScrollFixture, DragReportsCallbacksAndObserversInOrder) {
    EXPECT_TRUE(scrollView->beginDrag({100, 300}));
    EXPECT_TRUE(scrollView->isTracking());
    // The drag begins with the first movement, as the platform's pan does.
    EXPECT_FALSE(scrollView->isDragging());
    // The offset moves against the finger: 50 points up takes it from 0 to 50.
    scrollView->dragBy({0, -50});
    EXPECT_TRUE(scrollView->isDragging());
    EXPECT_EQ(scrollView->pan().translationInView(nullptr), (Point{0, -50}));
    // Moved within one display frame: 50 points in 1/60 s.
    EXPECT_DOUBLE_EQ(scrollView->pan().velocityInView(nullptr).y, -3000);
    // The location is in content coordinates. The finger is now at 250 in the view, and the offset
    // of 50 brings it back to 300, the content point it first touched.
    EXPECT_EQ(scrollView->pan().locationInView(*scrollView), (Point{100, 300}));
    // The release velocity is the argument, not the -3000 measured above. At zero the proposed
    // target is the current offset, so nothing decelerates.
    scrollView->endDrag({0, 0});
    // On each movement the delegate hears before the offset observer, while the pan's change of
    // state comes before the delegate's drag callbacks.
    EXPECT_EQ(journal,
              (Journal{"pan 1", "willBeginDragging", "pan 2", "didScroll (0,50)", "offset (0,50)",
                       "pan 3", "willEndDragging v=0.000000 target=(0,50)",
                       "didEndDragging decelerate=0"}));
    EXPECT_FALSE(scrollView->isTracking());
    EXPECT_FALSE(scrollView->isDragging());
    EXPECT_FALSE(scrollView->isDecelerating());
    // The pan is back at Possible, yet the journal has no entry after didEndDragging: observers
    // aren't told of this return.
    EXPECT_EQ(scrollView->pan().state(), ScrollViewPan::State::Possible);
}

TEST_F(ScrollFixture, ATouchWithoutMovementIsNoDrag) {
    EXPECT_TRUE(scrollView->beginDrag({100, 300}));
    // Without a dragBy in between, no pan state and no drag callback is reported, not even an end.
    scrollView->endDrag({0, 0});
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(scrollView->isTracking());
    // A second touch is accepted, which shows the first was fully let go.
    EXPECT_TRUE(scrollView->beginDrag({100, 300}));
}

TEST_F(ScrollFixture, DelegateMovesTheTargetAndTheContentRestsThere) {
    delegate->newTarget = Point{0, 700};
    scrollView->beginDrag({100, 300});
    scrollView->dragBy({0, -100});
    // Drops the entries of the drag itself, so the indexes below count from the release and "pan
    // 3" is entry 0.
    journal.clear();
    delegate->logScrolls = false;
    // Finger moving up at 500 pt/s: the content moves down the list at 0.5 pt/ms.
    scrollView->endDrag({0, -500});
    ASSERT_GE(journal.size(), 3u);
    // The natural rest, 0.5 pt/ms times 499.5 ms further: 349.75.
    EXPECT_EQ(journal[1], "willEndDragging v=0.500000 target=(0,349)");
    // The decision to decelerate is reported after the delegate had its chance to change the
    // target.
    EXPECT_EQ(journal[2], "didEndDragging decelerate=1");
    EXPECT_EQ(journal[3], "willBeginDecelerating");
    EXPECT_TRUE(scrollView->isDecelerating());
    // Releasing moves nothing by itself; the content is still where the drag left it until the
    // clock advances.
    EXPECT_EQ(scrollView->contentOffset(), (Point{0, 100}));
    settle();
    // More than ten scroll callbacks show that the content travelled there frame by frame instead
    // of jumping.
    EXPECT_GT(delegate->scrollsWhileDecelerating, 10);
    // The rest is exactly the delegate's 700, not the 349.75 the velocity would have given.
    EXPECT_EQ(scrollView->contentOffset(), (Point{0, 700}));
    EXPECT_EQ(journal.back(), "didEndDecelerating (0,700)");
}

TEST_F(ScrollFixture, ReleaseBeyondTheTopBouncesBack) {
    delegate->logScrolls = false;
    scrollView->beginDrag({100, 100});
    scrollView->dragBy({0, 80});
    // The drag past the edge isn't damped: 80 points of finger give 80 points of offset.
    EXPECT_EQ(scrollView->contentOffset(), (Point{0, -80}));
    journal.clear();
    scrollView->endDrag({0, 0});
    // A release without velocity still decelerates here, because the offset of -80 lies outside
    // the range. The proposed target is the nearest valid offset, 0.
    EXPECT_EQ(journal, (Journal{"pan 3", "willEndDragging v=0.000000 target=(0,0)",
                                "didEndDragging decelerate=1", "willBeginDecelerating"}));
    settle();
    EXPECT_EQ(scrollView->contentOffset(), (Point{0, 0}));
    EXPECT_EQ(journal.back(), "didEndDecelerating (0,0)");
}

TEST_F(ScrollFixture, FlingTowardsTheTopOvershootsAndReturns) {
    scrollView->setContentOffset({0, 100});
    delegate->logScrolls = false;
    scrollView->beginDrag({100, 100});
    scrollView->dragBy({0, 10});
    // The drag left the offset at 90. A finger moving down at 2000 pt/s is -2 pt/ms of content,
    // and at 499.5 ms of travel that is 999 points, far beyond the top.
    scrollView->endDrag({0, 2000});
    settle();
    // The lowest offset is recorded on the way, since the final one can't show that the content
    // went past the top.
    EXPECT_LT(delegate->lowestOffsetY, -10);
    EXPECT_EQ(scrollView->contentOffset(), (Point{0, 0}));
}

TEST_F(ScrollFixture, WithoutBouncesADragStopsAtTheEdges) {
    scrollView->setBounces(false);
    scrollView->beginDrag({0, 0});
    scrollView->dragBy({0, 80});
    // The offset would be -80, but without bounces it is held at 0 during the drag, not only after
    // release.
    EXPECT_EQ(scrollView->contentOffset(), (Point{0, 0}));
    scrollView->dragBy({0, -5000});
    // The far edge is 2000 - 480 = 1520, however far the finger goes.
    EXPECT_EQ(scrollView->contentOffset(), (Point{0, 1520}));
    scrollView->endDrag({0, 0});
    EXPECT_FALSE(scrollView->isDecelerating());
}

TEST_F(ScrollFixture, ATouchStopsADecelerationWhileTracking) {
    bool trackingAtEnd = false;
    // Stands in for the fixture's delegate and notes whether the view was already tracking when
    // the deceleration ended.
    struct Probe : ScrollViewDelegate {
        bool* tracking;
        void scrollViewDidEndDecelerating(ScrollView& s) override { *tracking = s.isTracking(); }
    };
    auto probe = std::make_shared<Probe>();
    // The pointer has no initial value, so it must be set before the view can call the probe.
    probe->tracking = &trackingAtEnd;
    scrollView->setDelegate(probe);
    scrollView->beginDrag({0, 300});
    scrollView->dragBy({0, -20});
    // At 1 pt/ms from offset 20 the content would run to about 519.5, well inside the range, so
    // 0.1 s later it is still moving.
    scrollView->endDrag({0, -1000});
    clock.advance(0.1);
    ASSERT_TRUE(scrollView->isDecelerating());
    const Point stopped = scrollView->contentOffset();
    // The new touch ends the deceleration from within beginDrag. Tracking is set before the
    // delegate is told, so a delegate can tell a touch from a natural stop.
    scrollView->beginDrag({0, 300});
    EXPECT_TRUE(trackingAtEnd);
    EXPECT_FALSE(scrollView->isDecelerating());
    // A further second would carry the content on if any part of the old deceleration were still
    // running.
    clock.advance(1);
    EXPECT_EQ(scrollView->contentOffset(), stopped);
}

TEST_F(ScrollFixture, PagingSnapsToTheNearestOrNextPage) {
    // Five pages of 320 side by side. The height equals the view's, so there is no vertical range.
    scrollView->setContentSize({320 * 5, 480});
    scrollView->setPagingEnabled(true);
    delegate->logScrolls = false;
    // Half a page is 160. A slow drag of 100 falls short and returns to 0, and one of 200 passes
    // it and goes to 320. With velocity the direction decides: 100 flicked onwards reaches 320,
    // and 200 flicked back returns to 0 although 320 is nearer.
    struct Case {
        double drag;
        double fingerVelocity;
        double rest;
    };
    // From page 0: a slow release settles on the nearest page, a flick goes on to the next.
    for (const Case& c :
         {Case{-100, 0, 0}, Case{-200, 0, 320}, Case{-100, -500, 320}, Case{-200, 500, 0}}) {
        scrollView->setContentOffset({0, 0});
        scrollView->beginDrag({200, 200});
        scrollView->dragBy({c.drag, 0});
        scrollView->endDrag({c.fingerVelocity, 0});
        settle();
        EXPECT_EQ(scrollView->contentOffset().x, c.rest) << c.drag << " " << c.fingerVelocity;
    }
}

TEST_F(ScrollFixture, AnimatedOffsetLandsAtOnceAndEndsOnTheNextTurn) {
    scrollView->setContentOffsetAnimated({0, 300}, true);
    // Even with animation asked for, the offset has its final value when the call returns.
    EXPECT_EQ(scrollView->contentOffset(), (Point{0, 300}));
    EXPECT_EQ(journal, (Journal{"didScroll (0,300)", "offset (0,300)"}));
    // The end callback comes through the main loop, not the manual clock, so the loop has to run
    // before it shows up.
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return journal.size() == 3; }));
    EXPECT_EQ(journal.back(), "didEndScrollingAnimation");
    // Not animated, or not moving: no end callback.
    journal.clear();
    scrollView->setContentOffsetAnimated({0, 10}, false);
    // The offset is already 10, so this animated call moves nothing.
    scrollView->setContentOffsetAnimated({0, 10}, true);
    // Runs whatever is queued; an end callback wrongly scheduled by either call would appear in
    // the journal now.
    platform::RunLoop::main().runPending();
    EXPECT_EQ(journal, (Journal{"didScroll (0,10)", "offset (0,10)"}));
}

TEST_F(ScrollFixture, ObserversFollowSizeInsetAndCanBeRemoved) {
    Journal seen;
    const auto size = scrollView->addObserver(ScrollViewKey::ContentSize, [&](ScrollView& s) {
        seen.push_back("size " + std::to_string(static_cast<int>(s.contentSize().height)));
    });
    // This observer is never removed and captures a local by reference, so the inset must not
    // change once the test body has returned.
    scrollView->addObserver(ScrollViewKey::ContentInset, [&](ScrollView& s) {
        seen.push_back("inset " + std::to_string(static_cast<int>(s.contentInset().top)));
    });
    scrollView->setContentSize({320, 900});
    // Setting the same size again notifies nobody, hence the single "size 900" below.
    scrollView->setContentSize({320, 900});
    scrollView->setContentInset({64, 0, 0, 0});
    scrollView->removeObserver(size);
    scrollView->setContentSize({320, 100});
    EXPECT_EQ(seen, (Journal{"size 900", "inset 64"}));
    EXPECT_EQ(scrollView->minimumContentOffset(), (Point{0, -64}));
    // Content of 100 in a view of 480 would end at -380, below the minimum of -64. The maximum
    // never falls under the minimum, so short content has just one resting offset.
    EXPECT_EQ(scrollView->maximumContentOffset(), (Point{0, -64}));
}

TEST_F(ScrollFixture, ZoomScalesTheDelegatesViewWithinItsLimits) {
    auto content = std::make_shared<View>(Rect{0, 0, 100, 50});
    // Being a subview isn't enough to zoom; the delegate has to name the view.
    scrollView->addSubview(content);
    scrollView->setMinimumZoomScale(1);
    scrollView->setMaximumZoomScale(4);
    scrollView->setZoomScale(2);
    EXPECT_EQ(scrollView->zoomScale(), 1) << "nothing zooms without a zooming view";

    delegate->zoomingView = content;
    scrollView->setZoomScale(10);
    // 10 is cut to the maximum of 4. The 100 x 50 view grows to 400 x 200, and the content size
    // takes on that scaled size in place of the fixture's 320 x 2000.
    EXPECT_EQ(scrollView->zoomScale(), 4);
    EXPECT_EQ(content->frame(), (Rect{0, 0, 400, 200}));
    EXPECT_EQ(scrollView->contentSize(), (Size{400, 200}));
    journal.clear();
    // A pinch may pass the limits while it lasts: the scale reaches 0.5, then returns to the
    // minimum of 1 before the end is reported with 1.
    scrollView->pinchToZoomScale(0.5);
    EXPECT_EQ(journal, (Journal{"willBeginZooming", "didZoom 0.500000", "didZoom 1.000000",
                                "didEndZooming 1.000000"}));
    EXPECT_EQ(content->frame(), (Rect{0, 0, 100, 50}));
}

TEST_F(ScrollFixture, DisabledScrollingTakesNoDrag) {
    scrollView->setScrollEnabled(false);
    EXPECT_FALSE(scrollView->beginDrag({0, 0}));
    // The refused touch leaves no drag to continue, so this movement has no effect.
    scrollView->dragBy({0, -50});
    EXPECT_EQ(scrollView->contentOffset(), (Point{0, 0}));
    EXPECT_TRUE(journal.empty());
}

TEST_F(ScrollFixture, AFlickGoesOnIntoContentThatArrivesWhileItDecelerates) {
    // Content 2000 high in 480: the end is at 1520. A flick from 1300 would run on to 1300 + 3
    // pt/ms x 499.5 ms, far past the end.
    struct Case {
        const char* name;
        // Called in the middle of the deceleration, to change the range while the content moves.
        std::function<void(ScrollView&)> grow;
        double rest;
    } cases[] = {
        {"unchanged", [](ScrollView&) {}, 1520},
        {"a page lands",
         [](ScrollView& s) {
             // The end moves to 4000 - 480 = 3520. The flick's own rest, 1300 + 1498.5 = 2798.5,
             // now lies inside the range and is reached in full.
             s.setContentSize({320, 4000});
         },
         1300 + 3 * 499.5},
        {"a footer inset appears",
         [](ScrollView& s) {
             // The bottom inset moves the end from 1520 to 1620. The flick would still go further,
             // so it stops at the new end.
             s.setContentInset({0, 0, 100, 0});
         },
         1620},
    };
    delegate->logScrolls = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one scroll view, so size and inset are put back before the offset is
        // set.
        scrollView->setContentSize({320, 2000});
        scrollView->setContentInset({});
        // The 10 points dragged below bring this to the 1300 from which the flick starts.
        scrollView->setContentOffset({0, 1290});
        scrollView->beginDrag({100, 300});
        scrollView->dragBy({0, -10});
        scrollView->endDrag({0, -3000});
        // Two frames in, before the content reaches the old end.
        for (int frame = 0; frame < 2; ++frame)
            clock.advance(1.0 / 60);
        // At 3 pt/ms two frames cover at most 100 points, so the content is near 1400 and short of
        // 1520.
        ASSERT_TRUE(scrollView->isDecelerating());
        c.grow(*scrollView);
        settle();
        EXPECT_NEAR(scrollView->contentOffset().y, c.rest, 1);
        EXPECT_FALSE(scrollView->isDecelerating());
    }
}

TEST_F(ScrollFixture, AnOffsetAtRestFollowsTheRangeIntoWhichInsetsChange) {
    // A loading control's inset holds the list 60 points down; removing it scrolls the list back.
    scrollView->setContentInset({60, 0, 0, 0});
    // -60 is the top of the range while the inset lasts; without it the top is 0 and the offset
    // has to follow.
    scrollView->setContentOffset({0, -60});
    scrollView->setContentInset({});
    EXPECT_EQ(scrollView->contentOffset(), (Point{0, 0}));
    scrollView->setContentInset({0, 0, 80, 0});
    // With 80 points of bottom inset the end is 1520 + 80 = 1600, so this is a valid rest until
    // the inset goes.
    scrollView->setContentOffset({0, 1600});
    scrollView->setContentInset({});
    EXPECT_EQ(scrollView->contentOffset(), (Point{0, 1520}));

    // Nothing moves under a finger.
    scrollView->setContentInset({60, 0, 0, 0});
    scrollView->setContentOffset({0, -60});
    scrollView->beginDrag({100, 100});
    // The touch alone is enough to hold the offset, without any movement: -60 stays although the
    // range now starts at 0.
    scrollView->setContentInset({});
    EXPECT_EQ(scrollView->contentOffset(), (Point{0, -60}));
    scrollView->endDrag({});
}

TEST(ScrollViewReveal, ScrollsTheLeastThatShowsTheRect) {
    // The valid offsets run from -20 to 1000 - 200 = 800. A rect at 500 with height 40 ends at
    // 540, so it needs 540 - 200 = 340. One at 990 would need 830 and gets 800, and one at -30
    // gets -20.
    struct Case {
        const char* name;
        Point start;
        Rect rect;
        Point expected;
    };
    // A view of 100 x 200 over content of 100 x 1000 with 20 points of inset above.
    const Case cases[] = {
        {"already visible", {0, 100}, {0, 150, 100, 40}, {0, 100}},
        {"below: its bottom edge comes to the view's bottom", {0, 0}, {0, 500, 100, 40}, {0, 340}},
        {"above: its top edge comes to the view's top", {0, 400}, {0, 100, 100, 40}, {0, 100}},
        {"taller than the view: its top shows", {0, 0}, {0, 300, 100, 400}, {0, 300}},
        {"beyond the end stops at the end", {0, 0}, {0, 990, 100, 40}, {0, 800}},
        {"above the content reaches the inset", {0, 100}, {0, -30, 100, 10}, {0, -20}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new view for each case, so no offset carries over from the case before.
        auto scroll = std::make_shared<ScrollView>();
        scroll->setFrame({0, 0, 100, 200});
        scroll->setContentSize({100, 1000});
        scroll->setContentInset({20, 0, 0, 0});
        scroll->setContentOffset(c.start);
        scroll->scrollRectToVisibleAnimated(c.rect, false);
        EXPECT_EQ(scroll->contentOffset(), c.expected);
    }
}

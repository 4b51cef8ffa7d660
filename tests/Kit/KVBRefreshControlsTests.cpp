/*
 * Checks the controls that load more content when a scroll view is pulled past its top or scrolled
 * to its end. The first tests drive a control alone with a counting delegate; the fixture then
 * attaches controls to a list, where drags and offsets start a load, the load widens the inset by
 * 60 points, and ending it gives the inset back. Part of the stopping and hiding runs on a later
 * turn of the main queue, so the tests drain that queue before they look at the result. Time moves
 * by a manual clock, which lets a bounce or a fling be stepped frame by frame.
 */
#include "Kit/KVBPullToRefresh/KVBInfiniteScrollControlView.h"
#include "Kit/KVBPullToRefresh/KVBInfiniteScrollRefreshControl.h"
#include "Kit/KVBPullToRefresh/KVBLoaderView.h"
#include "Kit/KVBPullToRefresh/KVBProgressView.h"
#include "Kit/KVBPullToRefresh/KVBPullToRefreshRefreshControl.h"
#include "Kit/KVBPullToRefresh/KVBPullToRefreshView.h"
#include "Kit/KVBPullToRefresh/KVBRefreshControlDelegate.h"
#include "Kit/KVBPullToRefresh/UIScrollView+RefreshControls.h"
#include "Platform/UI/AnimationRecorder.h"
#include "Platform/UI/ScrollView.h"
#include "tests/Kit/KitFixtures.h"
#include "tests/support/ManualClockScope.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using platform::EdgeInsets;
using platform::Point;
using platform::Rect;
using platform::ScrollView;

namespace {

// Counts the stops it is asked for.
class StopCounter : public KVBRefreshControlDelegate {
public:
    void refreshControlDidStopAnimatingAnimated(KVBRefreshControlProtocol&,
                                                bool animated) override {
        // Notes the flag and does nothing else, so a control that relies on its delegate to finish
        // the stop stays loading.
        stops.push_back(animated);
    }
    std::vector<bool> stops;
};

} // namespace

TEST(KVBRefreshControl, PullControlShowsItsRingUntilTheDistanceAndThenTheLoader) {
    KVBPullToRefreshRefreshControl control;
    auto view = control.pullToRefreshView();
    EXPECT_FALSE(view->isHidden());
    EXPECT_EQ(control.refreshControlHeight(), 60);
    EXPECT_EQ(control.refreshControlActivationInset(), 60);
    EXPECT_TRUE(control.enabled());

    control.refreshControlShowWithProgress(0.5);
    // Half of the distance fills the ring to 0.45, not 0.5: the ring runs at nine tenths of the
    // share pulled.
    EXPECT_NEAR(view->progressView()->progress(), 0.45, 1e-12);
    EXPECT_FALSE(view->progressView()->isHidden());
    EXPECT_TRUE(view->loaderView()->isHidden());
    // A share above 1 is accepted, and swaps the ring for the loader.
    control.refreshControlShowWithProgress(2);
    EXPECT_TRUE(view->progressView()->isHidden());
    EXPECT_FALSE(view->loaderView()->isHidden());

    control.setEnabled(false);
    EXPECT_TRUE(view->isHidden());
    control.setEnabled(true);
    EXPECT_FALSE(view->isHidden());

    auto counter = std::make_shared<StopCounter>();
    control.setDelegate(counter);
    control.startLoading();
    EXPECT_TRUE(control.isLoading());
    EXPECT_TRUE(view->loaderView()->isAnimating());
    // Both calls reach the delegate and differ in the flag alone: true for endLoading, false for
    // endLoadingNow.
    control.endLoading();
    control.endLoadingNow();
    EXPECT_EQ(counter->stops, (std::vector<bool>{true, false}));
    // Only its delegate ends the loading.
    EXPECT_TRUE(control.isLoading());
}

TEST(KVBRefreshControl, InfiniteControlStopsItselfAfterTellingItsDelegate) {
    KVBInfiniteScrollRefreshControl control;
    auto counter = std::make_shared<StopCounter>();
    control.setDelegate(counter);
    // The delegate hears of a stop even though nothing was loading.
    control.endLoading();
    EXPECT_EQ(counter->stops, std::vector<bool>{true});
    EXPECT_FALSE(control.isLoading());
    control.startLoading();
    EXPECT_TRUE(control.infiniteScrollView()->loaderView()->isAnimating());
    control.endLoadingNow();
    EXPECT_EQ(counter->stops, (std::vector<bool>{true, false}));
    EXPECT_FALSE(control.isLoading());
    // Disabling leaves this view showing, unlike the pull control, whose view hides at once.
    control.setEnabled(false);
    EXPECT_FALSE(control.infiniteScrollView()->isHidden());
}

namespace {

// A list 600 points tall in a window, with the category's controls as a screen adds them.
class RefreshTest : public testing::Test {
public:
    RefreshTest() {
        // The list has to be in the window before its controls are added. With 2000 points of
        // content in 600 of height, its end is at offset 1400.
        screen.root->addSubview(list);
        list->setContentSize({375, 2000});
    }
    // The action handlers hold a bare pointer to the fixture, so queued work is run here, while
    // the counters still exist. The animation switch is shared by all views and is put back on for
    // the next test.
    ~RefreshTest() override {
        kittest::drainMainQueue();
        platform::View::setAnimationsEnabled(true);
    }

    std::shared_ptr<KVBRefreshControlProtocol> addPull() {
        return RefreshControls::addPullToRefreshWithActionHandler(*list, [this] { ++refreshes; });
    }
    std::shared_ptr<KVBRefreshControlProtocol> addBottom() {
        return RefreshControls::addInfiniteScrollingWithActionHandler(*list, [this] { ++pages; });
    }
    std::shared_ptr<KVBRefreshControlProtocol> addTop() {
        return RefreshControls::addReverseInfiniteScrollingWithActionHandler(
            *list, [this] { ++olderPages; });
    }
    // A finger that goes down on the list and pulls it down by `distance` in steps of 10.
    void pullDown(double distance) {
        // The finger stays down when this returns, so the caller decides when to call endDrag. A
        // distance of 100 makes ten steps; one that is no multiple of 10 is rounded up to the next
        // step.
        list->beginDrag({100, 100});
        for (double moved = 0; moved < distance; moved += 10)
            list->dragBy({0, 10});
    }
    void settle() {
        // Steps the bounce at sixty frames a second until it rests. The cap of 600 frames, ten
        // seconds of clock time, keeps a list that would not come to rest from hanging the test.
        for (int i = 0; i < 600 && list->isDecelerating(); ++i)
            clock.advance(1.0 / 60);
        kittest::drainMainQueue();
    }
    double pullViewHeight() {
        // The control is looked up at each call, so this follows whichever pull control the list
        // has now. It needs one to be there: the lookup gives null when a top loader has taken its
        // place.
        return RefreshControls::pullToRefreshControl(*list)->view()->frame().height();
    }

    // Declared first, so the clock is in place before the window and the list are built and goes
    // after them.
    qvtest::ManualClockScope clock;
    kittest::ScreenWindow screen;
    std::shared_ptr<ScrollView> list = std::make_shared<ScrollView>(Rect{0, 0, 375, 600});
    int refreshes = 0;
    int pages = 0;
    int olderPages = 0;
};

} // namespace

TEST_F(RefreshTest, OnlyAFingerStillMovingDownPastSixtyPointsStartsARefresh) {
    struct Case {
        const char* name;
        std::function<void(RefreshTest&)> act;
        int refreshes;
    } cases[] = {
        {"released before the distance",
         [](RefreshTest& t) {
             t.pullDown(50);
             t.list->endDrag({});
         },
         0},
        {"pulled past the distance",
         [](RefreshTest& t) {
             t.pullDown(100);
             t.list->endDrag({});
         },
         1},
        {"moved above the top by code",
         [](RefreshTest& t) {
             // Past the distance, but with no finger on the list, so no refresh starts.
             t.list->setContentOffset({0, -90});
         },
         0},
        {"held still beyond the distance",
         [](RefreshTest& t) {
             // The drag begins at -90, already beyond the distance, and its one step moves the
             // finger up a point. The list is still past 60, but the movement has the wrong
             // direction.
             t.list->setContentOffset({0, -90});
             t.list->beginDrag({100, 100});
             t.list->dragBy({0, -1});
             t.list->endDrag({});
         },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        refreshes = 0;
        list->setContentOffset({0, 0});
        // Each case adds a control afresh, so a load left by the case before cannot leak into this
        // one.
        auto pull = addPull();
        c.act(*this);
        EXPECT_EQ(refreshes, c.refreshes);
        EXPECT_EQ(pull->isLoading(), c.refreshes > 0);
        EXPECT_EQ(list->contentInset().top, c.refreshes > 0 ? 60 : 0);
        // The finger is up and the bounce is over before the stop is asked for, so endLoadingNow
        // acts at once instead of waiting.
        settle();
        if (pull->isLoading()) pull->endLoadingNow();
        settle();
        EXPECT_EQ(list->contentInset().top, 0);
    }
}

TEST_F(RefreshTest, APullShowsTheRingAndAtRestTheControlIsZeroPointsTall) {
    auto pull = std::static_pointer_cast<KVBPullToRefreshRefreshControl>(addPull());
    EXPECT_EQ(pull->view()->superview(), list);
    EXPECT_EQ(pullViewHeight(), 0);
    pullDown(30);
    // The view grows with the pull and fills the gap above the content: 30 points pulled put it at
    // -30 with a height of 30. That is half of the 60 needed, hence the ring at 0.45 again.
    EXPECT_EQ(pull->view()->frame(), (Rect{0, -30, 375, 30}));
    EXPECT_NEAR(pull->pullToRefreshView()->progressView()->progress(), 0.45, 1e-12);
    list->endDrag({});
    settle();
    EXPECT_EQ(pullViewHeight(), 0);

    pull->setEnabled(false);
    pullDown(100);
    list->endDrag({});
    EXPECT_EQ(refreshes, 0);
    EXPECT_TRUE(pull->view()->isHidden());
}

// With the finger down a stop is put off, whichever of the two calls asked for it. The lift does
// not run it directly either: it runs on the next turn of the main queue, with the same animation
// of 0.25 seconds in both cases.
TEST_F(RefreshTest, AStopAskedWhileTheFingerIsDownWaitsForItToLift) {
    for (bool animated : {true, false}) {
        SCOPED_TRACE(animated ? "endLoading" : "endLoadingNow");
        auto pull = addPull();
        pullDown(100);
        ASSERT_TRUE(pull->isLoading());
        animated ? pull->endLoading() : pull->endLoadingNow();
        EXPECT_TRUE(pull->isLoading());
        // Cleared after the pull, so that the one record expected below can come from the stop
        // alone.
        platform::AnimationRecorder::shared().clear();
        list->endDrag({});
        EXPECT_TRUE(pull->isLoading());
        kittest::drainMainQueue();
        EXPECT_FALSE(pull->isLoading());
        EXPECT_EQ(list->contentInset().top, 0);
        ASSERT_EQ(platform::AnimationRecorder::shared().records().size(), 1u);
        EXPECT_EQ(platform::AnimationRecorder::shared().records()[0].duration, 0.25);
        EXPECT_TRUE(platform::AnimationRecorder::shared().records()[0].animationsEnabled);
        settle();
        EXPECT_EQ(list->contentOffset().y, 0);
    }
    // The list still holds the control added in the last round of the loop.
    auto pull = RefreshControls::pullToRefreshControl(*list);
    pullDown(100);
    list->endDrag({});
    settle();
    // A loading list rests at -60, with the control visible in the added inset.
    EXPECT_EQ(list->contentOffset().y, -60);
    platform::AnimationRecorder::shared().clear();
    pull->endLoadingNow();
    EXPECT_FALSE(pull->isLoading());
    // With no finger down the stop runs inside the call. An animation is still recorded, but with
    // animations switched off, so the list jumps straight back to 0.
    EXPECT_FALSE(platform::AnimationRecorder::shared().records()[0].animationsEnabled);
    EXPECT_EQ(list->contentOffset().y, 0);
}

TEST_F(RefreshTest, TriggeringFromCodeShowsTheControlOnlyOverAnEmptyList) {
    auto pull = addPull();
    RefreshControls::triggerPullToRefresh(*list);
    EXPECT_TRUE(pull->isLoading());
    EXPECT_EQ(refreshes, 1);
    // The list has content, so the load starts without an inset and the visible rows do not move.
    EXPECT_EQ(list->contentInset().top, 0);
    EXPECT_EQ(pullViewHeight(), 0);
    // A pull while it loads reveals the spinning loader.
    pullDown(40);
    EXPECT_EQ(pullViewHeight(), 40);
    auto view = std::static_pointer_cast<KVBPullToRefreshRefreshControl>(pull)->pullToRefreshView();
    EXPECT_TRUE(view->progressView()->isHidden());
    EXPECT_TRUE(view->loaderView()->isAnimating());
    list->endDrag({});
    pull->endLoadingNow();
    settle();

    // Without content there are no rows to push down, so the same trigger opens the control to its
    // full 60 points. The second trigger is ignored because a load is already running.
    list->setContentSize({375, 0});
    RefreshControls::triggerPullToRefresh(*list);
    EXPECT_EQ(refreshes, 2);
    EXPECT_EQ(pullViewHeight(), 60);
    RefreshControls::triggerPullToRefresh(*list);
    EXPECT_EQ(refreshes, 2);
}

TEST_F(RefreshTest, TheNextPageLoadsAtTheEndOfTheListWithTheControlInTheInset) {
    auto bottom = addBottom();
    // The end is at 2000 - 600 = 1400, so 1000 is still 400 points short and 1400 just reaches it.
    list->setContentOffset({0, 1000});
    EXPECT_EQ(pages, 0);
    EXPECT_TRUE(bottom->view()->isHidden());
    list->setContentOffset({0, 1400});
    EXPECT_EQ(pages, 1);
    EXPECT_EQ(list->contentInset().bottom, 60);
    EXPECT_FALSE(bottom->view()->isHidden());
    // The view starts where the content ends, at 2000, and fills the 60 points of added inset.
    EXPECT_EQ(bottom->view()->frame(), (Rect{0, 2000, 375, 60}));
    list->setContentOffset({0, 1410});
    EXPECT_EQ(pages, 1);

    // The page arrives: the list grows and the control stops.
    list->setContentSize({375, 3000});
    // The content grows before the stop, so the end has already moved to 3000 - 600 = 2400 when
    // the inset goes. The view is hidden one turn later than the inset.
    bottom->endLoading();
    EXPECT_FALSE(bottom->isLoading());
    EXPECT_EQ(list->contentInset().bottom, 0);
    kittest::drainMainQueue();
    EXPECT_TRUE(bottom->view()->isHidden());

    // No further page: disabling at the end removes the inset at the next scroll.
    list->setContentOffset({0, 2400});
    EXPECT_EQ(pages, 2);
    bottom->setEnabled(false);
    bottom->endLoadingNow();
    list->setContentOffset({0, 2401});
    EXPECT_EQ(pages, 2);
    EXPECT_EQ(list->contentInset().bottom, 0);
}

TEST_F(RefreshTest, AShortListLoadsAtOnceAndAnEmptyOneNever) {
    list->setContentSize({375, 0});
    auto bottom = addBottom();
    auto top = addTop();
    // The list is moved both ways, by code and by finger, to give the top and the bottom control a
    // chance to load.
    list->setContentOffset({0, 10});
    list->beginDrag({100, 100});
    list->dragBy({0, 80});
    list->endDrag({});
    settle();
    EXPECT_EQ(pages, 0);
    EXPECT_EQ(olderPages, 0);

    // Content of 300 points in a list of 600 has its end in view, yet the new size alone loads
    // nothing. The check is made on a scroll, and one point is enough.
    list->setContentSize({375, 300});
    EXPECT_EQ(pages, 0) << list->contentOffset().y;
    list->setContentOffset({0, 1});
    EXPECT_EQ(pages, 1);
}

// Adding one kind of top control drops the other: its lookup gives null and its view leaves the
// list. The local pointers keep the dropped controls alive for these checks.
TEST_F(RefreshTest, TopControlsExcludeEachOther) {
    auto pull = addPull();
    auto top = addTop();
    EXPECT_EQ(RefreshControls::pullToRefreshControl(*list), nullptr);
    EXPECT_EQ(RefreshControls::reverseInfiniteScrollingRefreshControl(*list), top);
    EXPECT_EQ(pull->view()->superview(), nullptr);
    pull = addPull();
    EXPECT_EQ(RefreshControls::reverseInfiniteScrollingRefreshControl(*list), nullptr);
    EXPECT_EQ(top->view()->superview(), nullptr);
}

TEST_F(RefreshTest, OlderItemsLoadOnAFlingPastTheTopAndKeepTheVisibleRowsInPlace) {
    auto top = addTop();
    // Moved past the top by code, which does not count as a fling or a drag.
    list->setContentOffset({0, -30});
    EXPECT_EQ(olderPages, 0);
    list->setContentOffset({0, 200});

    list->beginDrag({100, 100});
    list->dragBy({0, 20});
    // Released at offset 180 with a speed of 3000 towards the top, so the list coasts past it
    // without a finger.
    list->endDrag({0, 3000});
    // Stops at the frame that starts the load, so the inset is checked before the bounce has
    // settled.
    while (list->isDecelerating() && olderPages == 0)
        clock.advance(1.0 / 60);
    EXPECT_EQ(olderPages, 1);
    EXPECT_EQ(list->contentInset().top, 60);
    settle();
    EXPECT_EQ(list->contentOffset().y, -60);

    // 400 points of older messages arrive above.
    list->setContentSize({375, 2400});
    top->endLoading();
    EXPECT_FALSE(top->isLoading());
    EXPECT_EQ(list->contentInset().top, 0);
    // The offset moves by as much as the content grew: from -60 to 340, which leaves the same rows
    // under the reader's eyes.
    EXPECT_EQ(list->contentOffset().y, 400 - 60);

    // Nothing older: the list goes back to its top.
    list->setContentOffset({0, 0});
    list->beginDrag({100, 100});
    list->dragBy({0, 90});
    EXPECT_EQ(olderPages, 2);
    list->endDrag({});
    settle();
    // The content has not grown this time, so there is no offset to make up for.
    top->endLoading();
    kittest::drainMainQueue();
    EXPECT_EQ(list->contentOffset().y, 0);
}

TEST_F(RefreshTest, AnInsetChangedByTheScreenBecomesTheBaseline) {
    auto pull = addPull();
    // An inset set from outside while nothing loads is taken whole as the new baseline.
    list->setContentInset({64, 0, 44, 0});
    EXPECT_EQ(RefreshControls::refreshControls(*list)->initialTopInsets, 64);
    EXPECT_EQ(RefreshControls::refreshControls(*list)->initialBottomInsets, 44);
    // With a top inset of 64 the list rests at -64, so the pull has to start there.
    list->setContentOffset({0, -64});
    pullDown(100);
    EXPECT_EQ(list->contentInset().top, 124);
    // During the load the top inset is 64 + 60 = 124. Setting that same top again must not make
    // 124 the baseline, or the 60 points would stay after the load; the new bottom of 10 is taken
    // over.
    list->setContentInset({124, 0, 10, 0});
    EXPECT_EQ(RefreshControls::refreshControls(*list)->initialTopInsets, 64);
    list->endDrag({});
    settle();
    pull->endLoadingNow();
    EXPECT_EQ(list->contentInset(), (EdgeInsets{64, 0, 10, 0}));
}

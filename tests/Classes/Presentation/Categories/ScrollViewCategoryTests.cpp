/*
 * Checks helpers that read or replace a single component of a scroll view's geometry, and others
 * that tell the scroll direction from a drag. The component tests start from one prepared view
 * whose values all differ, then compare the whole geometry, so a setter that touches a neighbour
 * is caught. The animation and drag tests listen through delegates, because there the moment of a
 * callback matters as much as the value.
 */
#include "Classes/Presentation/Categories/UIScrollView+Frame.h"
#include "Classes/Presentation/Categories/UIScrollView+ScrollDirection.h"

#include "Platform/UI/ScrollView.h"
#include "Platform/UI/ScrollViewDelegate.h"
#include "tests/support/MainLoop.h"
#include "tests/support/ManualClockScope.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

using platform::EdgeInsets;
using platform::Point;
using platform::Rect;
using platform::ScrollView;
using platform::ScrollViewKey;
using platform::Size;

namespace {

// No inset value occurs twice, so a getter or setter that picks the wrong edge gives a visibly
// wrong number.
std::shared_ptr<ScrollView> makeScrollView() {
    auto scrollView = std::make_shared<ScrollView>(Rect{0, 0, 320, 480});
    scrollView->setContentSize({640, 2000});
    scrollView->setContentInset({1, 2, 3, 4});
    scrollView->setScrollIndicatorInsets({5, 6, 7, 8});
    scrollView->setContentOffset({10, 20});
    return scrollView;
}

// Counts the callbacks instead of setting a flag, so a second, unwanted one would show.
class EndOfAnimation : public platform::ScrollViewDelegate {
public:
    int ended = 0;
    void scrollViewDidEndScrollingAnimation(ScrollView&) override { ++ended; }
};

} // namespace

TEST(ScrollViewFrame, ComponentSettersReplaceOneComponentInOneChange) {
    struct Case {
        const char* name;
        std::function<void(ScrollView&)> set;
        Size size;
        EdgeInsets inset;
        EdgeInsets indicators;
        Point offset;
    };
    // These must equal the values set in makeScrollView, since each case uses them for the parts
    // its setter has to leave alone. Insets are listed top, left, bottom, right.
    const Size size{640, 2000};
    const EdgeInsets inset{1, 2, 3, 4};
    const EdgeInsets indicators{5, 6, 7, 8};
    const Point offset{10, 20};
    const Case cases[] = {
        {"size width",
         [](ScrollView& s) { Frame::setContentSizeWidth(s, 320); },
         {320, 2000},
         inset,
         indicators,
         offset},
        {"size height",
         [](ScrollView& s) { Frame::setContentSizeHeight(s, 90); },
         {640, 90},
         inset,
         indicators,
         offset},
        {"inset top",
         [](ScrollView& s) { Frame::setContentInsetTop(s, 64); },
         size,
         {64, 2, 3, 4},
         indicators,
         offset},
        {"inset left",
         [](ScrollView& s) { Frame::setContentInsetLeft(s, 9); },
         size,
         {1, 9, 3, 4},
         indicators,
         offset},
        {"inset bottom",
         [](ScrollView& s) { Frame::setContentInsetBottom(s, 72); },
         size,
         {1, 2, 72, 4},
         indicators,
         offset},
        {"inset right",
         [](ScrollView& s) { Frame::setContentInsetRight(s, 9); },
         size,
         {1, 2, 3, 9},
         indicators,
         offset},
        {"indicator top",
         [](ScrollView& s) { Frame::setScrollIndicatorContentInsetTop(s, 0); },
         size,
         inset,
         {0, 6, 7, 8},
         offset},
        {"indicator left",
         [](ScrollView& s) { Frame::setScrollIndicatorContentInsetLeft(s, 0); },
         size,
         inset,
         {5, 0, 7, 8},
         offset},
        {"indicator bottom",
         [](ScrollView& s) { Frame::setScrollIndicatorContentInsetBottom(s, 0); },
         size,
         inset,
         {5, 6, 0, 8},
         offset},
        {"indicator right",
         [](ScrollView& s) { Frame::setScrollIndicatorContentInsetRight(s, 0); },
         size,
         inset,
         {5, 6, 7, 0},
         offset},
        {"offset x",
         [](ScrollView& s) { Frame::setContentOffsetX(s, -2); },
         size,
         inset,
         indicators,
         {-2, 20}},
        {"offset y",
         [](ScrollView& s) { Frame::setContentOffsetY(s, 300); },
         size,
         inset,
         indicators,
         {10, 300}},
    };
    for (const auto& c : cases) {
        // A new view for each case keeps one setter's change out of the next comparison.
        auto scrollView = makeScrollView();
        int changes = 0;
        // Observers are added after the view is prepared, so only the setter under test is
        // counted. Exactly one change means that the setter assigns the whole value once, and that
        // resizing the content or changing an inset does not also move the offset.
        for (auto key : {ScrollViewKey::ContentSize, ScrollViewKey::ContentInset,
                         ScrollViewKey::ContentOffset})
            scrollView->addObserver(key, [&](ScrollView&) { ++changes; });
        c.set(*scrollView);
        EXPECT_EQ(scrollView->contentSize(), c.size) << c.name;
        EXPECT_EQ(scrollView->contentInset(), c.inset) << c.name;
        EXPECT_EQ(scrollView->scrollIndicatorInsets(), c.indicators) << c.name;
        EXPECT_EQ(scrollView->contentOffset(), c.offset) << c.name;
        // Indicator insets have no observers.
        EXPECT_EQ(changes, std::string(c.name).starts_with("indicator") ? 0 : 1) << c.name;
    }

    const auto scrollView = makeScrollView();
    EXPECT_EQ(Frame::contentSizeWidth(*scrollView), 640);
    EXPECT_EQ(Frame::contentSizeHeight(*scrollView), 2000);
    EXPECT_EQ(Frame::contentInsetTop(*scrollView), 1);
    EXPECT_EQ(Frame::contentInsetRight(*scrollView), 4);
    EXPECT_EQ(Frame::scrollIndicatorContentInsetLeft(*scrollView), 6);
    EXPECT_EQ(Frame::scrollIndicatorContentInsetBottom(*scrollView), 7);
    EXPECT_EQ(Frame::contentOffsetX(*scrollView), 10);
    EXPECT_EQ(Frame::contentOffsetY(*scrollView), 20);
}

TEST(ScrollViewFrame, AnimatedOffsetKeepsTheOtherCoordinateAndEndsOnTheNextTurn) {
    auto scrollView = makeScrollView();
    auto delegate = std::make_shared<EndOfAnimation>();
    scrollView->setDelegate(delegate);

    // The offset has its final value as soon as the call returns, but the end of the animation is
    // reported only once the main loop runs.
    Frame::setContentOffsetYAnimated(*scrollView, 500, true);
    EXPECT_EQ(scrollView->contentOffset(), (Point{10, 500}));
    EXPECT_EQ(delegate->ended, 0);
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return delegate->ended == 1; }));

    // The two calls set one coordinate each. Ending at (40, 0) shows that the second kept the x
    // which the first had just set.
    Frame::setContentOffsetXAnimated(*scrollView, 40, false);
    Frame::setContentOffsetY(*scrollView, 0);
    EXPECT_EQ(scrollView->contentOffset(), (Point{40, 0}));
    // Gives a wrongly queued callback the chance to arrive. The count must stay at 1, because
    // changes without animation report no end.
    platform::RunLoop::main().runPending();
    EXPECT_EQ(delegate->ended, 1);
}

TEST(ScrollDirection, FollowsThePanVelocityAlongEachAxis) {
    qvtest::ManualClockScope clock;
    auto superview = std::make_shared<platform::View>(Rect{0, 0, 320, 480});
    auto scrollView = makeScrollView();
    superview->addSubview(scrollView);
    struct Case {
        Point move;
        uint64_t horizontal, vertical;
    };
    // A direction is 0 only for movement towards positive values. Movement the other way gives 1,
    // and so does none at all, as in {0, 4}, where the horizontal result is 1.
    const Case cases[] = {
        {{5, 3}, 0, 0},
        {{-5, -3}, 1, 1},
        {{0, 4}, 1, 0},
        {{6, 0}, 0, 1},
    };
    // Screens read the direction when the drag begins.
    struct DirectionAtStart : platform::ScrollViewDelegate {
        // 9 is not a valid direction, so the first case fails if the callback never runs.
        // Neighbouring cases differ in at least one direction, so a value left over from the
        // previous drag is noticed too.
        uint64_t horizontal = 9, vertical = 9;
        void scrollViewWillBeginDragging(platform::ScrollView& view) override {
            horizontal = ScrollDirection::horizontalScrollDirection(view);
            vertical = ScrollDirection::verticalScrollDirection(view);
        }
    };
    auto delegate = std::make_shared<DirectionAtStart>();
    scrollView->setDelegate(delegate);
    for (const auto& c : cases) {
        ASSERT_TRUE(scrollView->beginDrag({100, 100}));
        // The callback has to come during this move and not at the touch: before any movement both
        // directions would read 1, and the first case expects 0.
        scrollView->dragBy(c.move);
        EXPECT_EQ(delegate->horizontal, c.horizontal) << c.move.x << "," << c.move.y;
        EXPECT_EQ(delegate->vertical, c.vertical) << c.move.x << "," << c.move.y;
        // The same answer must hold after the callback, while the drag is still going on.
        EXPECT_EQ(ScrollDirection::horizontalScrollDirection(*scrollView), c.horizontal)
            << c.move.x << "," << c.move.y;
        EXPECT_EQ(ScrollDirection::verticalScrollDirection(*scrollView), c.vertical)
            << c.move.x << "," << c.move.y;
        // Finishes the drag so that the next case can begin its own on the same view.
        scrollView->endDrag({0, 0});
    }
}

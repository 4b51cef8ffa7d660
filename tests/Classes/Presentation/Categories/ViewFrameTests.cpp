/*
 * Pins down the arithmetic of the Frame helpers: setting and reading edges, centring, margins
 * against a superview, insets stored per view, and placing one view after another. Views are built
 * with literal frames and read back through frame(), so no window or layout pass takes part. Two
 * View subclasses listen in on calls, one logging the frames written and the other the size it was
 * offered. Several tests carry the same views from one check to the next, so moving a step changes
 * the numbers expected after it.
 */
#include "Classes/Presentation/Categories/UIView+Frame.h"

#include "Platform/UI/View.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using platform::EdgeInsets;
using platform::Point;
using platform::Rect;
using platform::Size;
using platform::View;

namespace {

// Records every frame it is given, so a test sees that each setter writes the frame once.
class RecordingView : public View {
public:
    using View::View;
    std::vector<Rect> frames;
    void setFrame(const Rect& frame) override {
        frames.push_back(frame);
        // Hands the frame on to the real setter, because the tests compare view->frame() as well
        // as the log.
        View::setFrame(frame);
    }
};

// Would like a fixed size, whatever it is offered.
class FixedSizeView : public View {
public:
    explicit FixedSizeView(Size wanted) : wanted_(wanted) {}
    // Mutable because sizeThatFits is const and still has to note the size it was asked about.
    mutable Size offered;
    Size sizeThatFits(Size size) const override {
        offered = size;
        return wanted_;
    }

private:
    Size wanted_;
};

std::shared_ptr<View> makeView(const Rect& frame) {
    return std::make_shared<View>(frame);
}

} // namespace

TEST(ViewFrame, SettersReplaceOneValueAndKeepTheRest) {
    // Right and bottom come in two forms. With the width fixed, right 300 moves x to 300 - 100 =
    // 200; with the left fixed, it stretches the width to 300 - 10 = 290. Nothing clamps the
    // result: bottom 5 under a top of 20 gives a height of -15.
    struct Case {
        const char* name;
        std::function<void(View&)> set;
        Rect expected;
    };
    // Each starts from (10, 20, 100, 50).
    const Case cases[] = {
        {"origin",
         [](View& v) {
             Frame::setOrigin(v, {1, 2});
         },
         {1, 2, 100, 50}},
        {"size",
         [](View& v) {
             Frame::setSize(v, {30, 40});
         },
         {10, 20, 30, 40}},
        {"width", [](View& v) { Frame::setWidth(v, 30); }, {10, 20, 30, 50}},
        {"height", [](View& v) { Frame::setHeight(v, 30); }, {10, 20, 100, 30}},
        {"x", [](View& v) { Frame::setX(v, 5); }, {5, 20, 100, 50}},
        {"y", [](View& v) { Frame::setY(v, 5); }, {10, 5, 100, 50}},
        {"left", [](View& v) { Frame::setLeft(v, 5); }, {5, 20, 100, 50}},
        {"top", [](View& v) { Frame::setTop(v, 5); }, {10, 5, 100, 50}},
        {"right, width fixed",
         [](View& v) { Frame::setRightForFixedWidth(v, 300); },
         {200, 20, 100, 50}},
        {"right, left fixed",
         [](View& v) { Frame::setRightForFixedLeft(v, 300); },
         {10, 20, 290, 50}},
        {"bottom, height fixed",
         [](View& v) { Frame::setBottomForFixedHeight(v, 100); },
         {10, 50, 100, 50}},
        {"bottom, top fixed",
         [](View& v) { Frame::setBottomForFixedTop(v, 100); },
         {10, 20, 100, 80}},
        {"bottom above the top",
         [](View& v) { Frame::setBottomForFixedTop(v, 5); },
         {10, 20, 100, -15}},
    };
    for (const auto& c : cases) {
        auto view = std::make_shared<RecordingView>(Rect{10, 20, 100, 50});
        // Starts the log afresh, so the comparison below sees the setter's own writes alone. A
        // helper that moved x and width in two steps would leave two entries and fail, even if the
        // final frame were right.
        view->frames.clear();
        c.set(*view);
        EXPECT_EQ(view->frame(), c.expected) << c.name;
        EXPECT_EQ(view->frames, std::vector<Rect>{c.expected}) << c.name;
    }
}

TEST(ViewFrame, GettersReadTheFrame) {
    auto view = makeView({10, 20, 100, 50});
    EXPECT_EQ(Frame::origin(*view), (Point{10, 20}));
    EXPECT_EQ(Frame::size(*view), (Size{100, 50}));
    EXPECT_EQ(Frame::right(*view), 110);
    // Both variants agree with right() at 10 + 100, whichever edge the matching setter would hold
    // fixed.
    EXPECT_EQ(Frame::rightForFixedWidth(*view), 110);
    EXPECT_EQ(Frame::rightForFixedLeft(*view), 110);
    EXPECT_EQ(Frame::bottom(*view), 70);
    EXPECT_EQ(Frame::centerX(*view), 60);
    EXPECT_EQ(Frame::centerY(*view), 45);
    Frame::setBottomForFixedHeight(*view, 100);
    EXPECT_EQ(Frame::bottomForFixedHeight(*view), 100);
    // The line above moved the top to 100 - 50 = 50, so bottom 5 makes the height -45. The getter
    // still adds the two up to 5 and does not normalise the negative height.
    Frame::setBottomForFixedTop(*view, 5);
    EXPECT_EQ(Frame::bottomForFixedTop(*view), 5);
}

TEST(ViewFrame, CentringMovesTheCentreOnly) {
    auto superview = makeView({0, 0, 320, 200});
    auto view = makeView({10, 20, 100, 50});
    superview->addSubview(view);
    // The centre goes to 0, so the origin lands half a width to the left, at -50. The superview
    // plays no part in this or in the vertical case.
    Frame::setCenterX(*view, 0);
    EXPECT_EQ(view->frame(), (Rect{-50, 20, 100, 50}));
    Frame::setCenterY(*view, 0);
    EXPECT_EQ(view->frame(), (Rect{-50, -25, 100, 50}));
    // Here the superview's size counts: x becomes (320 - 100) / 2 = 110, and below y becomes (200
    // - 50) / 2 = 75. The off-centre position left by the steps above does not matter.
    Frame::centerHorizontaly(*view);
    EXPECT_EQ(view->frame(), (Rect{110, -25, 100, 50}));
    Frame::centerVerticaly(*view);
    EXPECT_EQ(view->frame(), (Rect{110, 75, 100, 50}));
}

TEST(ViewFrame, MarginsMeasureAgainstTheSuperview) {
    auto superview = makeView({0, 0, 320, 200});
    auto view = makeView({10, 20, 100, 50});
    superview->addSubview(view);
    // Insets run top, left, bottom, right. The last two are distances to the far edges: 200 - 20 -
    // 50 = 130 and 320 - 10 - 100 = 210.
    EXPECT_EQ(Frame::margins(*view), (EdgeInsets{20, 10, 130, 210}));

    // Setting margins resizes the view as well as moving it: 320 - 16 - 16 = 288 wide and 200 - 8
    // - 8 = 184 high.
    Frame::setMargins(*view, {8, 16, 8, 16});
    EXPECT_EQ(view->frame(), (Rect{16, 8, 288, 184}));
    EXPECT_EQ(Frame::margins(*view), (EdgeInsets{8, 16, 8, 16}));

    // Too large for the superview: empty, never negative.
    Frame::setMargins(*view, {150, 200, 100, 200});
    // The sums 320 - 400 and 200 - 250 fall below zero, so both sides are clamped to 0, while the
    // origin still follows the left and top margins.
    EXPECT_EQ(view->frame(), (Rect{200, 150, 0, 0}));

    // Without a superview the view measures against nothing.
    auto alone = makeView({10, 20, 100, 50});
    Frame::setMargins(*alone, {8, 16, 8, 16});
    EXPECT_EQ(alone->frame(), (Rect{16, 8, 0, 0}));
}

TEST(ViewFrame, EdgeInsetsAreKeptPerViewAndWidenTheSize) {
    auto view = makeView({0, 0, 100, 50});
    EXPECT_EQ(Frame::edgeInsets(*view), EdgeInsets::zero());
    Frame::setEdgeInsets(*view, {1, 2, 3, 4});
    // The single setters replace one side of the stored insets; left 2 and bottom 3 must survive
    // from the call above.
    Frame::setTopEdgeInset(*view, 10);
    Frame::setRightEdgeInset(*view, 20);
    EXPECT_EQ(Frame::edgeInsets(*view), (EdgeInsets{10, 2, 3, 20}));
    EXPECT_EQ(Frame::leftEdgeInset(*view), 2);
    EXPECT_EQ(Frame::bottomEdgeInset(*view), 3);
    // Width is 100 + 2 + 20 = 122 and height is 50 + 10 + 3 = 63. The insets only widen this
    // computed size; the frame checked next keeps its own.
    EXPECT_EQ(Frame::sizeWithEdgeInsets(*view), (Size{122, 63}));
    EXPECT_EQ(view->frame(), (Rect{0, 0, 100, 50}));

    auto other = makeView({0, 0, 100, 50});
    EXPECT_EQ(Frame::edgeInsets(*other), EdgeInsets::zero());
}

TEST(ViewFrame, ANewViewNeverInheritsTheInsetsOfADeadOne) {
    // A view made apart from its control block frees its memory at once, and the next view
    // often takes the same address; whatever it takes, it starts at zero. Clearing out the dead
    // views' entries keeps those of the living.
    auto kept = makeView({0, 0, 10, 10});
    Frame::setEdgeInsets(*kept, {4, 3, 2, 1});
    for (int i = 0; i < 200; ++i) {
        std::shared_ptr<View> view(new View(Rect{0, 0, 10, 10}));
        // Read before anything is written for this view, so an entry left under a reused address
        // would show up as {1, 1, 1, 1}.
        EXPECT_EQ(Frame::edgeInsets(*view), EdgeInsets::zero()) << i;
        Frame::setEdgeInsets(*view, {1, 1, 1, 1});
    }
    EXPECT_EQ(Frame::edgeInsets(*kept), (EdgeInsets{4, 3, 2, 1}));
}

// The constant comes back unchanged, negative values included, while both views are shown and have
// a positive width and height. Hiding either one, or giving it a zero or negative side, turns the
// offset into 0.
TEST(ViewFrame, DynamicOffsetCollapsesForHiddenOrEmptyViews) {
    struct Case {
        const char* name;
        Rect viewFrame;
        bool viewHidden;
        Rect otherFrame;
        bool otherHidden;
        double constant;
        double expected;
    };
    const Rect shown{0, 0, 10, 10};
    const Case cases[] = {
        {"both shown", shown, false, shown, false, 8, 8},
        {"negative constant", shown, false, shown, false, -4, -4},
        {"view hidden", shown, true, shown, false, 8, 0},
        {"other hidden", shown, false, shown, true, 8, 0},
        {"view without height", {0, 0, 10, 0}, false, shown, false, 8, 0},
        {"view without width", {0, 0, 0, 10}, false, shown, false, 8, 0},
        {"other without height", shown, false, {0, 0, 10, 0}, false, 8, 0},
        {"other of negative width", shown, false, {0, 0, -10, 10}, false, 8, 0},
    };
    for (const auto& c : cases) {
        auto view = makeView(c.viewFrame);
        view->setHidden(c.viewHidden);
        auto other = makeView(c.otherFrame);
        other->setHidden(c.otherHidden);
        EXPECT_EQ(Frame::dynamicOffsetFromViewWithConstant(*view, *other, c.constant), c.expected)
            << c.name;
    }
}

TEST(ViewFrame, ConnectPlacesAfterTheNeighbourWithACollapsingGap) {
    auto upper = makeView({0, 10, 100, 40});
    auto lower = makeView({5, 0, 100, 30});
    // The new top is the neighbour's bottom plus the gap, 10 + 40 + 8 = 58; x and the size stay as
    // they were.
    Frame::connectTopToViewBottomWithOffset(*lower, *upper, 8);
    EXPECT_EQ(lower->frame(), (Rect{5, 58, 100, 30}));

    // A hidden neighbour still gives its edge, but no gap.
    upper->setHidden(true);
    Frame::connectTopToViewBottomWithOffset(*lower, *upper, 8);
    EXPECT_EQ(lower->frame(), (Rect{5, 50, 100, 30}));
    upper->setHidden(false);

    // An empty receiver closes the gap too.
    Frame::setHeight(*lower, 0);
    Frame::connectTopToViewBottomWithOffset(*lower, *upper, 8);
    EXPECT_EQ(lower->frame(), (Rect{5, 50, 100, 0}));
    // Gives the receiver its height back, since an empty one would collapse the inset gap tested
    // next.
    Frame::setHeight(*lower, 30);

    // Without an offset the gap is the receiver's top inset plus the neighbour's bottom inset.
    Frame::setTopEdgeInset(*lower, 4);
    Frame::setBottomEdgeInset(*upper, 6);
    // A left inset must not leak into a vertical connection: the gap stays 4 + 6 = 10, so y is 50
    // + 10 = 60 and x is still 5.
    Frame::setLeftEdgeInset(*lower, 100);
    Frame::connectTopToViewBottom(*lower, *upper);
    EXPECT_EQ(lower->frame(), (Rect{5, 60, 100, 30}));

    auto leading = makeView({10, 0, 50, 20});
    auto trailing = makeView({0, 7, 30, 20});
    Frame::connectLeftToViewRightWithOffset(*trailing, *leading, 12);
    EXPECT_EQ(trailing->frame(), (Rect{72, 7, 30, 20}));
    Frame::setLeftEdgeInset(*trailing, 3);
    Frame::setRightEdgeInset(*leading, 2);
    // The same cross-check for the other axis: only left 3 and right 2 count, so x is 60 + 5 = 65
    // and y is still 7.
    Frame::setTopEdgeInset(*trailing, 100);
    Frame::connectLeftToViewRight(*trailing, *leading);
    EXPECT_EQ(trailing->frame(), (Rect{65, 7, 30, 20}));
    // With no width the neighbour's right edge falls back to its x of 10, and the inset gap
    // collapses too, so the receiver lands exactly there.
    Frame::setWidth(*leading, 0);
    Frame::connectLeftToViewRight(*trailing, *leading);
    EXPECT_EQ(trailing->frame(), (Rect{10, 7, 30, 20}));
}

TEST(ViewFrame, SizeToFitSizeNeverGrowsBeyondTheSizeOrTheNeed) {
    struct Case {
        Size wanted;
        Size given;
        Size expected;
    };
    // Each side is capped on its own: a wish for 150 by 20 within 100 by 100 gives 100 by 20,
    // leaving the height alone.
    const Case cases[] = {
        {{50, 20}, {100, 100}, {50, 20}},
        {{150, 20}, {100, 100}, {100, 20}},
        {{50, 200}, {100, 100}, {50, 100}},
        {{100, 100}, {100, 100}, {100, 100}},
    };
    for (const auto& c : cases) {
        auto view = std::make_shared<FixedSizeView>(c.wanted);
        // The origin (7, 9) has to survive the call, while the 1 by 1 size matches no expected
        // result and so has to be replaced.
        view->setFrame({7, 9, 1, 1});
        Frame::sizeToFitSize(*view, c.given);
        EXPECT_EQ(view->offered, c.given);
        EXPECT_EQ(view->frame(), (Rect{{7, 9}, c.expected}));
    }
}

/*
 * Checks where a popover places itself for a given point, which way its pointer faces, what
 * outline it draws and which touches it lets through. The tests build a popover with the fixture's
 * helper, show it in the container of a fresh window and compare its frame with sums done by hand.
 * With 100 x 40 content the frame is 150 x 100: 25 points of padding on each side and 10 more for
 * the pointer. The frame tests mostly lean on one rule, that the pointer's tip lies on the
 * requested point however the bubble had to move.
 */
#include "Kit/JDWPopoverView/JDWPopoverView.h"
#include "Kit/JDWPopoverView/JDWPopoverViewDelegate.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/ShapeLayer.h"
#include "Platform/UI/TouchSynthesizer.h"
#include "tests/Kit/KitFixtures.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using platform::BezierPath;
using platform::Point;
using platform::Rect;
using Side = JDWPopoverView::TriangleSide;

namespace {

class PopoverTest : public testing::Test {
protected:
    // Size and content are set before the popover is shown, because showing it works out the frame
    // from them.
    std::shared_ptr<JDWPopoverView> popover(platform::Size content = {100, 40}) {
        auto view = std::make_shared<JDWPopoverView>();
        view->preferedContentSize = content;
        view->setContentView(std::make_shared<platform::View>());
        return view;
    }
    // The tip of the pointer, in the container.
    static Point tip(const JDWPopoverView& view) {
        const Rect t = view.triangleRect();
        // The tip is the middle of the triangle's outer edge, the one facing away from the bubble.
        // Side None would fall into the last branch, so this helper is meant for popovers with a
        // pointer.
        const Point local = view.triangleSide() == Side::Bottom ? Point{t.midX(), t.maxY()}
                            : view.triangleSide() == Side::Top  ? Point{t.midX(), t.minY()}
                            : view.triangleSide() == Side::Left ? Point{t.minX(), t.midY()}
                                                                : Point{t.maxX(), t.midY()};
        // The triangle is given in the popover's own coordinates. Adding the frame's origin gives
        // the container's, which holds because the popover is a direct subview of it.
        return local + view.frame().origin;
    }

    kittest::ScreenWindow screen;
};

} // namespace

TEST_F(PopoverTest, ShownFromAPointItSitsAboveItWithThePointerOnThePoint) {
    auto view = popover();
    view->showFromPointInContainer({187, 400}, screen.root);
    EXPECT_EQ(view->superview(), screen.root);
    // The tip sits 5 points in from the left and 5 up from the bottom of the frame: 187 - 5 = 182
    // across, and 400 - 95 = 305 down.
    EXPECT_EQ(view->frame(), (Rect{182, 305, 150, 100}));
    EXPECT_EQ(view->triangleSide(), Side::Bottom);
    EXPECT_EQ(tip(*view), (Point{187, 400}));
    view->layoutIfNeeded();
    EXPECT_EQ(view->contentView()->frame(), (Rect{25, 25, 100, 40}));
    // The pointer's left base is held on the bubble's edge, so that corner is square: the
    // outline's last arc before the bottom-left is one of radius 0.
    const BezierPath outline =
        *std::static_pointer_cast<platform::ShapeLayer>(view->layer())->path();
    EXPECT_EQ(outline, view->calculatePopoverPath());
    // The bubble's bottom-left corner is at (5, 85) and this point is half a point inside it both
    // ways. A corner rounded by 2 points or more would leave it out.
    EXPECT_TRUE(outline.containsPoint({5.5, 84.5}));
    EXPECT_EQ(view->layer()->shadowPath(), outline);
    EXPECT_EQ(view->backgroundColor(), platform::Color::clearColor());

    view->setPreferedTriangleOffset(0.5);
    // Showing the same popover again places it afresh. An offset of 0.5 puts the pointer in the
    // middle, so the 150 points spread evenly around 187.
    view->showFromPointInContainer({187, 400}, screen.root);
    EXPECT_EQ(view->frame().midX(), 187);
    EXPECT_EQ(tip(*view), (Point{187, 400}));
}

TEST_F(PopoverTest, PlacementFitsTheUsableAreaByMovingFlippingAndShrinking) {
    struct Case {
        const char* name;
        Point at;
        platform::Size content;
        Side side;
        Rect frame;
    } cases[] = {
        {"no room above: below the point",
         {187, 60},
         {100, 40},
         Side::Top,
         {182, 60 - 5, 150, 100}},
        {"near the left edge: at the margin",
         {12, 400},
         {100, 40},
         Side::Bottom,
         {10, 305, 150, 100}},
        {"near the right edge: at the margin",
         {370, 400},
         {100, 40},
         Side::Bottom,
         {215, 305, 150, 100}},
        {"wider than the area: as wide as it",
         {187, 400},
         {600, 40},
         Side::Bottom,
         {10, 305, 355, 100}},
    };
    // The usable area keeps 10 points free at the sides, so it runs from 10 to 365. For the point
    // at x = 12 the frame would start at 12 - 5 = 7 and is pushed to 10; for 370 it would start at
    // 365 and is pulled back to 365 - 150 = 215. Content 600 wide is cut down until the frame is
    // 355.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto view = popover(c.content);
        view->showFromPointInContainer(c.at, screen.root);
        EXPECT_EQ(view->triangleSide(), c.side);
        EXPECT_EQ(view->frame(), c.frame);
        // The tip must stay on the point although the frame was moved, so the pointer shifts
        // against the bubble. The tolerance allows for rounding in that shift.
        EXPECT_NEAR(tip(*view).x, c.at.x, 1e-9);
        EXPECT_NEAR(tip(*view).y, c.at.y, 1e-9);
        // The window is shared by the cases, so each popover is taken out before the next is
        // shown.
        view->removeFromSuperview();
    }
}

TEST_F(PopoverTest, WithoutAPointerItCentresOnThePointInsideTheArea) {
    auto view = popover();
    view->setPreferedTriangleSide(Side::None);
    view->showFromPointInContainer({40, 300}, screen.root);
    // Without a pointer the height is 40 + 50 = 90, centred on y = 300. Centring on x = 40 would
    // start the frame at -35, so the margin of 10 wins.
    EXPECT_EQ(view->frame(), (Rect{10, 300 - 45, 150, 90}));

    auto plain = popover();
    plain->setTriangleType(2);
    plain->showFromPointInContainer({187, 400}, screen.root);
    plain->layoutIfNeeded();
    const BezierPath outline = plain->calculatePopoverPath();
    // The body ends at y = 85 and a pointer would reach on to 95, so no point below 85 means that
    // type 2 draws no pointer.
    for (const auto& element : outline.elements()) {
        for (const Point& point : element.points)
            EXPECT_LE(point.y, 85 + 1e-9);
    }
}

TEST_F(PopoverTest, AnAnchorViewGivesThePointAndARoundedPointerStillReachesIt) {
    auto anchor = std::make_shared<platform::View>(Rect{150, 500, 80, 40});
    screen.root->addSubview(anchor);
    auto view = popover();
    view->setTriangleType(1);
    view->showFromViewInContainer(anchor, screen.root);
    // The point taken from the anchor is the middle of its top edge: 150 + 80 / 2 = 190, at y =
    // 500.
    EXPECT_EQ(view->point(), (Point{190, 500}));
    EXPECT_EQ(tip(*view), (Point{190, 500}));
    view->layoutIfNeeded();
    const auto outline = view->calculatePopoverPath();
    // Rounding the tip must not shorten it: the outline still reaches 95, the same depth as the
    // sharp pointer's tip.
    EXPECT_NEAR(outline.bounds().maxY(), 95, 1e-6);
}

TEST_F(PopoverTest, PlacementEndsEvenWhereNothingFits) {
    auto cramped = std::make_shared<platform::View>(Rect{0, 0, 60, 50});
    screen.root->addSubview(cramped);
    // Each preferred side, and none, starts the search for a place differently. The container is
    // 60 x 50, the content 300 x 300 and the point far below both, so the test passes only if
    // every search comes to an end.
    for (Side side : {Side::Top, Side::Bottom, Side::Left, Side::Right, Side::None}) {
        auto view = popover({300, 300});
        view->setPreferedTriangleSide(side);
        view->showFromPointInContainer({30, 900}, cramped);
        // Two margins of 10 leave 40 points of width, less than the 50 of padding, so the
        // content's size has to stop at zero instead of turning negative.
        EXPECT_GE(view->contentSize().width, 0);
        EXPECT_GE(view->contentSize().height, 0);
        EXPECT_GE(view->frame().minX(), 10);
        view->removeFromSuperview();
    }
}

namespace {

// Keeps the points in the order they are reported, so a test can count the touches the popover
// heard.
class TouchLog : public JDWPopoverViewDelegate {
public:
    void popoverViewTouchedAtPoint(JDWPopoverView&, Point point) override {
        points.push_back(point);
    }
    std::vector<Point> points;
};

} // namespace

TEST_F(PopoverTest, TouchesOnTheBodyPassThroughAndTheContentStaysLive) {
    int below = 0;
    int inside = 0;
    // The button covers y from 300 to 420 over the full width, and so lies beneath the popover,
    // whose frame starts at (182, 335) for the point used below.
    auto under =
        std::make_shared<platform::Button>(platform::Button::Type::Custom, Rect{0, 300, 375, 120});
    under->addTarget(
        nullptr, "below", [&below](const auto&) { ++below; },
        platform::ControlEvents::TouchUpInside);
    screen.root->addSubview(under);
    auto view = popover();
    auto button = std::make_shared<platform::Button>(platform::Button::Type::Custom);
    button->addTarget(
        nullptr, "inside", [&inside](const auto&) { ++inside; },
        platform::ControlEvents::TouchUpInside);
    view->setContentView(button);
    auto log = std::make_shared<TouchLog>();
    view->setDelegate(log);
    view->showFromPointInContainer({187, 430}, screen.root);
    // Frames have to be settled before touches are aimed at them, above all the inner button's,
    // which comes from the popover's layout.
    screen.window->layoutIfNeeded();

    platform::TouchSynthesizer finger;
    // On the bubble, outside the content: the button below takes it.
    EXPECT_TRUE(finger.tapAtPoint({view->frame().minX() + 10, view->frame().minY() + 10}));
    // The tap lands at (192, 345), inside the frame but before the content, which starts 25 points
    // in.
    EXPECT_EQ(below, 1);
    EXPECT_TRUE(finger.tapAtPoint(platform::TouchSynthesizer::screenPointOfViewCenter(button)));
    EXPECT_EQ(inside, 1);
    // Still one: a tap the content takes must not reach the button beneath as well.
    EXPECT_EQ(below, 1);
    // Anywhere else in the container: the delegate hears it too.
    EXPECT_TRUE(finger.tapAtPoint({20, 100}));
    EXPECT_GE(log->points.size(), 3u);
}

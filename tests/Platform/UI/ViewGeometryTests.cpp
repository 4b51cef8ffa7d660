/*
 * Checks the geometry of views and windows: how frame, bounds, centre and transform depend on each
 * other, how points and rects convert between views, and how hit testing picks a view. Most cases
 * build a small tree, change one property and compare the result with hand-computed numbers.
 * Nothing here turns the run loop, so each change must be readable straight after the call that
 * made it.
 */
#include "Platform/UI/View.h"
#include "Platform/UI/Window.h"

#include <gtest/gtest.h>

#include <memory>
#include <numbers>

using platform::AffineTransform;
using platform::Point;
using platform::Rect;
using platform::Size;
using platform::View;
using platform::Window;

namespace {

// Sine and cosine of pi / 2 are not exact in floating point, so rotated results are compared
// within 1e-9 where the other tests use ==.
void expectNear(Point actual, Point expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-9);
    EXPECT_NEAR(actual.y, expected.y, 1e-9);
}

// root (0,0,300,300) > outer (10,20,100,100) > inner (5,5,50,50)
struct Nested {
    std::shared_ptr<View> root = std::make_shared<View>(Rect{0, 0, 300, 300});
    std::shared_ptr<View> outer = std::make_shared<View>(Rect{10, 20, 100, 100});
    std::shared_ptr<View> inner = std::make_shared<View>(Rect{5, 5, 50, 50});
    Nested() {
        root->addSubview(outer);
        outer->addSubview(inner);
    }
};

} // namespace

TEST(ViewGeometry, FrameBoundsAndCenterStayConsistent) {
    auto view = std::make_shared<View>(Rect{10, 20, 100, 50});
    EXPECT_EQ(view->center(), (Point{60, 45}));
    EXPECT_EQ(view->bounds(), (Rect{0, 0, 100, 50}));
    // The size stays, so the frame follows from the centre: 0 - 100 / 2 = -50 and 0 - 50 / 2 =
    // -25.
    view->setCenter({0, 0});
    EXPECT_EQ(view->frame(), (Rect{-50, -25, 100, 50}));
    // New bounds resize around the centre, giving 0 - 20 / 2 = -10. The bounds origin (5, 5) does
    // not show in the frame.
    view->setBounds({5, 5, 20, 10});
    EXPECT_EQ(view->frame(), (Rect{-10, -5, 20, 10}));
    // A scale grows the frame around the centre; the bounds keep their size.
    view->setTransform(AffineTransform::makeScale(2, 2));
    EXPECT_EQ(view->frame(), (Rect{-20, -10, 40, 20}));
    EXPECT_EQ(view->bounds().size, (Size{20, 10}));
}

TEST(ViewGeometry, ConvertsPointsThroughNestedViewsAndBoundsOrigins) {
    Nested n;
    // Each step up adds a frame origin: (1, 1) + (5, 5) + (10, 20) = (16, 26).
    EXPECT_EQ(n.inner->convertPointToView({1, 1}, n.root), (Point{16, 26}));
    EXPECT_EQ(n.root->convertPointToView({16, 26}, n.inner), (Point{1, 1}));
    EXPECT_EQ(n.inner->convertPointFromView({16, 26}, n.root), (Point{1, 1}));
    // Scrolling the outer view (its bounds origin) moves what it holds.
    n.outer->setBounds({0, 10, 100, 100});
    // In outer the point is (6, 6); taking off the bounds origin gives (6, -4), and adding (10,
    // 20) gives (16, 16).
    EXPECT_EQ(n.inner->convertPointToView({1, 1}, n.root), (Point{16, 16}));
    // Siblings and cousins convert through their common ancestor.
    auto other = std::make_shared<View>(Rect{200, 200, 10, 10});
    n.root->addSubview(other);
    // With the scroll still in effect inner's origin is (15, 15) in root, and 15 - 200 = -185.
    EXPECT_EQ(n.inner->convertPointToView({0, 0}, other), (Point{-185, -185}));
    // No target: the topmost superview.
    EXPECT_EQ(n.inner->convertPointToView({0, 0}, nullptr), (Point{15, 15}));
}

TEST(ViewGeometry, ConvertsThroughScaledAndRotatedViews) {
    Nested n;
    n.outer->setTransform(AffineTransform::makeScale(2, 2));
    // Scaling pivots on the centre (60, 70), so the origin is 60 - 100 = -40 and 70 - 100 = -30.
    EXPECT_EQ(n.outer->frame(), (Rect{-40, -30, 200, 200}));
    EXPECT_EQ(n.outer->convertPointToView({0, 0}, n.root), (Point{-40, -30}));
    EXPECT_EQ(n.inner->convertPointToView({0, 0}, n.root), (Point{-30, -20}));

    n.outer->setTransform(AffineTransform::makeRotation(std::numbers::pi / 2));
    // (100, 50) lies (50, 0) from outer's centre; a quarter turn makes that (0, 50), which lands
    // on (60, 120).
    expectNear(n.outer->convertPointToView({100, 50}, n.root), {60, 120});
    expectNear(n.root->convertPointToView({60, 120}, n.outer), {100, 50});
    // A rect converts to the box around its turned corners: offsets -45 to 5 from the centre
    // become x 55 to 105 and y 25 to 75.
    const Rect box = n.inner->convertRectToView(n.inner->bounds(), n.root);
    EXPECT_NEAR(box.origin.x, 55, 1e-9);
    EXPECT_NEAR(box.origin.y, 25, 1e-9);
    EXPECT_NEAR(box.size.width, 50, 1e-9);
    EXPECT_NEAR(box.size.height, 50, 1e-9);
    // A collapsed view cannot be converted into.
    n.outer->setTransform(AffineTransform::makeScale(0, 0));
    EXPECT_FALSE(n.inner->bounds().contains(n.inner->convertPointFromView({60, 70}, n.root)));
}

TEST(ViewGeometry, ConvertsBetweenWindowsThroughScreenCoordinates) {
    auto left = std::make_shared<Window>(Rect{0, 0, 100, 100});
    auto right = std::make_shared<Window>(Rect{100, 0, 100, 100});
    auto a = std::make_shared<View>(Rect{10, 10, 10, 10});
    auto b = std::make_shared<View>(Rect{20, 20, 10, 10});
    left->addSubview(a);
    right->addSubview(b);
    // Through the screen: (10, 10) there is (-90, 10) in the right window, and less b's origin
    // (20, 20) that is (-110, -10).
    EXPECT_EQ(a->convertPointToView({0, 0}, b), (Point{-110, -10}));
    // No target inside a window means the window.
    EXPECT_EQ(b->convertPointToView({0, 0}, nullptr), (Point{20, 20}));
    EXPECT_EQ(b->convertRectToView({1, 1, 2, 2}, nullptr), (Rect{21, 21, 2, 2}));
}

TEST(ViewHitTest, FindsTheFrontmostVisibleInteractiveView) {
    auto root = std::make_shared<View>(Rect{0, 0, 100, 100});
    auto back = std::make_shared<View>(Rect{0, 0, 100, 100});
    auto front = std::make_shared<View>(Rect{0, 0, 50, 50});
    auto child = std::make_shared<View>(Rect{40, 40, 40, 40});
    root->addSubview(back);
    root->addSubview(front);
    front->addSubview(child);

    EXPECT_EQ(root->hitTest({10, 10}), front);
    // The child spans 40 to 80 but front ends at 50, so (45, 45) reaches the child and (60, 60)
    // falls through to back.
    EXPECT_EQ(root->hitTest({45, 45}), child);
    // Outside its superview's bounds a subview is not reached, even where it extends.
    EXPECT_EQ(root->hitTest({60, 60}), back);
    EXPECT_EQ(root->hitTest({150, 10}), nullptr);

    struct Case {
        const char* name;
        void (*apply)(View&);
        void (*undo)(View&);
    };
    const Case cases[] = {
        {"hidden", [](View& v) { v.setHidden(true); }, [](View& v) { v.setHidden(false); }},
        {"alpha", [](View& v) { v.setAlpha(0.009); }, [](View& v) { v.setAlpha(1); }},
        {"no interaction", [](View& v) { v.setUserInteractionEnabled(false); },
         [](View& v) { v.setUserInteractionEnabled(true); }},
    };
    // Each setting takes front out together with its child, and undoing it keeps the cases
    // independent.
    for (const Case& c : cases) {
        c.apply(*front);
        EXPECT_EQ(root->hitTest({45, 45}), back) << c.name;
        c.undo(*front);
    }
    // The alpha limit is inclusive: 0.01 still takes hits, while 0.009 above did not.
    front->setAlpha(0.01);
    EXPECT_EQ(root->hitTest({45, 45}), child);
}

TEST(ViewHitTest, FollowsTransforms) {
    auto root = std::make_shared<View>(Rect{0, 0, 200, 200});
    auto box = std::make_shared<View>(Rect{50, 50, 20, 20});
    root->addSubview(box);
    // The box starts at x 50, so 45 misses it; doubled around its centre (60, 60) it spans 40 to
    // 80 and is hit.
    EXPECT_EQ(root->hitTest({45, 60}), root);
    box->setTransform(AffineTransform::makeScale(2, 2));
    EXPECT_EQ(root->hitTest({45, 60}), box);
}

/*
 * Checks rectangle arithmetic and affine transforms as pure values, with no views involved. Most
 * results are compared exactly; where trigonometry brings rounding, a small tolerance is used
 * instead.
 */
#include "Platform/UI/AffineTransform.h"
#include "Platform/UI/Rect.h"

#include <gtest/gtest.h>

#include <numbers>

using platform::AffineTransform;
using platform::EdgeInsets;
using platform::Point;
using platform::Rect;
using platform::Size;

namespace {

// Compares origin and size as stored, without standardising them, so two descriptions of the same
// area with opposite signs would differ.
void expectNear(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.origin.x, expected.origin.x, 1e-9);
    EXPECT_NEAR(actual.origin.y, expected.origin.y, 1e-9);
    EXPECT_NEAR(actual.size.width, expected.size.width, 1e-9);
    EXPECT_NEAR(actual.size.height, expected.size.height, 1e-9);
}

} // namespace

TEST(Rect, NegativeSizesAreStandardisedForEdgesAndSetOperations) {
    // The negative size runs back from the origin: x spans 6 to 10 and y spans 4 to 10. Cutting
    // that with 0 to 8 leaves 2 by 4 at (6, 4).
    const Rect r{10, 10, -4, -6};
    EXPECT_EQ(r.minX(), 6);
    EXPECT_EQ(r.maxX(), 10);
    EXPECT_EQ(r.minY(), 4);
    EXPECT_EQ(r.maxY(), 10);
    EXPECT_EQ(r.standardized(), (Rect{6, 4, 4, 6}));
    EXPECT_EQ(r.intersection({0, 0, 8, 8}), (Rect{6, 4, 2, 4}));
}

TEST(Rect, ContainsIsHalfOpen) {
    const Rect r{0, 0, 10, 10};
    struct Case {
        Point p;
        bool inside;
    };
    // The minimum edges belong to the rectangle and the maximum edges do not, so adjacent
    // rectangles never both claim a point.
    for (const Case& c : {Case{{0, 0}, true}, Case{{9.999, 9.999}, true}, Case{{10, 5}, false},
                          Case{{5, 10}, false}, Case{{-0.001, 5}, false}}) {
        EXPECT_EQ(r.contains(c.p), c.inside) << c.p.x << "," << c.p.y;
    }
    // For rectangles the far edges may coincide, although the corner point (10, 10) itself is not
    // contained. The next one reaches x 11 and fails.
    EXPECT_TRUE(r.contains(Rect{0, 0, 10, 10}));
    EXPECT_FALSE(r.contains(Rect{1, 1, 10, 1}));
    EXPECT_FALSE(Rect::null().contains(Point{0, 0}));
}

TEST(Rect, IntersectionUnionAndNull) {
    const Rect a{0, 0, 10, 10};
    EXPECT_EQ(a.intersection({5, 5, 10, 10}), (Rect{5, 5, 5, 5}));
    // Touching edges share no area.
    EXPECT_TRUE(a.intersection({10, 0, 5, 5}).isNull());
    EXPECT_FALSE(a.intersects({10, 0, 5, 5}));
    EXPECT_TRUE(a.intersects({9, 9, 5, 5}));
    EXPECT_TRUE(a.intersection(Rect::null()).isNull());

    // The union spans x 0 to 25 and y -5 to 10.
    EXPECT_EQ(a.unionWith({20, -5, 5, 5}), (Rect{0, -5, 25, 15}));
    // The null rectangle is neutral in a union, on either side.
    EXPECT_EQ(Rect::null().unionWith(a), a);
    EXPECT_EQ(a.unionWith(Rect::null()), a);

    // Null and empty differ: a zero rectangle is empty but still has a position, while null is
    // both.
    EXPECT_FALSE(Rect::zero().isNull());
    EXPECT_TRUE(Rect::zero().isEmpty());
    EXPECT_TRUE(Rect::null().isEmpty());
}

TEST(Rect, InsetsAndIntegral) {
    const Rect r{0, 0, 100, 50};
    EXPECT_EQ(r.insetBy(10, 5), (Rect{10, 5, 80, 40}));
    // Taking 60 from both sides of a width of 100 leaves less than nothing, which this overload
    // reports as null.
    EXPECT_TRUE(r.insetBy(60, 0).isNull());
    EXPECT_EQ(r.insetBy(-5, -5), (Rect{-5, -5, 110, 60}));
    // Edge insets are plain arithmetic: a negative result stays negative.
    EXPECT_EQ(r.insetBy(EdgeInsets{5, 10, 15, 20}), (Rect{10, 5, 70, 30}));
    // 100 - 60 - 60 = -20, where the two-number overload above would give null.
    EXPECT_EQ(r.insetBy(EdgeInsets{0, 60, 0, 60}).size.width, -20);

    // The minimum edges round down and the maximum edges round up: x 0.5 to 10.6 becomes 0 to 11,
    // and y 1.2 to 3.5 becomes 1 to 4.
    EXPECT_EQ((Rect{0.5, 1.2, 10.1, 2.3}).integral(), (Rect{0, 1, 11, 3}));
    EXPECT_EQ((Rect{-0.5, -0.5, 1, 1}).integral(), (Rect{-1, -1, 2, 2}));
    EXPECT_TRUE(Rect::null().integral().isNull());
}

TEST(AffineTransform, ConcatAppliesTheFirstTransformFirst) {
    const auto scale = AffineTransform::makeScale(2, 3);
    const auto move = AffineTransform::makeTranslation(10, 20);
    // Scaling first gives (2, 3) and then (12, 23). Moving first gives (11, 21) and then (22, 63).
    EXPECT_EQ(AffineTransform::concat(scale, move).apply(Point{1, 1}), (Point{12, 23}));
    EXPECT_EQ(AffineTransform::concat(move, scale).apply(Point{1, 1}), (Point{22, 63}));
    // The builder methods put the new step first.
    EXPECT_EQ(move.scaled(2, 3).apply(Point{1, 1}), (Point{12, 23}));
    EXPECT_EQ(scale.translated(10, 20).apply(Point{1, 1}), (Point{22, 63}));
}

TEST(AffineTransform, RotationSizesRectsAndInverse) {
    const auto quarter = AffineTransform::makeRotation(std::numbers::pi / 2);
    const Point p = quarter.apply(Point{1, 0});
    EXPECT_NEAR(p.x, 0, 1e-12);
    EXPECT_NEAR(p.y, 1, 1e-12);
    // A size has no position, so the translation is ignored and only the scale of 2 counts.
    const Size s = AffineTransform::makeTranslation(5, 5).scaled(2, 2).apply(Size{3, 4});
    EXPECT_EQ(s, (Size{6, 8}));
    // The corners land between x -10 and 0 and y 0 and 20, and the result is the box around them.
    expectNear(quarter.apply(Rect{0, 0, 20, 10}), Rect{-10, 0, 10, 20});

    const auto t = AffineTransform::makeRotation(0.3).scaled(2, 0.5).translated(4, -7);
    const auto inverse = t.inverted();
    // The inverse is optional and has to be checked before use. A scale of 0 on one axis collapses
    // the plane and has none.
    ASSERT_TRUE(inverse);
    const Point back = inverse->apply(t.apply(Point{3, 9}));
    EXPECT_NEAR(back.x, 3, 1e-9);
    EXPECT_NEAR(back.y, 9, 1e-9);
    EXPECT_FALSE(AffineTransform::makeScale(0, 1).inverted());
    EXPECT_TRUE(AffineTransform::identity().isIdentity());
}

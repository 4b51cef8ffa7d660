/*
 * Checks a mask layer that paints everything white except a rounded hole. The path is an outer
 * rectangle with a rounded one appended, and the even-odd rule leaves the overlap unfilled.
 */
#include "Classes/Presentation/Categories/CAShapeLayer+CornerRaduisMask.h"

#include "Platform/UI/BezierPath.h"
#include "Platform/UI/ShapeLayer.h"

#include <gtest/gtest.h>

using platform::BezierPath;
using platform::Color;
using platform::Point;
using platform::Rect;
using platform::ShapeLayer;

TEST(CornerRaduisMask, IsAWhiteEvenOddOverlayThatDoesNotAnimateItsFill) {
    const auto layer = CornerRaduisMask::cornerRaduisMaskLayer();
    EXPECT_EQ(layer->fillRule(), ShapeLayer::FillRule::EvenOdd);
    EXPECT_EQ(layer->fillColor(), Color::whiteColor());
    EXPECT_EQ(layer->backgroundColor(), Color::clearColor());
    // The key must be present with an empty value, which differs from a missing key. The count is
    // asserted first because at() throws when the key is absent.
    ASSERT_EQ(layer->actions().count("fillColor"), 1u);
    EXPECT_FALSE(layer->actions().at("fillColor").has_value());
}

TEST(CornerRaduisMask, CutsARoundedHoleInsideTheBleed) {
    const auto layer = CornerRaduisMask::cornerRaduisMaskLayer();
    CornerRaduisMask::setFrameWithCornerRaduisRoundInsets(*layer, {0, 0, 60, 60}, 30, {0, 0, 0, 0});
    // The frame grows by 2 at the left, top and right and by 4 at the bottom: 60 + 2 + 2 = 64
    // wide, 60 + 2 + 4 = 66 high.
    EXPECT_EQ(layer->frame(), (Rect{-2, -2, 64, 66}));
    BezierPath expected = BezierPath::pathWithRect({-2, -2, 64, 66});
    expected.appendPath(BezierPath::pathWithRoundedRect({2, 2, 60, 60}, 30));
    EXPECT_EQ(layer->path(), expected);

    // In the layer's coordinates: the circle's middle shows through, its corners are white.
    EXPECT_FALSE(layer->fillContainsPoint({32, 32}));
    // The circle has centre (32, 32) and radius 30. This corner is about 39.6 away, so it is
    // filled; (32, 60) is 28 away, so it is in the hole.
    EXPECT_TRUE(layer->fillContainsPoint({4, 4}));
    EXPECT_TRUE(layer->fillContainsPoint({60, 60}));
    EXPECT_FALSE(layer->fillContainsPoint({32, 60}));
}

TEST(CornerRaduisMask, RoundInsetsShrinkTheHole) {
    const auto layer = CornerRaduisMask::cornerRaduisMaskLayer();
    CornerRaduisMask::setFrameWithCornerRaduisRoundInsets(*layer, {-16, -8, 200, 80}, 4,
                                                          {8, 16, 12, 24});
    EXPECT_EQ(layer->frame(), (Rect{-18, -10, 204, 86}));
    BezierPath expected = BezierPath::pathWithRect({-18, -10, 204, 86});
    // Insets run top, left, bottom, right. The hole starts at 2 + 16 = 18 and 2 + 8 = 10, and
    // measures 200 - 16 - 24 = 160 by 80 - 8 - 12 = 60.
    expected.appendPath(BezierPath::pathWithRoundedRect({18, 10, 160, 60}, 4));
    EXPECT_EQ(layer->path(), expected);
}

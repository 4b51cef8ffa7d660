/*
 * Checks the geometry of paths, what a shape layer fills, the order of sublayers, the life of
 * layer animations and the conversion of colours. Geometry is compared with numbers worked out by
 * hand, within a tolerance where curves are involved. The animation tests add an animation, run
 * the main run loop once and look at what was reported, what is still attached and what is
 * presented. That loop is shared by the whole process, so a callback may outlive the test that
 * queued it.
 */
#include "Platform/Foundation/RunLoop.h"
#include "Platform/UI/BezierPath.h"
#include "Platform/UI/Color.h"
#include "Platform/UI/Layer.h"
#include "Platform/UI/ShapeLayer.h"

#include <gtest/gtest.h>

#include <memory>
#include <numbers>
#include <vector>

using platform::BezierPath;
using platform::Color;
using platform::Layer;
using platform::LayerAnimation;
using platform::MediaTimingFunction;
using platform::Point;
using platform::Rect;
using platform::RunLoop;
using platform::ShapeLayer;

namespace {

// Compares each component within a tolerance. The arcs below pass a wider one, 1e-3, than the
// default.
void expectBoundsNear(const Rect& actual, const Rect& expected, double tolerance = 1e-6) {
    EXPECT_NEAR(actual.origin.x, expected.origin.x, tolerance);
    EXPECT_NEAR(actual.origin.y, expected.origin.y, tolerance);
    EXPECT_NEAR(actual.size.width, expected.size.width, tolerance);
    EXPECT_NEAR(actual.size.height, expected.size.height, tolerance);
}

} // namespace

TEST(BezierPath, BoundsFollowTheCurveNotItsControlPoints) {
    expectBoundsNear(BezierPath::pathWithOvalInRect({10, 20, 40, 30}).bounds(), {10, 20, 40, 30});
    expectBoundsNear(BezierPath::pathWithRoundedRect({0, 0, 100, 50}, 10).bounds(),
                     {0, 0, 100, 50});
    // A full circle from 0 to 2 pi, either way round.
    for (bool clockwise : {true, false}) {
        const auto circle =
            BezierPath::pathWithArcCenter({50, 50}, 10, 0, 2 * std::numbers::pi, clockwise);
        expectBoundsNear(circle.bounds(), {40, 40, 20, 20}, 1e-3);
    }
    // A quarter from 12 o'clock clockwise on screen ends at 3 o'clock.
    const auto quarter = BezierPath::pathWithArcCenter({0, 0}, 10, -std::numbers::pi / 2, 0, true);
    // The current point is optional, so it is asserted before it is dereferenced.
    ASSERT_TRUE(quarter.currentPoint());
    EXPECT_NEAR(quarter.currentPoint()->x, 10, 1e-9);
    EXPECT_NEAR(quarter.currentPoint()->y, 0, 1e-9);
    // With y growing downwards the arc runs from (0, -10) to (10, 0), so its box starts at y =
    // -10.
    expectBoundsNear(quarter.bounds(), {0, -10, 10, 10}, 1e-3);
    EXPECT_EQ(BezierPath().bounds(), Rect::zero());

    BezierPath curve;
    curve.moveToPoint({0, 0});
    // The end point comes first, then the control point. Halfway along, y is 2 * 0.5 * 0.5 * 10 =
    // 5, so the box is 5 high although the control point lies at 10.
    curve.addQuadCurveToPoint({10, 0}, {5, 10});
    expectBoundsNear(curve.bounds(), {0, 0, 10, 5});
}

TEST(BezierPath, FillRulesDecideWhatIsInside) {
    BezierPath ring = BezierPath::pathWithRect({0, 0, 100, 100});
    ring.appendPath(BezierPath::pathWithOvalInRect({25, 25, 50, 50}));
    // The point (26, 26) lies in the oval's box but not in the oval: it is about 33.9 from the
    // centre (50, 50), and the radius is 25. So both rules fill it.
    struct Case {
        Point point;
        bool nonZero;
        bool evenOdd;
    };
    // The oval runs the same way round as the rectangle, so non-zero fills the hole too.
    for (const Case& c : {Case{{10, 10}, true, true}, Case{{50, 50}, true, false},
                          Case{{150, 50}, false, false}, Case{{26, 26}, true, true}}) {
        ring.setUsesEvenOddFillRule(false);
        EXPECT_EQ(ring.containsPoint(c.point), c.nonZero) << c.point.x << "," << c.point.y;
        ring.setUsesEvenOddFillRule(true);
        EXPECT_EQ(ring.containsPoint(c.point), c.evenOdd) << c.point.x << "," << c.point.y;
    }
    const auto rounded = BezierPath::pathWithRoundedRect({0, 0, 100, 100}, 20);
    // The corner's circle has its centre at (20, 20) and radius 20. (1, 1) is about 26.9 away and
    // outside; (20, 1) is 19 away and inside.
    EXPECT_FALSE(rounded.containsPoint({1, 1}));
    EXPECT_TRUE(rounded.containsPoint({20, 1}));
}

TEST(ShapeLayer, CornerMaskPaintsAroundARoundedHole) {
    // The overlay that makes a square picture look round: a rectangle with a rounded hole.
    auto mask = std::make_shared<ShapeLayer>();
    mask->setFillRule(ShapeLayer::FillRule::EvenOdd);
    mask->setFillColor(Color::whiteColor());
    mask->setBackgroundColor(Color::clearColor());
    // The path below is in the layer's own coordinates and starts at (0, 0), whatever the origin
    // of this frame.
    mask->setFrame({-2, -2, 44, 46});
    BezierPath path = BezierPath::pathWithRect({0, 0, 44, 46});
    path.appendPath(BezierPath::pathWithRoundedRect({2, 2, 40, 40}, 20));
    mask->setPath(path);
    // The hole is a circle of radius 20 around (22, 22). (3, 3) is in its square but about 26.9
    // from the centre, so it is painted; (22, 44) lies below the hole, which ends at y = 42.
    EXPECT_TRUE(mask->fillContainsPoint({3, 3}));
    EXPECT_FALSE(mask->fillContainsPoint({22, 22}));
    EXPECT_TRUE(mask->fillContainsPoint({22, 44}));
    // Without a fill colour no point counts as filled, even one the path contains.
    mask->setFillColor(std::nullopt);
    EXPECT_FALSE(mask->fillContainsPoint({3, 3}));
}

TEST(Layer, KeepsSublayersInOrder) {
    auto root = std::make_shared<Layer>();
    auto a = std::make_shared<Layer>();
    auto b = std::make_shared<Layer>();
    auto c = std::make_shared<Layer>();
    root->addSublayer(a);
    root->addSublayer(b);
    root->insertSublayerBelow(c, b);
    EXPECT_EQ(root->sublayers(), (std::vector<std::shared_ptr<Layer>>{a, c, b}));
    // The layer a is already a sublayer, so inserting it again moves it and does not list it
    // twice.
    root->insertSublayerAbove(a, b);
    EXPECT_EQ(root->sublayers(), (std::vector<std::shared_ptr<Layer>>{c, b, a}));
    c->removeFromSuperlayer();
    EXPECT_EQ(c->superlayer(), nullptr);
    EXPECT_EQ(a->superlayer(), root);
    EXPECT_EQ(root->sublayers().size(), 2u);
}

TEST(Layer, AnimationsAreRecordedAndCompleteOnTheNextTurn) {
    auto layer = std::make_shared<ShapeLayer>();
    std::vector<bool> stops;
    LayerAnimation draw;
    draw.keyPath = "strokeEnd";
    draw.fromValue = 0;
    draw.toValue = 1;
    draw.duration = 0.5;
    draw.timingFunction = MediaTimingFunction::withControlPoints(0.25, 0.1, 0.25, 1.0);
    draw.didStop = [&](bool finished) { stops.push_back(finished); };
    layer->addAnimation(draw, "checkmarkAnimation");
    // Adding the animation does not call didStop itself, yet the finished animation can no longer
    // be found by its key. The callback comes with the next turn, without waiting out the 0.5
    // seconds.
    EXPECT_TRUE(stops.empty());
    EXPECT_EQ(layer->animationForKey("checkmarkAnimation"), nullptr);
    RunLoop::main().runPending();
    EXPECT_EQ(stops, (std::vector<bool>{true}));

    LayerAnimation spin;
    spin.keyPath = "transform.rotation.z";
    // An animation that repeats forever does not finish by itself: it stays under its key until
    // removed and then reports false.
    spin.repeatCount = LayerAnimation::kRepeatForever;
    spin.didStop = [&](bool finished) { stops.push_back(finished); };
    layer->addAnimation(spin, "rotation");
    ASSERT_NE(layer->animationForKey("rotation"), nullptr);
    layer->removeAllAnimations();
    RunLoop::main().runPending();
    EXPECT_EQ(stops, (std::vector<bool>{true, false}));

    // The record keeps both animations in the order they were added, though neither is attached
    // any more.
    ASSERT_EQ(layer->recordedAnimations().size(), 2u);
    EXPECT_EQ(layer->recordedAnimations()[0].first, "checkmarkAnimation");
    EXPECT_EQ(layer->recordedAnimations()[0].second.duration, 0.5);
    EXPECT_EQ(layer->recordedAnimations()[0].second.timingFunction.name, "custom");
    EXPECT_EQ(layer->recordedAnimations()[1].second.keyPath, "transform.rotation.z");
}

TEST(Color, BuildsFromComponentsAndHex) {
    EXPECT_EQ(Color::fromRGB(74, 144, 226),
              Color::fromFractions(74 / 255.0, 144 / 255.0, 226 / 255.0));
    EXPECT_EQ(Color::fromHex("#4A90E2"), Color::fromRGB(74, 144, 226));
    EXPECT_EQ(Color::fromHex("4a90e2"), Color::fromRGB(74, 144, 226));
    EXPECT_EQ(Color::fromHex("#fff"), Color::whiteColor());
    // A fourth pair of digits is the alpha: 80 in hex is 128.
    EXPECT_EQ(Color::fromHex("#00000080")->alpha, 128 / 255.0);
    // The bad inputs have a wrong number of digits, or six characters that are not hex digits.
    for (const char* bad : {"", "#", "#12345", "#GGGGGG", "#1234567"})
        EXPECT_FALSE(Color::fromHex(bad)) << bad;
    EXPECT_EQ(Color::fromWhite(250 / 255.0).hexString(), "#FAFAFA");
    // The alpha is written only when the colour is not opaque: 0.5 * 255 = 127.5 rounds to 128,
    // which is 80 in hex.
    EXPECT_EQ(Color::blackColor().withAlpha(0.5).hexString(), "#00000080");
    // Components are compared as fractions, not as bytes; 0.9999 * 255 is about 254.97 and would
    // round to the same byte as 1.
    EXPECT_NE(Color::fromWhite(1), Color::fromWhite(0.9999));
}

// A shrink held at its end value used to be dropped at once, and the button drew at full size.
TEST(Layer, AHeldAnimationPresentsItsEndValueUntilRemoved) {
    auto layer = std::make_shared<Layer>();
    layer->setBounds({0, 0, 56, 56});
    LayerAnimation shrink;
    shrink.keyPath = "transform.scale";
    shrink.toValue = 0.001;
    // Both settings matter for holding: the animation stays attached after it completes, and its
    // fill mode keeps the end value on show.
    shrink.removedOnCompletion = false;
    shrink.fillMode = platform::LayerFillMode::Forwards;
    // Shared, as the last run of the held animation may report after the test has ended.
    auto stopped = std::make_shared<bool>(false);
    shrink.didStop = [stopped](bool finished) { *stopped = finished; };
    layer->addAnimation(shrink, "transform.scale");
    RunLoop::main().runPending();
    EXPECT_TRUE(*stopped);
    EXPECT_EQ(layer->presentedValueForKeyPath("transform.scale"), 0.001);
    EXPECT_DOUBLE_EQ(layer->presentationTransform().a, 0.001);
    EXPECT_NE(layer->animationForKey("transform.scale"), nullptr);

    // The copy takes the forward fill mode along, so removal on completion alone decides that no
    // value is held. Using the same key, it also replaces the held shrink.
    LayerAnimation grow = shrink;
    grow.toValue = 1.0;
    grow.removedOnCompletion = true;
    grow.didStop = nullptr;
    layer->addAnimation(grow, "transform.scale");
    EXPECT_FALSE(layer->presentedValueForKeyPath("transform.scale"));
    EXPECT_TRUE(layer->presentationTransform().isIdentity());

    layer->addAnimation(shrink, "transform.scale");
    // The loop has not turned since the shrink was added again; removing it must drop the
    // presented value at once.
    layer->removeAnimationForKey("transform.scale");
    EXPECT_FALSE(layer->presentedValueForKeyPath("transform.scale"));
}

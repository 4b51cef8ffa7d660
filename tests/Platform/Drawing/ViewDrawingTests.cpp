/*
 * Draws small trees of views and layers over a white canvas and probes the resulting pixels. The
 * tests build a tree, render it at two pixels to the point, and read chosen spots: `at` takes
 * canvas points, while `rgbaAt` and the ink box work in pixels. Probes come in pairs where
 * possible, one where the feature must show and one where it would show if it were ignored or
 * misplaced. White therefore stands for "nothing drawn here", and red mostly for the content under
 * test.
 */
#include "Platform/Drawing/GraphicsContext.h"
#include "Platform/Drawing/ScreenRenderer.h"
#include "Platform/UI/BezierPath.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/ImageView.h"
#include "Platform/UI/Layer.h"
#include "Platform/UI/ShapeLayer.h"
#include "Platform/UI/View.h"
#include "tests/Platform/Drawing/PixelProbe.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <numbers>
#include <utility>

using drawtest::at;
using drawtest::kClear;
using drawtest::kRed;
using drawtest::kWhite;
using drawtest::near;
using drawtest::RGBA;
using platform::Color;
using platform::Rect;
using platform::ScreenRenderer;
using platform::View;

namespace {

// Without a colour the view paints nothing itself, so what shows in its area comes from its
// subviews, its layer or what lies behind.
std::shared_ptr<View> makeView(const Rect& frame, std::optional<Color> color = std::nullopt) {
    auto view = std::make_shared<View>(frame);
    view->setBackgroundColor(color);
    return view;
}

// A white 100 x 100 point canvas to put views on.
std::shared_ptr<View> canvas() {
    return makeView({0, 0, 100, 100}, Color::whiteColor());
}

} // namespace

TEST(ViewDrawing, FillsExactlyTheFrameOfAView) {
    auto root = canvas();
    root->addSubview(makeView({10, 20, 30, 40}, Color::fromFractions(1, 0, 0, 1)));
    const auto pixels = ScreenRenderer::renderView(root);
    ASSERT_EQ(pixels.width(), 200);
    ASSERT_EQ(pixels.height(), 200);
    // Device pixels 20..79 across and 40..119 down are red, their neighbours white.
    EXPECT_EQ(pixels.rgbaAt(20, 40), kRed);
    EXPECT_EQ(pixels.rgbaAt(79, 119), kRed);
    EXPECT_EQ(pixels.rgbaAt(19, 40), kWhite);
    EXPECT_EQ(pixels.rgbaAt(80, 40), kWhite);
    EXPECT_EQ(pixels.rgbaAt(20, 39), kWhite);
    EXPECT_EQ(pixels.rgbaAt(20, 120), kWhite);
    // The probes above look only around the edges; the ink box also catches stray pixels
    // elsewhere. Its maxima are the last inked pixels, hence 79 and not 80.
    const auto ink = drawtest::inkBox(pixels, kWhite);
    ASSERT_TRUE(ink);
    EXPECT_EQ(ink->minX, 20);
    EXPECT_EQ(ink->minY, 40);
    EXPECT_EQ(ink->maxX, 79);
    EXPECT_EQ(ink->maxY, 119);
}

TEST(ViewDrawing, SubviewsFollowBoundsOriginAndTransform) {
    auto root = canvas();
    auto scrolled = makeView({0, 0, 100, 100});
    scrolled->setBounds({0, 50, 100, 100}); // content scrolled up by 50
    scrolled->addSubview(makeView({0, 60, 10, 10}, Color::fromFractions(1, 0, 0, 1)));
    root->addSubview(scrolled);
    auto turned = makeView({60, 60, 20, 10}, Color::fromFractions(1, 0, 0, 1));
    turned->setTransform(platform::AffineTransform::makeRotation(std::numbers::pi / 2));
    root->addSubview(turned);
    const auto pixels = ScreenRenderer::renderView(root);
    // With the bounds starting at 50, the subview at 60 shows at 10 to 20, so 15 is red. At 65,
    // where it would lie unscrolled, the canvas stays white.
    EXPECT_EQ(at(pixels, 5, 15), kRed);
    EXPECT_EQ(at(pixels, 5, 65), kWhite);
    // Turned a quarter about its centre (70, 65): 10 wide and 20 high.
    EXPECT_EQ(at(pixels, 70, 57), kRed);
    // This point lies in the unturned frame, 60 to 80 across, but outside the turned one, 65 to
    // 75. The probe at y 57 is the reverse: above the unturned frame's top at 60.
    EXPECT_EQ(at(pixels, 62, 65), kWhite);
}

// A list gliding by fractions of a pixel shows its content moved by whole pixels, the nearest,
// so its picture moves unchanged; its own background and clip stay where its frame is.
TEST(ViewDrawing, ContentScrolledByAFractionOfAPixelLandsOnTheNearestPixel) {
    const auto drawnAt = [](double offset) {
        auto root = canvas();
        auto list = makeView({0, 10, 100, 80}, Color::fromFractions(0, 0, 1, 1));
        list->setClipsToBounds(true);
        for (int row = 0; row < 8; ++row) {
            // Fractional heights and corner radii give the rows antialiased edges, so content
            // placed even a part of a pixel off would change the picture.
            auto text = makeView({10, 20.0 * row + 3, 80, 11.3}, Color::fromFractions(1, 0, 0, 1));
            text->layer()->setCornerRadius(3.7);
            list->addSubview(text);
        }
        list->setBounds({0, offset, 100, 80});
        root->addSubview(list);
        return ScreenRenderer::renderView(root);
    };
    // At twice the points: 20.4 pixels shows as 20, 20.6 as 21, 41.9 as 42.
    const std::pair<double, double> cases[] = {{10.2, 10}, {10.3, 10.5}, {20.95, 21}};
    for (const auto& [offset, nearest] : cases)
        EXPECT_EQ(drawnAt(offset), drawnAt(nearest)) << offset;
    // Guards the comparisons above: 20 and 21 pixels of scroll must give different pictures, or
    // equality would prove nothing.
    EXPECT_NE(drawnAt(10), drawnAt(10.5));
}

TEST(ViewDrawing, HiddenAndTransparentViewsDrawNothing) {
    auto root = canvas();
    auto hidden = makeView({0, 0, 50, 50}, Color::fromFractions(1, 0, 0, 1));
    // Hiding has to reach the subview too, which is visible by its own settings.
    hidden->addSubview(makeView({0, 0, 10, 10}, Color::fromFractions(0, 0, 1, 1)));
    hidden->setHidden(true);
    auto transparent = makeView({50, 50, 50, 50}, Color::fromFractions(1, 0, 0, 1));
    transparent->setAlpha(0);
    root->addSubview(hidden);
    root->addSubview(transparent);
    EXPECT_FALSE(drawtest::inkBox(ScreenRenderer::renderView(root), kWhite));
}

TEST(ViewDrawing, ClipsSubviewsOnlyWhenAskedTo) {
    for (bool clips : {false, true}) {
        auto root = canvas();
        auto parent = makeView({10, 10, 20, 20});
        parent->setClipsToBounds(clips);
        // On the canvas the parent spans 10 to 30 and this subview 20 to 60. The point (25, 25)
        // lies in both, (40, 40) only in the part that sticks out.
        parent->addSubview(makeView({10, 10, 40, 40}, Color::fromFractions(1, 0, 0, 1)));
        root->addSubview(parent);
        const auto pixels = ScreenRenderer::renderView(root);
        EXPECT_EQ(at(pixels, 25, 25), kRed) << clips;
        EXPECT_EQ(at(pixels, 40, 40), clips ? kWhite : kRed) << clips;
    }
}

TEST(ViewDrawing, RoundsCornersOfBackgroundAndOfClippedContent) {
    auto root = canvas();
    auto rounded = makeView({0, 0, 40, 40}, Color::fromFractions(1, 0, 0, 1));
    rounded->layer()->setCornerRadius(20);
    auto clipped = makeView({50, 50, 40, 40});
    clipped->layer()->setCornerRadius(10);
    clipped->setClipsToBounds(true);
    // The parent has no background, so its rounded corners can only come from clipping this square
    // subview.
    clipped->addSubview(makeView({0, 0, 40, 40}, Color::fromFractions(1, 0, 0, 1)));
    root->addSubview(rounded);
    root->addSubview(clipped);
    const auto pixels = ScreenRenderer::renderView(root);
    // A circle: its corners are left out, the middle of each edge and the centre covered.
    EXPECT_EQ(at(pixels, 1, 1), kWhite);
    EXPECT_EQ(at(pixels, 38, 38), kWhite);
    EXPECT_EQ(at(pixels, 20, 20), kRed);
    EXPECT_EQ(at(pixels, 0.5, 20), kRed);
    EXPECT_EQ(at(pixels, 20, 39), kRed);
    // About pi/4 of a disc: the covered share of the square nears it.
    int covered = 0;
    // The first 40 points are 80 pixels, 6400 in all. Green is 0 in red and 255 in white, so the
    // threshold counts an edge pixel once it is more than about half covered.
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 80; ++x)
            covered += pixels.rgbaAt(x, y)[1] < 128;
    EXPECT_NEAR(covered / 6400.0, std::numbers::pi / 4, 0.01);
    // The corner arc's centre is (60, 60) with radius 10. The point (51, 51) is about 12.7 away
    // and so cut off, while (60, 51) lies where the straight top edge begins.
    EXPECT_EQ(at(pixels, 51, 51), kWhite);
    EXPECT_EQ(at(pixels, 88.5, 88.5), kWhite);
    EXPECT_EQ(at(pixels, 60, 51), kRed);
}

TEST(ViewDrawing, BlendsAlphaOverWhatLiesBelow) {
    auto root = canvas();
    auto half = makeView({0, 0, 50, 50}, Color::fromFractions(0, 0, 1, 1));
    half->setAlpha(0.5);
    root->addSubview(half);
    auto translucent = makeView({50, 0, 50, 50}, Color::fromFractions(0, 0, 1, 0.5));
    root->addSubview(translucent);
    // A group fades as one: where its opaque children overlap nothing shows through twice.
    auto group = makeView({0, 50, 100, 50});
    group->setAlpha(0.5);
    group->addSubview(makeView({0, 0, 60, 50}, Color::fromFractions(1, 0, 0, 1)));
    // The two children overlap from 40 to 60. Faded one by one, they would let only a quarter of
    // the white through there, a green of about 64; faded as a group, the overlap keeps the same
    // 127 as the rest.
    group->addSubview(makeView({40, 0, 60, 50}, Color::fromFractions(1, 0, 0, 1)));
    root->addSubview(group);
    const auto pixels = ScreenRenderer::renderView(root);
    const RGBA halfBlue{127, 127, 255, 255};
    EXPECT_TRUE(near(at(pixels, 25, 25), halfBlue)) << int(at(pixels, 25, 25)[0]);
    EXPECT_TRUE(near(at(pixels, 75, 25), halfBlue));
    const RGBA halfRed{255, 127, 127, 255};
    EXPECT_TRUE(near(at(pixels, 20, 75), halfRed));
    EXPECT_TRUE(near(at(pixels, 50, 75), halfRed)) << int(at(pixels, 50, 75)[1]);
}

TEST(ViewDrawing, BordersLieInsideTheBounds) {
    auto root = canvas();
    auto framed = makeView({10, 10, 40, 40}, Color::whiteColor());
    framed->layer()->setBorderWidth(2);
    framed->layer()->setBorderColor(Color::fromFractions(1, 0, 0, 1));
    root->addSubview(framed);
    const auto pixels = ScreenRenderer::renderView(root);
    EXPECT_EQ(at(pixels, 10, 10), kRed);
    EXPECT_EQ(at(pixels, 11.5, 30), kRed);
    // The border takes the 2 points from 10 to 12 inside the frame, so the fill begins at exactly
    // 12 and 9.5 is still canvas.
    EXPECT_EQ(at(pixels, 12, 30), kWhite);
    EXPECT_EQ(at(pixels, 9.5, 30), kWhite);
}

TEST(ViewDrawing, ShadowFallsByItsOffsetUnlessTheLayerClips) {
    for (bool clips : {false, true}) {
        auto root = canvas();
        auto card = makeView({20, 20, 40, 20}, Color::whiteColor());
        card->layer()->setShadowOpacity(1);
        card->layer()->setShadowRadius(0);
        card->layer()->setShadowOffset({0, 10});
        card->setClipsToBounds(clips);
        root->addSubview(card);
        const auto pixels = ScreenRenderer::renderView(root);
        // Unblurred, the shadow spans 30 to 50 down while the card covers 20 to 40. It shows at 45
        // only when nothing clips it, stays hidden under the card at 30, and has ended by 52.
        EXPECT_EQ(at(pixels, 40, 45), clips ? kWhite : RGBA({0, 0, 0, 255})) << clips;
        EXPECT_EQ(at(pixels, 40, 30), kWhite);
        EXPECT_EQ(at(pixels, 40, 52), kWhite);
    }
}

TEST(ViewDrawing, BlurredShadowFadesOutwards) {
    auto root = canvas();
    auto card = makeView({20, 20, 60, 20}, Color::whiteColor());
    card->layer()->setShadowOpacity(1);
    card->layer()->setShadowRadius(4);
    card->layer()->setShadowOffset({0, 0});
    card->layer()->setShadowPath(platform::BezierPath::pathWithRect({0, 0, 60, 20}));
    root->addSubview(card);
    const auto pixels = ScreenRenderer::renderView(root);
    // Both points lie below the card's edge at 40, and with no offset only the blur darkens them.
    // These locals hide drawtest::near for the rest of the test.
    const int near = at(pixels, 50, 41)[0];
    const int far = at(pixels, 50, 45)[0];
    EXPECT_LT(near, far);
    EXPECT_LT(far, 255);
    EXPECT_EQ(at(pixels, 50, 60), kWhite);
}

TEST(ViewDrawing, ShapeLayersFillByTheirRuleAndStrokeTheirDashes) {
    auto root = canvas();
    // The corner mask's shape: a rectangle with a rounded hole, filled by the even-odd rule.
    auto mask = std::make_shared<platform::ShapeLayer>();
    mask->setFrame({0, 0, 50, 50});
    auto path = platform::BezierPath::pathWithRect({0, 0, 50, 50});
    // A radius of 20 on a 40-point square makes the hole a circle about (25, 25). Its centre is
    // inside both outlines and stays empty; (6, 6) is in the square but outside the circle, so it
    // is filled.
    path.appendPath(platform::BezierPath::pathWithRoundedRect({5, 5, 40, 40}, 20));
    mask->setPath(path);
    mask->setFillRule(platform::ShapeLayer::FillRule::EvenOdd);
    mask->setFillColor(Color::fromFractions(1, 0, 0, 1));
    root->layer()->addSublayer(mask);
    auto dashed = std::make_shared<platform::ShapeLayer>();
    dashed->setFrame({0, 60, 100, 10});
    platform::BezierPath line;
    line.moveToPoint({0, 5});
    line.addLineToPoint({100, 5});
    dashed->setPath(line);
    dashed->setFillColor(std::nullopt);
    dashed->setStrokeColor(Color::fromFractions(1, 0, 0, 1));
    dashed->setLineWidth(4);
    // Dashes cover 0 to 7 and 14 to 21 along the line, with a gap from 7 to 14; the probes at 3,
    // 10 and 17 take the middle of each.
    dashed->setLineDashPattern({7, 7});
    root->layer()->addSublayer(dashed);
    const auto pixels = ScreenRenderer::renderView(root);
    EXPECT_EQ(at(pixels, 25, 25), kWhite);
    EXPECT_EQ(at(pixels, 2, 2), kRed);
    EXPECT_EQ(at(pixels, 6, 6), kRed);
    EXPECT_EQ(at(pixels, 3, 65), kRed);
    EXPECT_EQ(at(pixels, 10, 65), kWhite);
    EXPECT_EQ(at(pixels, 17, 65), kRed);
}

// A view backed by a shape layer, as a popover's bubble is.
class ShapeView : public View {
public:
    explicit ShapeView(const Rect& frame) : View(frame, std::make_shared<platform::ShapeLayer>()) {}
    // The cast holds because the constructor hands the view a ShapeLayer as its layer.
    platform::ShapeLayer& shape() { return static_cast<platform::ShapeLayer&>(*layer()); }
};

// The bubble is the view's own layer: it hides what lies behind it, under the view's subviews.
TEST(ViewDrawing, AViewBackedByAShapeLayerDrawsItsShapeUnderItsSubviews) {
    auto root = canvas();
    root->addSubview(makeView({0, 0, 100, 100}, Color::fromFractions(1, 0, 0, 1)));
    auto bubble = std::make_shared<ShapeView>(Rect{10, 10, 80, 80});
    // The shape is 20 points shorter than the view: it ends at 70 on the canvas, the view at 90.
    // The probe at 80 falls between them and must show the red view behind.
    bubble->shape().setPath(platform::BezierPath::pathWithRect({0, 0, 80, 60}));
    bubble->shape().setFillColor(Color::fromFractions(1, 1, 1, 1));
    bubble->addSubview(makeView({20, 20, 10, 10}, Color::fromFractions(1, 0, 0, 1)));
    root->addSubview(bubble);
    const auto pixels = ScreenRenderer::renderView(root);
    EXPECT_EQ(at(pixels, 15, 15), kWhite);
    EXPECT_EQ(at(pixels, 35, 35), kRed);
    EXPECT_EQ(at(pixels, 50, 80), kRed) << "below the shape the view is see-through";
}

TEST(ViewDrawing, StrokeEndDrawsThatShareOfThePath) {
    auto root = canvas();
    auto ring = std::make_shared<platform::ShapeLayer>();
    ring->setFrame({0, 0, 100, 100});
    ring->setPath(platform::BezierPath::pathWithArcCenter({50, 50}, 40, -std::numbers::pi / 2,
                                                          3 * std::numbers::pi / 2, true));
    ring->setFillColor(std::nullopt);
    ring->setStrokeColor(Color::fromFractions(1, 0, 0, 1));
    ring->setLineWidth(6);
    // The path is a full turn starting at the top. The right-hand probe is a quarter of the way
    // along, before the cut at 0.5; the left-hand one is three quarters along, after it.
    ring->setStrokeEnd(0.5);
    root->layer()->addSublayer(ring);
    const auto pixels = ScreenRenderer::renderView(root);
    // Clockwise from 12 o'clock, half way: the right half only.
    EXPECT_EQ(at(pixels, 90, 50), kRed);
    EXPECT_EQ(at(pixels, 10, 50), kWhite);
}

TEST(ViewDrawing, MaskLayerDecidesWhereTheLayerShows) {
    auto root = canvas();
    auto masked = makeView({0, 0, 100, 100}, Color::fromFractions(1, 0, 0, 1));
    auto mask = std::make_shared<platform::Layer>();
    mask->setFrame({0, 0, 50, 100});
    // The mask lends its opacity, not its colour: the covered half stays red, not black.
    mask->setBackgroundColor(Color::blackColor());
    masked->layer()->setMask(mask);
    root->addSubview(masked);
    const auto pixels = ScreenRenderer::renderView(root);
    EXPECT_EQ(at(pixels, 25, 50), kRed);
    EXPECT_EQ(at(pixels, 75, 50), kWhite);
}

TEST(ViewDrawing, ImagesArePlacedByContentModeAndOrientation) {
    // Two pixels: red then blue; turned upside down they read blue then red.
    std::vector<uint8_t> rgba{255, 0, 0, 255, 0, 0, 255, 255};
    auto image = platform::Image::withPixels(2, 1, rgba, 1, platform::ImageOrientation::Down);
    ASSERT_TRUE(image);
    auto root = canvas();
    auto view = std::make_shared<platform::ImageView>(Rect{0, 0, 100, 100});
    view->setImage(image);
    view->setContentMode(platform::ContentMode::ScaleAspectFit);
    root->addSubview(view);
    const auto pixels = ScreenRenderer::renderView(root);
    // Fitted: 100 x 50, centred vertically.
    EXPECT_EQ(at(pixels, 10, 50), RGBA({0, 0, 255, 255}));
    // Scaled by 50, the image fills 25 to 75 down. The side probes keep away from the middle,
    // where scaling may mix the two colours.
    EXPECT_EQ(at(pixels, 90, 50), kRed);
    EXPECT_EQ(at(pixels, 50, 20), kWhite);
    EXPECT_EQ(at(pixels, 50, 80), kWhite);
}

TEST(ViewDrawing, UnreadyGeometryDrawsNothingAndHarmsNothing) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    auto root = canvas();
    auto broken = makeView({0, 0, 10, 10}, Color::fromFractions(1, 0, 0, 1));
    broken->setCenter({nan, 5});
    auto flattened = makeView({20, 20, 10, 10}, Color::fromFractions(1, 0, 0, 1));
    // A zero scale cannot be inverted, and a cairo context given such a matrix stays in an error
    // state and draws nothing more. The sound view added last shows that drawing goes on after
    // both bad ones.
    flattened->setTransform(platform::AffineTransform::makeScale(0, 1));
    root->addSubview(broken);
    root->addSubview(flattened);
    root->addSubview(makeView({50, 50, 10, 10}, Color::fromFractions(1, 0, 0, 1)));
    const auto pixels = ScreenRenderer::renderView(root);
    EXPECT_EQ(at(pixels, 55, 55), kRed);
    EXPECT_EQ(at(pixels, 25, 25), kWhite);
    // A picture this wide cannot be made, and the caller gets an empty buffer instead.
    EXPECT_EQ(ScreenRenderer::renderView(makeView({0, 0, 1e12, 10})).width(), 0);
}

namespace {

// Draws a red cross from corner to corner with its own drawing code.
class CrossView : public View {
public:
    using View::View;
    // Strokes one diagonal, from the top left of `rect` to its bottom right, on whichever context
    // is current, so it works only while a view is being drawn.
    void drawRect(const Rect& rect) const override {
        cairo_t* context = platform::GraphicsContext::current();
        cairo_set_source_rgb(context, 1, 0, 0);
        cairo_set_line_width(context, 4);
        cairo_move_to(context, rect.minX(), rect.minY());
        cairo_line_to(context, rect.maxX(), rect.maxY());
        cairo_stroke(context);
    }
};

} // namespace

TEST(ViewDrawing, DrawRectGetsTheContextInTheViewsCoordinates) {
    auto root = canvas();
    root->addSubview(std::make_shared<CrossView>(Rect{50, 0, 50, 50}));
    const auto pixels = ScreenRenderer::renderView(root);
    // The middle of the diagonal, (25, 25) in the view, lands at (75, 25) on the canvas. The next
    // probe is where it would fall if the context were not moved to the view's origin.
    EXPECT_EQ(at(pixels, 75, 25), kRed);
    EXPECT_EQ(at(pixels, 25, 25), kWhite);
    // The context is current only during drawing; one left behind would outlast the render it
    // belongs to.
    EXPECT_EQ(platform::GraphicsContext::current(), nullptr);
}

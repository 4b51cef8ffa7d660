#include "Platform/Drawing/ScreenRenderer.h"
#include "Platform/Drawing/ShadowCache.h"
#include "Platform/UI/BezierPath.h"
#include "Platform/UI/Layer.h"
#include "Platform/UI/View.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

using platform::Color;
using platform::PixelBuffer;
using platform::Rect;
using platform::View;

// Named apart: the tests of the area are built as one file.
namespace shadowdrawingtest {
namespace {

constexpr double kScale = 2;
const Color kCard = Color::fromFractions(1, 0.5, 0, 1);

struct Case {
    const char* name;
    Rect frame;
    double cornerRadius;
    std::optional<Color> background;
    double alpha;
    platform::Size shadowOffset;
    // Adds what the card holds.
    std::function<void(View& card)> fill = nullptr;
    // Puts the card in the sheet, or in a view of its own within it.
    std::function<void(View& sheet, std::shared_ptr<View> card)> place = nullptr;
};

std::shared_ptr<View> painted(const Rect& frame, std::optional<Color> color) {
    auto view = std::make_shared<View>(frame);
    view->setBackgroundColor(color);
    return view;
}

void castShadow(View& view, const Case& test) {
    auto* layer = view.layer().get();
    layer->setShadowColor(Color::fromFractions(0, 0, 0.3, 1));
    layer->setShadowOpacity(0.6);
    layer->setShadowRadius(5);
    layer->setShadowOffset(test.shadowOffset);
    layer->setShadowPath(platform::BezierPath::pathWithRoundedRect(
        {0, 0, test.frame.width(), test.frame.height()}, test.cornerRadius));
}

enum class Scene { CardCasting, ShadowBehindTheCard, NoShadow };

// The card over a striped sheet. Cast from behind it, by a view of its own that draws nothing
// else, the shadow is composited whole before the card draws over it.
PixelBuffer drawn(const Case& test, Scene scene) {
    platform::ShadowCache::shared().removeAll();
    auto sheet = painted({0, 0, 120, 100}, Color::fromFractions(0.2, 0.4, 0.6, 1));
    for (int stripe = 0; stripe < 12; ++stripe)
        sheet->addSubview(
            painted({stripe * 10.0, 0, 5, 100}, Color::fromFractions(0.9, 0.9, 0.2, 1)));
    auto card = painted(test.frame, test.background);
    card->layer()->setCornerRadius(test.cornerRadius);
    card->setAlpha(test.alpha);
    if (test.fill) test.fill(*card);
    if (scene == Scene::CardCasting) castShadow(*card, test);
    auto inside = painted({0, 0, 120, 100}, std::nullopt);
    if (scene == Scene::ShadowBehindTheCard) {
        auto caster = painted(test.frame, std::nullopt);
        castShadow(*caster, test);
        inside->addSubview(caster);
    }
    inside->addSubview(card);
    if (test.place) {
        test.place(*sheet, inside);
    } else {
        sheet->addSubview(inside);
    }
    return platform::ScreenRenderer::renderView(sheet, kScale);
}

} // namespace

// A card's shadow is left out only where the card paints over it whole: the screen is the one
// drawn with the whole shadow under the card, and the shadow shows.
TEST(ShadowDrawing, ACardHidesOnlyTheShadowItPaintsOver) {
    const Case cases[] = {
        {"opaque, at fractions of a pixel", {20.3, 30.6, 50.2, 40.1}, 0, kCard, 1, {0, 2}},
        {"opaque and rounded", {20, 20, 60, 50}, 12, kCard, 1, {0, 2}},
        {"pushed far off its shadow", {30.5, 20.5, 40, 30}, 6, kCard, 1, {25, 30}},
        {"of a translucent colour", {20, 20, 60, 50}, 0, kCard.withAlpha(0.5), 1, {0, 2}},
        {"half transparent", {20, 20, 60, 50}, 0, kCard, 0.5, {0, 2}},
        {"bare, covered by a subview at fractions of a pixel",
         {20.25, 20.75, 60, 50},
         8,
         std::nullopt,
         1,
         {0, 2},
         [](View& card) {
             card.addSubview(painted({3.3, -2.6, 50.2, 60}, kCard));
         }},
        {"bare, covered by a rounded subview",
         {20, 20, 60, 50},
         8,
         std::nullopt,
         1,
         {0, 2},
         [](View& card) {
             auto cover = painted({0, 0, 60, 50}, kCard);
             cover->layer()->setCornerRadius(8);
             card.addSubview(cover);
         }},
        {"within a parent clipping at fractions of a pixel",
         {20, 20, 60, 50},
         0,
         kCard,
         1,
         {0, 2},
         nullptr,
         [](View& sheet, std::shared_ptr<View> card) {
             auto clip = painted({10.3, 15.7, 70.2, 50.1}, std::nullopt);
             clip->setClipsToBounds(true);
             clip->setBounds({10.3, 15.7, 70.2, 50.1});
             clip->addSubview(std::move(card));
             sheet.addSubview(clip);
         }},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        const PixelBuffer casting = drawn(test, Scene::CardCasting);
        EXPECT_EQ(casting, drawn(test, Scene::ShadowBehindTheCard));
        EXPECT_NE(casting, drawn(test, Scene::NoShadow));
    }
}

} // namespace shadowdrawingtest

#include "Platform/Drawing/ScreenRenderer.h"
#include "Platform/UI/BarButton.h"
#include "Platform/UI/BarButtonItem.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/NavigationBar.h"
#include "Platform/UI/NavigationItem.h"
#include "Platform/UI/TabBar.h"
#include "Platform/UI/View.h"
#include "Platform/UI/VisualEffectView.h"
#include "tests/Platform/Drawing/PixelProbe.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

using drawtest::at;
using drawtest::kRed;
using platform::Color;
using platform::Rect;
using platform::ScreenRenderer;
using platform::View;

namespace {

// A white page with a black block from x = 100 to 120, under what `cover` puts over its top 64
// points.
platform::PixelBuffer strokeUnder(const std::function<std::shared_ptr<View>()>& cover) {
    auto page = std::make_shared<View>(Rect{0, 0, 320, 120});
    page->setBackgroundColor(Color::whiteColor());
    auto stroke = std::make_shared<View>(Rect{100, 0, 20, 120});
    stroke->setBackgroundColor(Color::blackColor());
    page->addSubview(stroke);
    if (auto over = cover()) page->addSubview(over);
    return ScreenRenderer::renderView(page);
}

int brightness(const platform::PixelBuffer& pixels, double x, double y) {
    const auto pixel = at(pixels, x, y);
    return pixel[0] + pixel[1] + pixel[2];
}

// Whether the block's ink spreads sideways at a height: darker a few points beside the block than
// far from it.
bool spreads(const platform::PixelBuffer& pixels, double y) {
    return brightness(pixels, 124, y) < brightness(pixels, 200, y) - 3;
}

} // namespace

// What lies behind a translucent bar is blurred, as the phone's compositor does: a sharp edge
// spreads under it, and stays sharp below it.
TEST(BarDrawing, TranslucentBarsAndEffectViewsBlurWhatLiesBehindThem) {
    const std::function<std::shared_ptr<View>()> covers[] = {
        [] {
            auto bar = std::make_shared<platform::NavigationBar>();
            bar->setFrame({0, 20, 320, 44});
            return bar;
        },
        [] {
            auto bar = std::make_shared<platform::TabBar>();
            bar->setFrame({0, 0, 320, 64});
            return bar;
        },
        [] {
            auto blur =
                std::make_shared<platform::VisualEffectView>(platform::BlurEffectStyle::ExtraLight);
            blur->setFrame({0, 0, 320, 64});
            return blur;
        },
    };
    for (size_t i = 0; i < std::size(covers); ++i) {
        const auto pixels = strokeUnder(covers[i]);
        EXPECT_TRUE(spreads(pixels, 40)) << "cover " << i;
        EXPECT_FALSE(spreads(pixels, 100)) << "cover " << i << " below itself";
    }
    const auto opaque = strokeUnder([] {
        auto bar = std::make_shared<platform::NavigationBar>();
        bar->setTranslucent(false);
        bar->setFrame({0, 20, 320, 44});
        return bar;
    });
    EXPECT_FALSE(spreads(opaque, 40)) << "an opaque bar blurs nothing";
}

// The bar's backing fades with its background view, as a screen that shows its header through the
// bar asks; the bar's own drawing honours that alpha.
TEST(BarDrawing, TheBackingFadesWithTheBarsBackgroundView) {
    const auto barOver = [](double alpha) {
        auto page = std::make_shared<View>(Rect{0, 0, 320, 120});
        page->setBackgroundColor(Color::fromFractions(1, 0, 0, 1));
        auto bar = std::make_shared<platform::NavigationBar>();
        bar->setFrame({0, 20, 320, 44});
        bar->backgroundView()->setAlpha(alpha);
        page->addSubview(bar);
        return at(ScreenRenderer::renderView(page), 200, 40);
    };
    EXPECT_EQ(barOver(0), kRed);
    // The hairline under the bar goes with the backing.
    auto page = std::make_shared<View>(Rect{0, 0, 320, 120});
    page->setBackgroundColor(Color::fromFractions(1, 0, 0, 1));
    auto bar = std::make_shared<platform::NavigationBar>();
    bar->setFrame({0, 20, 320, 44});
    bar->backgroundView()->setAlpha(0);
    page->addSubview(bar);
    EXPECT_EQ(ScreenRenderer::renderView(page).rgbaAt(400, 128), kRed);
    const auto half = barOver(0.5);
    const auto whole = barOver(1);
    EXPECT_GT(whole[1], 230) << "a whole backing is light";
    EXPECT_GT(half[1], 80);
    EXPECT_LT(half[1], 175) << "half a backing lets half the red through";
}

// Over a page's coloured header the bar is see-through and tinted white: its item icons draw in
// the tint, not in the colours they were drawn with, unless marked original.
TEST(BarDrawing, BarButtonImagesTakeTheBarsTintUnlessOriginal) {
    std::vector<uint8_t> pixels;
    for (int i = 0; i < 20 * 20; ++i)
        pixels.insert(pixels.end(), {0, 0, 255, 255});
    auto icon = platform::Image::withPixels(20, 20, pixels, 1);
    ASSERT_TRUE(icon);
    auto page = std::make_shared<View>(Rect{0, 0, 320, 120});
    page->setBackgroundColor(Color::fromFractions(1, 0, 0, 1));
    auto bar = std::make_shared<platform::NavigationBar>();
    bar->setFrame({0, 20, 320, 44});
    bar->backgroundView()->setAlpha(0);
    bar->setTintColor(Color::whiteColor());
    auto item = std::make_shared<platform::NavigationItem>();
    item->setLeftBarButtonItem(platform::BarButtonItem::createWithImage(
        icon->imageWithRenderingMode(platform::ImageRenderingMode::AlwaysOriginal),
        platform::BarButtonItemStyle::Plain, nullptr, nullptr));
    item->setRightBarButtonItem(platform::BarButtonItem::createWithImage(
        *icon, platform::BarButtonItemStyle::Plain, nullptr, nullptr));
    bar->setItems({item});
    page->addSubview(bar);
    page->layoutIfNeeded();
    bar->layoutIfNeeded();
    std::vector<std::shared_ptr<platform::BarButton>> buttons;
    for (const auto& view : bar->subviews())
        if (auto button = std::dynamic_pointer_cast<platform::BarButton>(view))
            buttons.push_back(button);
    ASSERT_EQ(buttons.size(), 2u);
    const auto drawn = ScreenRenderer::renderView(page);
    const auto centre = [&](const std::shared_ptr<platform::BarButton>& button) {
        const auto frame = button->convertRectToView(button->bounds(), page);
        return at(drawn, frame.midX(), frame.midY());
    };
    const auto left =
        buttons[0]->frame().minX() < buttons[1]->frame().minX() ? buttons[0] : buttons[1];
    const auto right = left == buttons[0] ? buttons[1] : buttons[0];
    EXPECT_EQ(centre(right), drawtest::kWhite);
    EXPECT_EQ(centre(left), (drawtest::RGBA{0, 0, 255, 255}));
}

#include "Platform/Drawing/ScreenRenderer.h"
#include "Platform/Drawing/ShadowCache.h"
#include "Platform/UI/Layer.h"
#include "Platform/UI/View.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

using platform::Color;
using platform::PixelBuffer;
using platform::ScreenRenderer;
using platform::ShadowCache;
using platform::View;

namespace {

// A white list with one card casting a soft shadow, the card `top` points down.
struct CardOnAList {
    std::shared_ptr<View> list = std::make_shared<View>(platform::Rect{0, 0, 100, 200});
    std::shared_ptr<View> card = std::make_shared<View>(platform::Rect{20, 40, 60, 30});

    CardOnAList() {
        ShadowCache::shared().removeAll();
        list->setBackgroundColor(Color::whiteColor());
        card->setBackgroundColor(Color::whiteColor());
        card->layer()->setShadowOpacity(0.5);
        card->layer()->setShadowRadius(6);
        card->layer()->setShadowOffset({0, 3});
        list->addSubview(card);
    }
    ~CardOnAList() { ShadowCache::shared().removeAll(); }

    PixelBuffer drawnAt(double top) {
        card->setFrame({20, top, 60, 30});
        return ScreenRenderer::renderView(list);
    }
};

// The rows of the picture from `top` (in pixels), `count` of them.
std::vector<uint32_t> rows(const PixelBuffer& pixels, int top, int count) {
    return {pixels.data() + size_t(top) * pixels.width(),
            pixels.data() + size_t(top + count) * pixels.width()};
}

} // namespace

TEST(ShadowCache, AShadowIsBlurredOncePerSizeAndMovesWithItsLayer) {
    CardOnAList scene;
    const PixelBuffer first = scene.drawnAt(40);
    EXPECT_EQ(ShadowCache::shared().count(), 1u);
    // Moved by whole pixels (a scrolled list), the kept shadow is drawn where the card went,
    // exactly as a fresh one would be.
    const PixelBuffer moved = scene.drawnAt(60.5);
    EXPECT_EQ(ShadowCache::shared().count(), 1u);
    EXPECT_EQ(rows(moved, 81 - 40, 120), rows(first, 0, 120));
    ShadowCache::shared().removeAll();
    EXPECT_EQ(scene.drawnAt(60.5), moved);

    // A new size, or a new shadow, is blurred again; the old ones stay until room runs out.
    scene.card->setFrame({20, 40, 60, 50});
    ScreenRenderer::renderView(scene.list);
    scene.card->layer()->setShadowRadius(2);
    ScreenRenderer::renderView(scene.list);
    EXPECT_EQ(ShadowCache::shared().count(), 3u);
}

TEST(ShadowCache, KeepsNoMoreThanItsBound) {
    CardOnAList scene;
    for (size_t height = 1; height <= ShadowCache::kMaxEntries + 5; ++height) {
        scene.card->setFrame({20, 40, 60, double(height)});
        ScreenRenderer::renderView(scene.list);
    }
    EXPECT_EQ(ShadowCache::shared().count(), ShadowCache::kMaxEntries);
}

// A list gliding by fractions of a pixel: a soft shadow lands on the nearest pixel and is kept,
// a sharp one on the nearest quarter of a pixel; either drawn from the cache as a fresh one would
// be.
TEST(ShadowCache, AShadowMovedByFractionsOfAPixelIsBlurredOncePerStep) {
    struct Case {
        double radius;
        std::vector<double> tops;
        size_t blurred;
    };
    const Case cases[] = {
        // At twice the points: 80, 80.2, 80.6, 81, 81.4 pixels.
        {6, {40, 40.1, 40.3, 40.5, 40.7}, 1},
        // Quarter pixels: 80.25 for the second and third, 80.5 for the fourth.
        {0.25, {40, 40.1, 40.12, 40.25}, 3},
    };
    for (const auto& c : cases) {
        CardOnAList scene;
        scene.card->layer()->setShadowRadius(c.radius);
        std::vector<PixelBuffer> drawn;
        for (double top : c.tops)
            drawn.push_back(scene.drawnAt(top));
        EXPECT_EQ(ShadowCache::shared().count(), c.blurred) << "radius " << c.radius;
        for (size_t i = 0; i < c.tops.size(); ++i) {
            ShadowCache::shared().removeAll();
            EXPECT_EQ(scene.drawnAt(c.tops[i]), drawn[i])
                << "radius " << c.radius << ", top " << c.tops[i];
        }
    }
}

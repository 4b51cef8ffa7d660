/*
 * Checks the pictures that are drawn in code for image names that come without pixels. Most tests
 * go through `drawnNamed`, which looks a name up and has it drawn, and then measure the result:
 * the box its ink fills, its most common solid colour, or the alpha along a row or column. Others
 * follow the drawn picture into the image loader's memory cache, an image view and a tab bar. The
 * bounds are deliberately loose, so a shape may be redrawn as long as its colour, padding and
 * general look hold.
 */
#include "Platform/Drawing/NamedImageArtwork.h"
#include "Platform/Drawing/ScreenRenderer.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/ImageCache.h"
#include "Platform/UI/ImageLoader.h"
#include "Platform/UI/ImageView.h"
#include "Platform/UI/TabBar.h"
#include "Platform/UI/TabBarButton.h"
#include "Platform/UI/TabBarItem.h"
#include "Platform/UI/View.h"
#include "tests/Platform/Drawing/PixelProbe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>

using drawtest::Box;
using drawtest::near;
using drawtest::RGBA;
using platform::Color;
using platform::Image;
using platform::NamedImageArtwork;

namespace {

Image drawnNamed(const std::string& name) {
    const auto named = Image::imageNamed(name);
    EXPECT_TRUE(named) << name;
    auto image = named ? NamedImageArtwork::drawnImage(*named) : std::nullopt;
    EXPECT_TRUE(image) << name;
    return image ? *image : Image::withPixelSize(1, 1);
}

// Where `pixelAt` gives nothing the result is four zeros, which the helpers below read as an empty
// pixel.
RGBA imagePixel(const Image& image, int x, int y) {
    return image.pixelAt(x, y).value_or(RGBA{});
}

// The box around the pixels with any coverage.
std::optional<Box> coverageBox(const Image& image) {
    std::optional<Box> box;
    for (int y = 0; y < image.pixelHeight(); ++y) {
        for (int x = 0; x < image.pixelWidth(); ++x) {
            // Alpha 0 to 7 counts as empty, so the faintest edge of a smoothed shape does not
            // widen the box.
            if (imagePixel(image, x, y)[3] < 8) continue;
            // The first covered pixel sets all four bounds; starting from a zero box instead would
            // pin the minimum to the corner.
            if (!box) box = Box{x, y, x, y};
            box->minX = std::min(box->minX, x);
            box->minY = std::min(box->minY, y);
            box->maxX = std::max(box->maxX, x);
            box->maxY = std::max(box->maxY, y);
        }
    }
    return box;
}

// The most common colour of the fully covered pixels.
std::optional<RGBA> dominantInk(const Image& image) {
    std::map<RGBA, int> counts;
    for (int y = 0; y < image.pixelHeight(); ++y) {
        for (int x = 0; x < image.pixelWidth(); ++x) {
            const RGBA p = imagePixel(image, x, y);
            // Only solid pixels vote, which keeps the many blended shades of smoothed edges out of
            // the count.
            if (p[3] == 255) ++counts[p];
        }
    }
    // An image without a solid pixel has no ink colour; `max_element` would return the end
    // iterator, which must not be read.
    if (counts.empty()) return std::nullopt;
    return std::max_element(counts.begin(), counts.end(),
                            [](const auto& a, const auto& b) { return a.second < b.second; })
        ->first;
}

RGBA bytesOf(const Color& color) {
    // Fractions from 0 to 1 become bytes; adding 0.5 rounds to nearest, so a 74 stored as 74/255
    // comes back as 74 even if the product falls slightly short.
    const auto byte = [](double c) { return static_cast<uint8_t>(c * 255 + 0.5); };
    return {byte(color.red), byte(color.green), byte(color.blue), byte(color.alpha)};
}

// The colours expected of the artwork, written out here so that a changed colour in the drawing
// code fails a test.
const Color kArtworkBlue = Color::fromRGB(74, 144, 226);
const Color kArtworkWhite = Color::whiteColor();
const Color kArtworkGray = Color::fromRGB(145, 145, 145);
const Color kArtworkPlaceholder = Color::fromRGB(236, 236, 236);

} // namespace

// An icon, a tinted pair and a logo: ink in the named colour, inside the image less its padding,
// and a fair share of it.
TEST(NamedImageArtwork, DrawsIconsAndLogosInTheirColourInsideTheirPadding) {
    struct Case {
        const char* name;
        Color color;
        // In pixels, on every side.
        int padding;
    };
    for (const Case& c :
         {Case{"iconTabHome", kArtworkGray, 2}, Case{"iconTabHomeActive", kArtworkBlue, 2},
          Case{"iconArrowActionBlue", kArtworkBlue, 0},
          Case{"iconArrowActionWhite", kArtworkWhite, 0}, Case{"iconFeedShare", kArtworkWhite, 2},
          Case{"imgLogoLanding", kArtworkBlue, 8}, Case{"imgTopLogoTxt", kArtworkBlue, 2}}) {
        SCOPED_TRACE(c.name);
        const Image image = drawnNamed(c.name);
        const auto named = Image::imageNamed(c.name);
        EXPECT_EQ(image.pixelWidth(), named->pixelWidth());
        EXPECT_EQ(image.pixelHeight(), named->pixelHeight());
        // Names are drawn at two pixels to a point, so a padding of 2 pixels is one point.
        EXPECT_EQ(image.scale(), 2);
        const auto box = coverageBox(image);
        ASSERT_TRUE(box);
        EXPECT_GE(box->minX, c.padding);
        EXPECT_GE(box->minY, c.padding);
        // The box is inclusive, hence the strict comparison: at a width of 50 and padding 2, ink
        // may lie in columns 2 to 47.
        EXPECT_LT(box->maxX, image.pixelWidth() - c.padding);
        EXPECT_LT(box->maxY, image.pixelHeight() - c.padding);
        // Not a speck: the ink spans a good part of the shorter side.
        const int shorter = std::min(image.pixelWidth(), image.pixelHeight());
        EXPECT_GT(std::max(box->maxX - box->minX, box->maxY - box->minY), shorter / 2);
        const auto ink = dominantInk(image);
        ASSERT_TRUE(ink);
        EXPECT_TRUE(near(*ink, bytesOf(c.color), 1));
    }
}

// Only alpha is compared, as the colours differ by design. The assertion is fatal, so a mismatch
// is reported once, with its place, and not for thousands of pixels.
TEST(NamedImageArtwork, TheTwoColoursOfAPairDrawTheSameShape) {
    const Image blue = drawnNamed("iconArrowActionBlue");
    const Image white = drawnNamed("iconArrowActionWhite");
    for (int y = 0; y < blue.pixelHeight(); ++y) {
        for (int x = 0; x < blue.pixelWidth(); ++x)
            ASSERT_EQ(imagePixel(blue, x, y)[3], imagePixel(white, x, y)[3]) << x << "," << y;
    }
}

TEST(NamedImageArtwork, APlaceholderIsALightGlyphOnThePlaceholderColour) {
    for (const char* name : {"iconLoadingNewsSimple", "imgProfilePlaceholder"}) {
        SCOPED_TRACE(name);
        const Image image = drawnNamed(name);
        const int w = image.pixelWidth();
        const int h = image.pixelHeight();
        for (auto [x, y] : {std::pair{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}})
            EXPECT_TRUE(near(imagePixel(image, x, y), bytesOf(kArtworkPlaceholder), 1));
        // Somewhere inside, a glyph darker than the ground, yet light.
        int darkest = 255;
        // Red alone serves as the lightness here. The ground is 236, so the darkest pixel must lie
        // from 161 to 224 to count as a visible but light glyph.
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x)
                darkest = std::min<int>(darkest, imagePixel(image, x, y)[0]);
        }
        EXPECT_LT(darkest, 225);
        EXPECT_GT(darkest, 160);
    }
}

// The big news overlay darkens towards the bottom, where the white title sits, and leaves the
// top of the picture clear.
TEST(NamedImageArtwork, TheBigNewsGradientDarkensDownwards) {
    const Image image = drawnNamed("imgFeedGradientBigNews");
    // One column is enough to follow a gradient that runs from top to bottom.
    const int x = image.pixelWidth() / 2;
    EXPECT_LT(imagePixel(image, x, 0)[3], 8);
    EXPECT_GT(imagePixel(image, x, image.pixelHeight() - 1)[3], 160);
    // Below any alpha, so the first row passes whatever it holds.
    int previous = -1;
    for (int y = 0; y < image.pixelHeight(); y += 10) {
        const RGBA p = imagePixel(image, x, y);
        // Alpha may stay level between samples ten rows apart but must not fall.
        EXPECT_GE(p[3], previous) << y;
        // The colour is checked only where something is drawn, and there it must be close to
        // black: the three components add up to less than 30.
        if (p[3] > 0) {
            EXPECT_LT(p[0] + p[1] + p[2], 30) << y;
        }
        previous = p[3];
    }
}

TEST(NamedImageArtwork, APatternRepeatsItsFigureOverItsGround) {
    const Image image = drawnNamed("imgPatternJob");
    int veiled = 0;
    for (int x = 0; x < 40; ++x) {
        const RGBA p = imagePixel(image, x, 20);
        EXPECT_EQ(p[3], 255);
        // Counts pixels whose red is more than 12 above that of the corner pixel, which stands for
        // the ground.
        veiled += p[0] > imagePixel(image, 0, 0)[0] + 12;
    }
    // From 3 to 37 of the 40 pixels must be lighter: neither a plain ground nor a figure that
    // fills the whole row.
    EXPECT_GT(veiled, 2);
    EXPECT_LT(veiled, 38);
}

// Drawn once and kept in the image loader's memory cache; once the cache lets it go, drawn again
// to the same pixels.
TEST(NamedImageArtwork, DrawsOncePerNameAndKeepsThePictureInTheLoadersCache) {
    const auto named = Image::imageNamed("iconNavSearch");
    ASSERT_TRUE(named);
    const auto first = NamedImageArtwork::drawnImage(*named);
    const auto again = NamedImageArtwork::drawnImage(*named);
    ASSERT_TRUE(first && again);
    // Equal addresses mean both results share one pixel buffer, so nothing was drawn the second
    // time.
    EXPECT_EQ(&first->pixels(), &again->pixels());
    const auto& cache = platform::ImageLoader::shared().imageCache();
    EXPECT_TRUE(cache->imageFromMemoryCacheForKey(NamedImageArtwork::cacheKey(*named)));

    cache->clearMemory();
    const auto redrawn = NamedImageArtwork::drawnImage(*named);
    ASSERT_TRUE(redrawn);
    // `first` still holds its buffer, so the new drawing cannot land on the same address; a
    // different address therefore proves a fresh drawing, and the next check that it came out the
    // same.
    EXPECT_NE(&first->pixels(), &redrawn->pixels());
    EXPECT_EQ(first->pixels(), redrawn->pixels());
}

// Neither a bare size nor an image that already has pixels is drawn: the first has no name to draw
// by, the second needs no drawing.
TEST(NamedImageArtwork, OnlyNamedImagesWithoutPixelsAreDrawn) {
    EXPECT_FALSE(NamedImageArtwork::drawnImage(Image::withPixelSize(10, 10)));
    const auto pixels = Image::withPixels(1, 1, {1, 2, 3, 255});
    ASSERT_TRUE(pixels);
    EXPECT_FALSE(NamedImageArtwork::drawnImage(*pixels));
}

// On screen the view shows the picture in place of a box, and its dump still names it.
TEST(NamedImageArtwork, AnImageViewShowsThePictureAndItsDumpTheName) {
    auto root = std::make_shared<platform::View>(platform::Rect{0, 0, 48, 48});
    root->setBackgroundColor(Color::whiteColor());
    auto view = std::make_shared<platform::ImageView>(Image::imageNamed("iconNewsPlay"));
    view->setFrame({0, 0, 48, 48});
    root->addSubview(view);
    const auto pixels = platform::ScreenRenderer::renderView(root);
    // The white triangle in the middle, on the shaded circle.
    EXPECT_TRUE(near(drawtest::at(pixels, 26, 24), drawtest::kWhite, 12));
    // Point 8, 24 is pixel 16, 48. The root's white would read 255 here, so a red below 200 shows
    // the circle's shade over it.
    EXPECT_LT(drawtest::at(pixels, 8, 24)[0], 200);
    EXPECT_NE(view->describe().find("image=iconNewsPlay"), std::string::npos);
}

// A tab's original picture keeps its own colour; any other takes the tab bar's ink.
TEST(NamedImageArtwork, ATabsOriginalPictureKeepsItsColour) {
    // Far from the artwork's blue, so with a tolerance of 3 no pixel can count as both.
    const Color red = Color::fromRGB(255, 0, 0);
    for (const auto mode :
         {platform::ImageRenderingMode::AlwaysOriginal, platform::ImageRenderingMode::Automatic}) {
        const auto image = Image::imageNamed("iconTabHomeActive")->imageWithRenderingMode(mode);
        auto bar = std::make_shared<platform::TabBar>();
        bar->setFrame({0, 0, 100, platform::TabBar::kHeight});
        bar->setTintColor(red);
        // The same image is given twice, so the selected tab has no other picture to show, and
        // without a title no text adds to the tinted pixels.
        bar->setItems({platform::TabBarItem::createWithTitle(std::nullopt, image, image)});
        bar->setSelectedItem(bar->items().front());
        const auto pixels = platform::ScreenRenderer::renderView(bar);
        int blue = 0;
        int tinted = 0;
        for (int y = 0; y < pixels.height(); ++y) {
            for (int x = 0; x < pixels.width(); ++x) {
                blue += near(pixels.rgbaAt(x, y), bytesOf(kArtworkBlue), 3);
                tinted += near(pixels.rgbaAt(x, y), bytesOf(red), 3);
            }
        }
        const bool original = mode == platform::ImageRenderingMode::AlwaysOriginal;
        // Exactly one of the two colours may appear: blue when the picture is original, the tint
        // otherwise. More than 100 pixels rules out a few stray matches.
        EXPECT_GT(original ? blue : tinted, 100);
        EXPECT_EQ(original ? tinted : blue, 0);
    }
}

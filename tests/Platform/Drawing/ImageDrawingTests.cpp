#include "Platform/Drawing/Canvas.h"
#include "Platform/Drawing/ImageDrawing.h"
#include "Platform/Drawing/ImageSurfaceCache.h"
#include "Platform/Drawing/PixelBuffer.h"
#include "Platform/UI/Image.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

using platform::Canvas;
using platform::Color;
using platform::Image;
using platform::ImageDrawing;
using platform::ImageOrientation;
using platform::ImageSurfaceCache;
using platform::PixelBuffer;
using platform::Rect;

namespace {

// A picture whose every pixel differs from its neighbours, partly transparent, so any misplaced
// or misfiltered pixel shows.
Image patterned(int width, int height, ImageOrientation orientation = ImageOrientation::Up) {
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            uint8_t* pixel = &rgba[(static_cast<size_t>(y) * width + x) * 4];
            pixel[0] = uint8_t(x * 37 + y * 11);
            pixel[1] = uint8_t(y * 53 + x * 7);
            pixel[2] = uint8_t((x ^ y) * 29);
            pixel[3] = uint8_t(128 + (x * y) % 128);
        }
    }
    return *Image::withPixels(width, height, std::move(rgba), 1, orientation);
}

// The picture drawn the plain way, rescaled by Cairo's good filter as it is drawn: what every
// frame showed before pictures were kept at their drawn size. Upright pictures only.
PixelBuffer stretchedByCairo(const Image& upright, const Rect& rect, double scale, double alpha = 1,
                             std::optional<Color> tint = std::nullopt) {
    const int width = upright.pixelWidth();
    const int height = upright.pixelHeight();
    cairo_surface_t* picture = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    auto* words = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(picture));
    const int rowWords = cairo_image_surface_get_stride(picture) / 4;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const auto rgba = *upright.pixelAt(x, y);
            const auto premultiplied = [&](int c) {
                return uint32_t((rgba[c] * rgba[3] + 127) / 255);
            };
            words[y * rowWords + x] = uint32_t(rgba[3]) << 24 | premultiplied(0) << 16 |
                                      premultiplied(1) << 8 | premultiplied(2);
        }
    }
    cairo_surface_mark_dirty(picture);
    PixelBuffer buffer(100, 80);
    {
        Canvas canvas(buffer, scale);
        cairo_t* context = canvas.context();
        cairo_rectangle(context, rect.minX(), rect.minY(), rect.width(), rect.height());
        cairo_clip(context);
        cairo_translate(context, rect.minX(), rect.minY());
        cairo_scale(context, rect.width() / width, rect.height() / height);
        cairo_pattern_t* pattern = cairo_pattern_create_for_surface(picture);
        cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
        cairo_pattern_set_filter(pattern, CAIRO_FILTER_GOOD);
        if (tint) {
            cairo_set_source_rgba(context, tint->red, tint->green, tint->blue, tint->alpha * alpha);
            cairo_mask(context, pattern);
        } else {
            cairo_set_source(context, pattern);
            cairo_paint_with_alpha(context, alpha);
        }
        cairo_pattern_destroy(pattern);
    }
    cairo_surface_destroy(picture);
    return buffer;
}

PixelBuffer drawn(const Image& image, const Rect& rect, double scale, double alpha = 1,
                  std::optional<Color> tint = std::nullopt) {
    PixelBuffer buffer(100, 80);
    Canvas canvas(buffer, scale);
    ImageDrawing::draw(canvas.context(), image, rect, alpha, tint);
    return buffer;
}

// Every premultiplied component within rounding: Cairo places samples in fixed point, so a
// picture scaled at another offset may weigh neighbours a step apart, two levels at most between
// this picture's sharply different neighbours. Names the first pixel that is not.
testing::AssertionResult samePixels(const PixelBuffer& actual, const PixelBuffer& expected) {
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            const uint32_t a = actual.data()[y * actual.width() + x];
            const uint32_t e = expected.data()[y * expected.width() + x];
            for (int shift = 0; shift < 32; shift += 8) {
                if (std::abs(int(a >> shift & 0xff) - int(e >> shift & 0xff)) > 2)
                    return testing::AssertionFailure() << "pixel " << x << "," << y << ": "
                                                       << std::hex << a << " not " << e << std::dec;
            }
        }
    }
    return testing::AssertionSuccess();
}

struct ImageDrawingTest : testing::Test {
    ImageSurfaceCache& cache = ImageSurfaceCache::shared();
    void SetUp() override { cache.removeAll(); }
    void TearDown() override { cache.removeAll(); }
};

} // namespace

TEST_F(ImageDrawingTest, PicturesShowTheSamePixelsAsWhenRescaledOnEveryFrame) {
    struct Case {
        std::string name;
        ImageOrientation orientation;
        Rect rect;
        double scale;
        double alpha;
        std::optional<Color> tint;
    };
    const Case cases[] = {
        {"shrunk on whole pixels", ImageOrientation::Up, {3, 4, 20, 15}, 2, 1, {}},
        {"grown at three pixels a point", ImageOrientation::Up, {1, 2, 25, 20}, 3, 1, {}},
        {"half a point lands on a whole pixel",
         ImageOrientation::Up,
         {2.5, 1.5, 17.5, 9},
         2,
         1,
         {}},
        {"off whole pixels", ImageOrientation::Up, {2.3, 1.7, 20.2, 15.1}, 2, 1, {}},
        {"at its own size", ImageOrientation::Up, {5, 5, 20, 15}, 2, 1, {}},
        {"turned right", ImageOrientation::Right, {4, 3, 15, 20}, 2, 1, {}},
        {"mirrored", ImageOrientation::UpMirrored, {4, 3, 30, 20}, 2, 1, {}},
        {"faded", ImageOrientation::Up, {3, 4, 20, 15}, 2, 0.4, {}},
        {"tinted", ImageOrientation::Up, {3, 4, 20, 15}, 2, 0.8, Color::fromFractions(0, 0.5, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cache.removeAll();
        const Image picture = patterned(40, 30, c.orientation);
        const Image upright = picture.redrawnUpright();
        const PixelBuffer expected = stretchedByCairo(upright, c.rect, c.scale, c.alpha, c.tint);
        EXPECT_TRUE(samePixels(drawn(picture, c.rect, c.scale, c.alpha, c.tint), expected));
        // The second frame draws from what the first kept.
        EXPECT_TRUE(samePixels(drawn(picture, c.rect, c.scale, c.alpha, c.tint), expected));
    }
}

TEST_F(ImageDrawingTest, AMovedPictureReusesItsScaledCopy) {
    const Image picture = patterned(40, 30);
    drawn(picture, {3, 4, 20, 15}, 2);
    cairo_surface_t* copy = cache.scaledCopy(picture, {40, 30, 0, 0}).surface;
    EXPECT_EQ(copy, nullptr) << "a picture drawn at its own size needs no copy";
    drawn(picture, {3, 4, 10, 7.5}, 2);
    copy = cache.scaledCopy(picture, {20, 15, 0, 0}).surface;
    ASSERT_NE(copy, nullptr);
    // The picture's own surface went with the copy made: the copy is all it keeps.
    const size_t bytes = cache.bytes();
    EXPECT_EQ(bytes, 20u * 15 * 4);
    for (double y : {4.0, 9.5, 31.0}) {
        const Rect moved{7, y, 10, 7.5};
        EXPECT_TRUE(samePixels(drawn(picture, moved, 2), stretchedByCairo(picture, moved, 2)));
        EXPECT_EQ(cache.scaledCopy(picture, {20, 15, 0, 0}).surface, copy);
        EXPECT_EQ(cache.bytes(), bytes);
    }
    // A picture filling a view lands between pixels: moved by whole pixels, it keeps its copy;
    // by a fraction, it takes another, as right.
    const Rect between{2.25, 4.125, 10.3125, 7.6875};
    drawn(picture, between, 2);
    const platform::ImageSurfaceCache::Placement placed{20.625, 15.375, 0.5, 0.25};
    cairo_surface_t* betweenCopy = cache.scaledCopy(picture, placed).surface;
    ASSERT_NE(betweenCopy, nullptr);
    for (const Rect& moved :
         {Rect{3.25, 5.125, 10.3125, 7.6875}, Rect{12.75, 30.625, 10.3125, 7.6875}}) {
        EXPECT_TRUE(samePixels(drawn(picture, moved, 2), stretchedByCairo(picture, moved, 2)));
        EXPECT_EQ(cache.scaledCopy(picture, placed).surface, betweenCopy);
    }
    const Rect fraction{2.375, 4.125, 10.3125, 7.6875};
    EXPECT_TRUE(samePixels(drawn(picture, fraction, 2), stretchedByCairo(picture, fraction, 2)));
    EXPECT_NE(cache.scaledCopy(picture, {20.625, 15.375, 0.75, 0.25}).surface, nullptr);

    // A copy of the same pixels, as a view holds it, finds the same scaled copy.
    const Image held = picture;
    drawn(held, {0, 0, 10, 7.5}, 2);
    EXPECT_EQ(cache.scaledCopy(held, {20, 15, 0, 0}).surface, copy);

    // Drawn at its own size again, it converts its own pixels anew.
    const Rect own{3, 4, 20, 15};
    EXPECT_TRUE(samePixels(drawn(picture, own, 2), stretchedByCairo(picture, own, 2)));
}

TEST_F(ImageDrawingTest, APictureShownAtSeveralSizesKeepsEachAndDrawsEachRight) {
    const Image picture = patterned(40, 30);
    const Rect small{2, 2, 10, 7.5};
    const Rect large{20, 10, 30, 22.5};
    drawn(picture, small, 2);
    drawn(picture, large, 2);
    cairo_surface_t* smallCopy = cache.scaledCopy(picture, {20, 15, 0, 0}).surface;
    cairo_surface_t* largeCopy = cache.scaledCopy(picture, {60, 45, 0, 0}).surface;
    ASSERT_NE(smallCopy, nullptr);
    ASSERT_NE(largeCopy, nullptr);
    EXPECT_TRUE(samePixels(drawn(picture, small, 2), stretchedByCairo(picture, small, 2)));
    EXPECT_TRUE(samePixels(drawn(picture, large, 2), stretchedByCairo(picture, large, 2)));
    EXPECT_EQ(cache.scaledCopy(picture, {20, 15, 0, 0}).surface, smallCopy);
    EXPECT_EQ(cache.scaledCopy(picture, {60, 45, 0, 0}).surface, largeCopy);

    // Drawn through more sizes than it keeps, the least recent goes and is drawn again right.
    for (size_t i = 0; i < ImageSurfaceCache::kMaxScaledCopies; ++i)
        drawn(picture, {0, 0, 11.0 + i, 9}, 2);
    EXPECT_EQ(cache.scaledCopy(picture, {20, 15, 0, 0}).surface, nullptr);
    EXPECT_TRUE(samePixels(drawn(picture, small, 2), stretchedByCairo(picture, small, 2)));
    EXPECT_LE(cache.bytes(),
              40u * 30 * 4 + ImageSurfaceCache::kMaxScaledCopies * size_t(60) * 45 * 4);
}

TEST_F(ImageDrawingTest, ScaledCopiesStayWithinTheCacheAndGoWithTheirPicture) {
    std::vector<Image> pictures;
    for (int i = 0; i < 40; ++i) {
        pictures.push_back(patterned(400, 300));
        // Each drawn at a size larger than itself: the copies outweigh the pictures.
        drawn(pictures.back(), {0, 0, 100, 80}, 6);
        EXPECT_LE(cache.bytes(), ImageSurfaceCache::kMaxBytes);
    }
    EXPECT_NE(cache.scaledCopy(pictures.back(), {600, 480, 0, 0}).surface, nullptr);
    EXPECT_EQ(cache.scaledCopy(pictures.front(), {600, 480, 0, 0}).surface, nullptr);
    pictures.clear();
    // Anything drawn next finds that the pictures nobody holds took their copies along.
    const Image next = patterned(4, 4);
    drawn(next, {0, 0, 2, 2}, 2);
    EXPECT_EQ(cache.bytes(), 4u * 4 * 4);
}

TEST_F(ImageDrawingTest, TheSamePixelsTurnedAnotherWayKeepTheirOwnCopy) {
    const Image picture = patterned(40, 30);
    const Image turned = picture.withOrientation(ImageOrientation::Down);
    const Rect rect{3, 4, 10, 7.5};
    drawn(picture, rect, 2);
    EXPECT_TRUE(
        samePixels(drawn(turned, rect, 2), stretchedByCairo(turned.redrawnUpright(), rect, 2)));
    EXPECT_NE(cache.scaledCopy(picture, {20, 15, 0, 0}).surface,
              cache.scaledCopy(turned, {20, 15, 0, 0}).surface);
}

// A picture scrolled out of the view that clips it draws nothing and converts nothing; one a
// fraction of a pixel inside the clip is drawn as always.
TEST_F(ImageDrawingTest, APictureOutsideTheClipIsLeftAlone) {
    const Image picture = patterned(40, 30);
    const auto clippedDraw = [&](const Rect& rect) {
        PixelBuffer buffer(100, 80);
        Canvas canvas(buffer, 2);
        cairo_rectangle(canvas.context(), 10, 10, 20, 10);
        cairo_clip(canvas.context());
        ImageDrawing::draw(canvas.context(), picture, rect, 1, std::nullopt);
        return buffer;
    };
    for (const Rect& outside : {Rect{10, -20, 20, 15}, Rect{31, 10, 20, 15}, Rect{-40, 5, 20, 15},
                                Rect{10, 21, 20, 15}}) {
        EXPECT_EQ(clippedDraw(outside), PixelBuffer(100, 80));
        EXPECT_EQ(cache.bytes(), 0u);
    }
    const Rect barelyInside{10, -4.75, 20, 15};
    const PixelBuffer drawnInside = clippedDraw(barelyInside);
    EXPECT_NE(drawnInside, PixelBuffer(100, 80));
    EXPECT_NE(cache.bytes(), 0u);
    cache.removeAll();
    EXPECT_EQ(clippedDraw(barelyInside), drawnInside);
}

namespace {

// An opaque picture whose every pixel differs from its neighbours.
Image opaquePatterned(int width, int height) {
    Image picture = patterned(width, height);
    std::vector<uint8_t> rgba = picture.pixels();
    for (size_t alpha = 3; alpha < rgba.size(); alpha += 4)
        rgba[alpha] = 255;
    return *Image::withPixels(width, height, std::move(rgba));
}

// What lies under the picture: translucent stripes, so any edge pixel not blended shows.
void paintGround(cairo_t* context) {
    for (int x = 0; x < 50; x += 2) {
        cairo_rectangle(context, x, 0, 1, 40);
        cairo_set_source_rgba(context, x / 50.0, 0.5, 1 - x / 50.0, 0.7);
        cairo_fill(context);
    }
}

} // namespace

// The copy of an opaque picture is copied, not blended, where the clip lets pixels through whole:
// the pixels are those its copy, blended, gives, edges partly covered and soft clips included.
TEST_F(ImageDrawingTest, AnOpaquePictureShowsWhatItsCopyBlendedOverTheGroundShows) {
    const Image picture = opaquePatterned(40, 30);
    // Each lands on a copy of 41 x 30.5 pixels with its corner half a pixel past (4, 3).
    const Rect rect{2.25, 1.75, 20.5, 15.25};
    const ImageSurfaceCache::Placement placement{41, 30.5, 0.5, 0.5};
    const struct {
        const char* name;
        std::function<void(cairo_t*)> clip;
        // The pixels the clip lets through whole, as the layers drawn tell them.
        platform::PixelRect open;
        double alpha;
    } cases[] = {
        {"unclipped", [](cairo_t*) {}, platform::PixelRect::everything(), 1},
        {"in a clip of whole pixels",
         [](cairo_t* context) { cairo_rectangle(context, 5, 4, 10, 6); },
         {10, 8, 30, 20},
         1},
        {"in a clip between pixels",
         [](cairo_t* context) { cairo_rectangle(context, 5.3, 4.2, 10.1, 6.7); },
         {11, 9, 30, 21},
         1},
        {"in a rounded clip",
         [](cairo_t* context) {
             cairo_new_sub_path(context);
             cairo_arc(context, 12, 9, 7, 0, 2 * std::numbers::pi);
         },
         {15, 9, 33, 27},
         1},
        {"where the clip is not known", [](cairo_t*) {}, {}, 1},
        {"faded", [](cairo_t*) {}, platform::PixelRect::everything(), 0.6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cache.removeAll();
        const auto draw = [&](const std::function<void(cairo_t*)>& paint) {
            PixelBuffer buffer(100, 80);
            Canvas canvas(buffer, 2);
            paintGround(canvas.context());
            c.clip(canvas.context());
            if (cairo_has_current_point(canvas.context())) cairo_clip(canvas.context());
            paint(canvas.context());
            return buffer;
        };
        const auto drawPicture = [&](cairo_t* context) {
            ImageDrawing::draw(context, picture, rect, c.alpha, std::nullopt, c.open);
        };
        const PixelBuffer first = draw(drawPicture);
        cairo_surface_t* copy = cache.scaledCopy(picture, placement).surface;
        ASSERT_NE(copy, nullptr);
        const PixelBuffer blended = draw([&](cairo_t* context) {
            cairo_identity_matrix(context);
            cairo_rectangle(context, 4, 3, 42, 31);
            cairo_clip(context);
            cairo_set_source_surface(context, copy, 4, 3);
            cairo_paint_with_alpha(context, c.alpha);
        });
        EXPECT_EQ(first, blended);
        EXPECT_EQ(draw(drawPicture), blended) << "from the copy kept";
    }
}

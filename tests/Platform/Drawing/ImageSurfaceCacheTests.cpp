/*
 * Checks how pictures are turned into cairo surfaces and kept in the one shared cache. The tests
 * ask for a picture's surface, then look at the pointer, the first pixel and the cache's byte
 * count, which at four bytes a pixel shows how many surfaces it holds. As the cache outlives a
 * test, the fixture empties it before and after each one. Frames matter only where `beginFrame` is
 * called: pictures drawn in the latest frames may then exceed the byte limit.
 */
#include "Platform/Drawing/ImageSurfaceCache.h"
#include "Platform/UI/Image.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

using platform::Image;
using platform::ImageSurfaceCache;

namespace {

// A square picture of one colour.
Image filled(int side, uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
    std::vector<uint8_t> rgba(static_cast<size_t>(side) * side * 4);
    const uint8_t pixel[4] = {r, g, b, a};
    for (size_t i = 0; i < rgba.size(); i += 4)
        std::memcpy(&rgba[i], pixel, 4);
    return *Image::withPixels(side, side, std::move(rgba));
}

// The first pixel as one 32-bit ARGB word in native byte order. The flush comes first because
// cairo may still hold drawing that has not reached the image memory.
uint32_t firstPixel(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    return *reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface));
}

struct ImageSurfaceCacheTest : testing::Test {
    ImageSurfaceCache& cache = ImageSurfaceCache::shared();
    void SetUp() override { cache.removeAll(); }
    void TearDown() override { cache.removeAll(); }
};

} // namespace

TEST_F(ImageSurfaceCacheTest, APictureIsConvertedOnceAndPremultiplied) {
    const Image picture = filled(8, 255, 0, 0, 128);
    const Image copy = picture;
    cairo_surface_t* surface = cache.surfaceForImage(picture);
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(cache.surfaceForImage(copy), surface);
    // Cairo keeps colour multiplied by alpha: red 255 at alpha 128 becomes 128, so alpha and red
    // are both 0x80.
    EXPECT_EQ(firstPixel(surface), 0x80800000u);
    EXPECT_EQ(cache.bytes(), 8u * 8 * 4);
    EXPECT_EQ(cache.surfaceForImage(Image::withPixelSize(8, 8)), nullptr);
}

TEST_F(ImageSurfaceCacheTest, APictureNobodyHoldsTakesItsSurfaceAlong) {
    std::optional<Image> red = filled(64, 255, 0, 0);
    ASSERT_NE(cache.surfaceForImage(*red), nullptr);
    // Drops the only holder of the pixels, so the cached surface has no picture left.
    red.reset();
    // A new picture of the same size may well get the freed pixels' address: it must still get
    // its own surface, and the one nobody can draw any more is gone.
    const Image blue = filled(64, 0, 0, 255);
    cairo_surface_t* surface = cache.surfaceForImage(blue);
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(firstPixel(surface), 0xff0000ffu);
    // Room for one surface, 16384 bytes: red's entry is no longer counted.
    EXPECT_EQ(cache.bytes(), 64u * 64 * 4);
}

TEST_F(ImageSurfaceCacheTest, SurfacesStayWithinTheirBytesTheLatestDrawnKept) {
    std::vector<Image> pictures;
    const int side = 1024;
    const size_t each = size_t(side) * side * 4;
    // Runs past the limit on purpose, so the last pictures fit only if earlier ones are let go.
    for (size_t i = 0; i * each <= ImageSurfaceCache::kMaxBytes + each; ++i) {
        pictures.push_back(filled(side, uint8_t(i), 0, 0));
        ASSERT_NE(cache.surfaceForImage(pictures.back()), nullptr);
        EXPECT_LE(cache.bytes(), ImageSurfaceCache::kMaxBytes);
    }
    cairo_surface_t* latest = cache.surfaceForImage(pictures.back());
    EXPECT_EQ(cache.surfaceForImage(pictures.back()), latest);
    // The limit rounded down to whole surfaces of 4 MiB: the cache stays as full as it can, not
    // emptied when it overflows.
    EXPECT_EQ(cache.bytes(), ImageSurfaceCache::kMaxBytes / each * each);
}

// A screen whose pictures take more than the bytes keeps them all while it is drawn again, rather
// than converting each once more on every frame; two screens later they are let go as usual.
TEST_F(ImageSurfaceCacheTest, PicturesOfTheLatestScreensStayPastTheBytes) {
    const int side = 1024;
    const size_t each = size_t(side) * side * 4;
    std::vector<Image> pictures;
    // Stops at the first picture that takes the total over the limit, which the assertion below
    // confirms.
    for (size_t i = 0; i * each <= ImageSurfaceCache::kMaxBytes; ++i)
        pictures.push_back(filled(side, uint8_t(i), 0, 0));
    const size_t all = pictures.size() * each;
    ASSERT_GT(all, ImageSurfaceCache::kMaxBytes);
    for (int frame = 0; frame < 3; ++frame) {
        cache.beginFrame();
        for (const Image& picture : pictures)
            ASSERT_NE(cache.surfaceForImage(picture), nullptr);
        EXPECT_EQ(cache.bytes(), all) << "frame " << frame;
    }
    // Two frames begin without the pictures being drawn, so they lose their hold; after one more
    // small conversion the total must be back within the limit.
    cache.beginFrame();
    cache.beginFrame();
    const Image other = filled(8, 0, 255, 0);
    ASSERT_NE(cache.surfaceForImage(other), nullptr);
    EXPECT_LE(cache.bytes(), ImageSurfaceCache::kMaxBytes);
}

TEST_F(ImageSurfaceCacheTest, APictureIsOpaqueOnceConvertedWithNoPixelLettingThrough) {
    Image spotted = filled(8, 0, 0, 255);
    std::vector<uint8_t> rgba = spotted.pixels();
    // The last byte is the alpha of the last pixel, so a scan that stops early would wrongly
    // report the picture as opaque.
    rgba.back() = 254;
    spotted = *Image::withPixels(8, 8, std::move(rgba));
    const struct {
        const char* name;
        Image picture;
        bool converted;
        bool opaque;
    } cases[] = {
        {"opaque", filled(8, 0, 0, 255), true, true},
        {"one pixel short of opaque", spotted, true, false},
        {"not converted", filled(8, 0, 0, 255), false, false},
        {"without pixels", Image::withPixelSize(8, 8), true, false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // The unconverted picture has full alpha throughout, yet must report false: opacity is
        // known only from a conversion.
        if (test.converted) cache.surfaceForImage(test.picture);
        EXPECT_EQ(cache.isOpaque(test.picture), test.opaque);
    }
}

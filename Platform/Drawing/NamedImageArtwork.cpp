/*
 * Paints the layers listed for a named image, in order, onto one Cairo surface and turns the
 * result into an Image. drawnImage asks the memory cache first, then a set of keys that failed
 * before, and only then draws and stores under the same key. drawArtwork gives the Image straight
 * RGBA bytes and hands the premultiplied surface to ImageSurfaceCache. The set of failed keys is a
 * static without a lock, so calls have to stay on one thread.
 */
#include "Platform/Drawing/NamedImageArtwork.h"

#include "Platform/Drawing/ArtworkFills.h"
#include "Platform/Drawing/ArtworkShapes.h"
#include "Platform/Drawing/ArtworkTable.h"
#include "Platform/Drawing/IconFont.h"
#include "Platform/Drawing/ImageSurfaceCache.h"
#include "Platform/Drawing/WordmarkDrawing.h"
#include "Platform/UI/ImageCache.h"
#include "Platform/UI/ImageLoader.h"

#include <cairo.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <set>
#include <vector>

namespace platform {

namespace {

// The padding, in points, comes off all four sides: 4 on a 30 x 20 image leaves a box of 22 x 12
// at (4, 4). A false result makes drawArtwork give up the whole picture; a wordmark reports no
// failure and counts as drawn.
bool drawLayer(cairo_t* context, const ArtworkLayer& layer, Size size) {
    const double p = layer.padding;
    const Rect box{p, p, size.width - 2 * p, size.height - 2 * p};
    switch (layer.kind) {
    case ArtworkLayer::Kind::Glyph:
        return IconFont::shared().drawIcon(context, layer.name, layer.color, box);
    case ArtworkLayer::Kind::Shape:
        return ArtworkShapes::draw(context, layer, box);
    case ArtworkLayer::Kind::Wordmark:
        WordmarkDrawing::draw(context, layer, box);
        return true;
    case ArtworkLayer::Kind::Gradient:
        return ArtworkFills::drawGradient(context, layer, box);
    case ArtworkLayer::Kind::Pattern:
        return ArtworkFills::drawPattern(context, layer, box);
    }
    return false;
}

// Cairo's premultiplied native-endian words as straight RGBA bytes.
std::vector<uint8_t> straightRGBA(cairo_surface_t* surface, int width, int height) {
    // 255 / alpha in 16.16 fixed point, so a pixel takes multiplications, not divisions.
    static const auto kUnpremultiply = [] {
        // Entry 0 stays 0, so a fully transparent pixel becomes four zeros with no division by
        // zero.
        std::array<uint32_t, 256> factors{};
        for (uint32_t a = 1; a < 256; ++a)
            factors[a] = (255u * 65536u + a / 2) / a;
        return factors;
    }();
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    uint8_t* out = rgba.data();
    for (int y = 0; y < height; ++y) {
        const auto* row =
            reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
        for (int x = 0; x < width; ++x, out += 4) {
            const uint32_t word = row[x];
            const uint32_t a = word >> 24;
            const uint32_t factor = kUnpremultiply[a];
            // Adding 32768, half of 65536, rounds to the nearest value: 64 at alpha 128 has the
            // factor 130560 and gives 128. The largest product, 255 times the factor of alpha 1,
            // still fits in 32 bits with the half added.
            const auto straight = [factor](uint32_t c) {
                return static_cast<uint8_t>(std::min<uint32_t>(255, (c * factor + 32768) >> 16));
            };
            out[0] = straight(word >> 16 & 0xff);
            out[1] = straight(word >> 8 & 0xff);
            out[2] = straight(word & 0xff);
            out[3] = static_cast<uint8_t>(a);
        }
    }
    return rgba;
}

std::optional<Image> drawArtwork(const ArtworkTable::Layers& layers, const Image& named) {
    const int width = named.pixelWidth();
    const int height = named.pixelHeight();
    std::shared_ptr<cairo_surface_t> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return std::nullopt;
    cairo_t* context = cairo_create(surface.get());
    // Layers are laid out in points, so 60 pixels at scale 2 are drawn as 30 points.
    cairo_scale(context, named.scale(), named.scale());
    const Size size{width / named.scale(), height / named.scale()};
    bool drawn = true;
    // The first layer that fails stops the rest from being drawn, as a picture lacking a layer is
    // never returned.
    for (const auto& layer : layers)
        drawn = drawn && drawLayer(context, layer, size);
    cairo_destroy(context);
    if (!drawn) return std::nullopt;
    // Cairo may hold back drawing until a flush, so this must come before the pixels are read
    // directly.
    cairo_surface_flush(surface.get());
    auto image =
        Image::withPixels(width, height, straightRGBA(surface.get(), width, height), named.scale());
    // The surface the pixels were read from stands for them, so no frame converts them back.
    if (image) ImageSurfaceCache::shared().keepSurfaceForImage(*image, std::move(surface));
    return image;
}

} // namespace

// A name "star" of 60 x 60 pixels at scale 2 gives "named:star@60x60@2x", so sizes and scales of
// one name do not replace each other.
std::string NamedImageArtwork::cacheKey(const Image& named) {
    char size[64];
    std::snprintf(size, sizeof size, "@%dx%d@%gx", named.pixelWidth(), named.pixelHeight(),
                  named.scale());
    return "named:" + named.name() + size;
}

std::optional<Image> NamedImageArtwork::drawnImage(const Image& named) {
    if (named.name().empty() || named.hasPixels() || named.pixelWidth() <= 0 ||
        named.pixelHeight() <= 0)
        return std::nullopt;
    const std::string key = cacheKey(named);
    const auto& cache = ImageLoader::shared().imageCache();
    if (auto kept = cache->imageFromMemoryCacheForKey(key)) return kept;
    // A name that cannot be drawn is said once, not tried again on every frame.
    static std::set<std::string> undrawable;
    if (undrawable.count(key)) return std::nullopt;
    const auto* layers = ArtworkTable::layersNamed(named.name());
    auto image = layers ? drawArtwork(*layers, named) : std::nullopt;
    if (!image) {
        // Any failure is remembered until the process ends, including a surface that could not be
        // created. The key holds the size and scale, so the same name at another size gets its own
        // try and its own message.
        undrawable.insert(key);
        std::fprintf(stderr, "No picture for the image \"%s\"; it shows as a box\n",
                     named.name().c_str());
        return std::nullopt;
    }
    cache->storeImageInMemory(*image, key);
    return image;
}

} // namespace platform

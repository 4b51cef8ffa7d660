/*
 * Converts pictures' RGBA bytes to Cairo surfaces and keeps them, with scaled copies, in a list
 * that runs from the latest drawn to the least recently drawn. A picture enters the list with its
 * full surface; keepScaledSurface later swaps that for a copy, and surfaceForImage makes it again
 * when asked. Each entry's byte count and the running total must change together, because trim
 * goes by the total when it removes entries from the back.
 */
#include "Platform/Drawing/ImageSurfaceCache.h"

#include <cairo.h>

namespace platform {

namespace {

std::shared_ptr<cairo_surface_t> makeSurface(const Image& image) {
    const int width = image.pixelWidth();
    const int height = image.pixelHeight();
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    // Ownership is taken before the status check, so a failed surface is released too.
    std::shared_ptr<cairo_surface_t> owned(surface, cairo_surface_destroy);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) return nullptr;
    const std::vector<uint8_t>& rgba = image.pixels();
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
        const uint8_t* source = rgba.data() + static_cast<size_t>(y) * width * 4;
        for (int x = 0; x < width; ++x, source += 4) {
            const uint32_t a = source[3];
            // Adding 127 rounds to the nearest value: 200 at alpha 128 gives 25727 / 255 = 100. At
            // alpha 255 the colour comes out unchanged, and it never exceeds alpha, as
            // premultiplied pixels require.
            const auto premultiply = [a](uint32_t c) { return (c * a + 127) / 255; };
            // ARGB32 is a 32-bit word in the machine's own byte order, so the channels are placed
            // by shifts rather than byte by byte.
            row[x] = a << 24 | premultiply(source[0]) << 16 | premultiply(source[1]) << 8 |
                     premultiply(source[2]);
        }
    }
    // Cairo has to be told of pixels written behind its back.
    cairo_surface_mark_dirty(surface);
    return owned;
}

// The pixels of a copy of an opaque picture that are opaque too: all but the rows and columns at
// its edges that the placement covers in part. None should any other pixel let anything through.
PixelRect opaqueInside(cairo_surface_t* copy) {
    cairo_surface_flush(copy);
    const unsigned char* data = cairo_image_surface_get_data(copy);
    const int stride = cairo_image_surface_get_stride(copy);
    PixelRect inside{0, 0, cairo_image_surface_get_width(copy),
                     cairo_image_surface_get_height(copy)};
    const auto opaque = [&](int x, int y) {
        return reinterpret_cast<const uint32_t*>(data + ptrdiff_t(y) * stride)[x] >> 24 == 0xff;
    };
    const auto opaqueRow = [&](int y) {
        for (int x = inside.minX; x < inside.maxX; ++x)
            if (!opaque(x, y)) return false;
        return true;
    };
    const auto opaqueColumn = [&](int x) {
        for (int y = inside.minY; y < inside.maxY; ++y)
            if (!opaque(x, y)) return false;
        return true;
    };
    // Each side gives up at most one row or column. Rows are tested over the full width first: a
    // 10 by 8 copy whose left column alone is soft loses its top and bottom rows, then that
    // column, leaving x 1 to 10 and y 1 to 7.
    if (!inside.isEmpty() && !opaqueRow(inside.minY)) ++inside.minY;
    if (!inside.isEmpty() && !opaqueRow(inside.maxY - 1)) --inside.maxY;
    if (!inside.isEmpty() && !opaqueColumn(inside.minX)) ++inside.minX;
    if (!inside.isEmpty() && !opaqueColumn(inside.maxX - 1)) --inside.maxX;
    // The row test now spans only the columns left. One soft pixel inside empties the result,
    // since the caller copies these pixels over the background without blending.
    for (int y = inside.minY; y < inside.maxY; ++y)
        if (!opaqueRow(y)) return {};
    return inside.isEmpty() ? PixelRect{} : inside;
}

} // namespace

ImageSurfaceCache& ImageSurfaceCache::shared() {
    static ImageSurfaceCache cache;
    return cache;
}

cairo_surface_t* ImageSurfaceCache::surfaceForImage(const Image& image) {
    if (!image.hasPixels()) return nullptr;
    const auto entry = find(image);
    if (entry != entries_.end()) {
        touch(entry);
        // touch has just moved the entry to the front, where trim cannot remove it, so the pointer
        // returned below stays good.
        Entry& kept = entries_.front();
        if (!kept.surface) {
            kept.surface = makeSurface(image);
            if (!kept.surface) return nullptr;
            kept.surfaceBytes = image.pixels().size();
            kept.bytes += kept.surfaceBytes;
            bytes_ += kept.surfaceBytes;
            trim();
        }
        return kept.surface.get();
    }
    auto surface = makeSurface(image);
    if (!surface) return nullptr;
    return keep(image, std::move(surface));
}

ImageSurfaceCache::Copy ImageSurfaceCache::scaledCopy(const Image& image,
                                                      const Placement& placement) {
    if (!image.hasPixels()) return {};
    const auto entry = find(image);
    if (entry == entries_.end()) return {};
    auto& scaled = entry->scaled;
    for (auto it = scaled.begin(); it != scaled.end(); ++it) {
        // Pictures sharing pixels may differ in orientation, and a copy already has its
        // orientation drawn in, so both must match.
        if (it->placement != placement || it->orientation != image.orientation()) continue;
        // Splicing relinks the node without copying it; the latest copy stands first, and the
        // oldest is the one dropped when there are too many.
        scaled.splice(scaled.begin(), scaled, it);
        touch(entry);
        return {scaled.front().surface.get(), scaled.front().opaque};
    }
    return {};
}

PixelRect ImageSurfaceCache::keepScaledSurface(const Image& image, const Placement& placement,
                                               std::shared_ptr<cairo_surface_t> surface) {
    if (!image.hasPixels() || !surface) return {};
    const auto entry = find(image);
    if (entry == entries_.end()) return {};
    auto& scaled = entry->scaled;
    // An equal copy is replaced, so a placement and orientation occur once per picture.
    std::erase_if(scaled, [&](const Scaled& copy) {
        return copy.placement == placement && copy.orientation == image.orientation();
    });
    const size_t bytes = size_t(cairo_image_surface_get_stride(surface.get())) *
                         size_t(cairo_image_surface_get_height(surface.get()));
    // Must come before the surface is moved into the list on the next line.
    const PixelRect opaque = entry->opaque ? opaqueInside(surface.get()) : PixelRect{};
    scaled.push_front({placement, image.orientation(), std::move(surface), bytes, opaque});
    while (scaled.size() > kMaxScaledCopies)
        scaled.pop_back();
    // The copy is what the screen shows; the picture's own surface is only needed to scale it
    // again, and its pixels give that surface again should that be.
    entry->surface.reset();
    entry->surfaceBytes = 0;
    // The entry's old count leaves the total and a fresh sum goes in, which also settles the
    // copies dropped above. A 4000-byte surface with one 1000-byte copy that gains another such
    // copy goes from 5000 to 2000.
    bytes_ -= entry->bytes;
    entry->bytes = 0;
    for (const Scaled& copy : scaled)
        entry->bytes += copy.bytes;
    bytes_ += entry->bytes;
    // Touching before trimming puts this entry at the front, out of trim's reach.
    touch(entry);
    trim();
    return opaque;
}

void ImageSurfaceCache::keepSurfaceForImage(const Image& image,
                                            std::shared_ptr<cairo_surface_t> surface) {
    if (image.hasPixels() && surface) keep(image, std::move(surface));
}

bool ImageSurfaceCache::isOpaque(const Image& image) {
    if (!image.hasPixels()) return false;
    const auto entry = find(image);
    // Asking does not count as drawing: the entry keeps its place in the order.
    return entry != entries_.end() && entry->opaque;
}

void ImageSurfaceCache::removeAll() {
    entries_.clear();
    bytes_ = 0;
    // Back at 0, trim goes by bytes alone until the next beginFrame.
    frame_ = 0;
}

cairo_surface_t* ImageSurfaceCache::keep(const Image& image,
                                         std::shared_ptr<cairo_surface_t> surface) {
    const std::vector<uint8_t>& rgba = image.pixels();
    const size_t bytes = rgba.size();
    bool opaque = true;
    // Alpha is every fourth byte, from index 3; the scan stops at the first value below 255.
    for (size_t alpha = 3; alpha < bytes && opaque; alpha += 4)
        opaque = rgba[alpha] == 255;
    // The count appears twice because the surface is all the entry holds so far.
    entries_.push_front({image.weakPixels(), std::move(surface), bytes, bytes, {}, frame_, opaque});
    bytes_ += bytes;
    trim();
    return entries_.front().surface.get();
}

std::list<ImageSurfaceCache::Entry>::iterator ImageSurfaceCache::find(const Image& image) {
    const std::vector<uint8_t>* pixels = &image.pixels();
    for (auto it = entries_.begin(); it != entries_.end();) {
        // Pictures match by the address of their pixels, not their contents. Locking first rules
        // out a dead entry whose address a new picture has been given.
        const auto kept = it->pixels.lock();
        if (!kept) {
            it = remove(it);
            continue;
        }
        if (kept.get() == pixels) return it;
        ++it;
    }
    return entries_.end();
}

void ImageSurfaceCache::touch(std::list<Entry>::iterator entry) {
    entry->drawnInFrame = frame_;
    entries_.splice(entries_.begin(), entries_, entry);
}

// The picture drawn last stays, whatever its size, so the surface just handed out lives on; so do
// those of the current and the last screen, the most recently drawn at the front.
void ImageSurfaceCache::trim() {
    while (bytes_ > kMaxBytes && entries_.size() > 1) {
        const auto oldest = std::prev(entries_.end());
        // At frame 7, entries drawn in 6 or 7 stay and one from 5 goes. The back entry is the
        // oldest, so if it must stay, so must those ahead of it. Adding 1 on the left avoids an
        // unsigned wrap.
        if (frame_ > 0 && oldest->drawnInFrame + 1 >= frame_) return;
        remove(oldest);
    }
}

std::list<ImageSurfaceCache::Entry>::iterator
ImageSurfaceCache::remove(std::list<Entry>::iterator entry) {
    // The bytes are read before erasing, which destroys the entry.
    bytes_ -= entry->bytes;
    return entries_.erase(entry);
}

} // namespace platform

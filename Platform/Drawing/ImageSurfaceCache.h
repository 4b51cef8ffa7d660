#pragma once

#include "Platform/Drawing/PixelRect.h"
#include "Platform/UI/Image.h"

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <vector>

typedef struct _cairo_surface cairo_surface_t;

namespace platform {

// Cairo surfaces of the pictures drawn lately, so a picture on screen is converted to Cairo's
// premultiplied pixels once rather than on every frame. A picture is known by its pixels, which
// the entry follows without keeping them: a picture nobody holds any more takes its surface with
// it, and a new picture can never take an old one's place. A picture also keeps its latest copies
// scaled to the pixel sizes it is drawn at, so a frame that only moves it copies pixels rather than
// rescaling them; once it has a copy, its own surface goes, converted again only for a size it has
// no copy for. The least recently drawn pictures go first, with their copies, past kMaxBytes, a
// few screens of pictures: the decoded pictures themselves are kept elsewhere. Pictures drawn in
// the current or the last screen drawn stay even past kMaxBytes, so a screen whose pictures and
// copies take more never converts them all again on each frame. Main thread only.
class ImageSurfaceCache {
public:
    static constexpr size_t kMaxBytes = 12 * 1024 * 1024;
    // Scaled copies kept per picture, the latest drawn: a picture shown at a few sizes at once
    // keeps them all, one animated through sizes does not pile them up.
    static constexpr size_t kMaxScaledCopies = 3;

    // Where a scaled copy is drawn, in device pixels: the picture's upright size and how far past
    // a whole pixel its corner lies, which the copy's pixels keep.
    struct Placement {
        double width;
        double height;
        double offsetX;
        double offsetY;
        bool operator==(const Placement&) const = default;
    };

    // A kept copy, and the pixels of it that let nothing through (in the copy's own pixels): those
    // of an opaque picture's copy but the edges its placement covers only in part.
    struct Copy {
        cairo_surface_t* surface = nullptr;
        PixelRect opaque;
    };

    static ImageSurfaceCache& shared();

    // The surface of a picture with pixels (stored orientation); empty without pixels. Valid until
    // the next call, which may be one that keeps a scaled copy and lets it go.
    cairo_surface_t* surfaceForImage(const Image& image);
    // Keeps a surface already drawn for a picture with pixels (those pixels, premultiplied), so
    // its first use converts nothing.
    void keepSurfaceForImage(const Image& image, std::shared_ptr<cairo_surface_t> surface);
    // The copy of a picture drawn upright (in its orientation) at a placement, kept by
    // keepScaledSurface; empty when none is. Counts as the picture drawn. Valid until the next
    // call.
    Copy scaledCopy(const Image& image, const Placement& placement);
    // Keeps such a copy with its picture, which must have been drawn (surfaceForImage) lately;
    // nothing is kept for a picture no longer kept. Returns the copy's pixels that let nothing
    // through, as scaledCopy would give them (none when nothing is kept).
    PixelRect keepScaledSurface(const Image& image, const Placement& placement,
                                std::shared_ptr<cairo_surface_t> surface);
    // Whether every pixel of a picture kept here is opaque; false for one not kept.
    bool isOpaque(const Image& image);
    // A new screen is being drawn: pictures drawn two screens ago no longer stay past kMaxBytes.
    void beginFrame() { ++frame_; }
    // The bytes of the surfaces kept, scaled copies included.
    size_t bytes() const { return bytes_; }
    // Forgets every picture, and the screens drawn.
    void removeAll();

private:
    ImageSurfaceCache() = default;

    struct Scaled {
        Placement placement;
        ImageOrientation orientation;
        std::shared_ptr<cairo_surface_t> surface;
        size_t bytes;
        PixelRect opaque;
    };

    struct Entry {
        std::weak_ptr<const std::vector<uint8_t>> pixels;
        std::shared_ptr<cairo_surface_t> surface;
        size_t surfaceBytes;
        // The surface's and the scaled copies'.
        size_t bytes;
        std::list<Scaled> scaled;
        uint64_t drawnInFrame;
        bool opaque;
    };

    cairo_surface_t* keep(const Image& image, std::shared_ptr<cairo_surface_t> surface);
    // The live entry of a picture's pixels, dropping dead entries on the way; end() when none.
    std::list<Entry>::iterator find(const Image& image);
    // Moves a live entry to the front, drawn in this frame.
    void touch(std::list<Entry>::iterator entry);
    void trim();
    std::list<Entry>::iterator remove(std::list<Entry>::iterator entry);

    std::list<Entry> entries_;
    size_t bytes_ = 0;
    // 0 until screens are drawn: then only the bytes bound what is kept.
    uint64_t frame_ = 0;
};

} // namespace platform

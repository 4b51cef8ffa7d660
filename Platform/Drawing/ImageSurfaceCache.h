#pragma once

#include "Platform/UI/Image.h"

#include <cstddef>
#include <list>
#include <memory>
#include <vector>

typedef struct _cairo_surface cairo_surface_t;

namespace platform {

// Cairo surfaces of the pictures drawn lately, so a picture on screen is converted to Cairo's
// premultiplied pixels once rather than on every frame. A picture is known by its pixels, which
// the entry follows without keeping them: a picture nobody holds any more takes its surface with
// it, and a new picture can never take an old one's place. The least recently drawn go first past
// kMaxBytes, a few screens of pictures: the decoded pictures themselves are kept elsewhere. Main
// thread only.
class ImageSurfaceCache {
public:
    static constexpr size_t kMaxBytes = 12 * 1024 * 1024;

    static ImageSurfaceCache& shared();

    // The surface of a picture with pixels (stored orientation); empty without pixels. Valid until
    // the next call.
    cairo_surface_t* surfaceForImage(const Image& image);
    // Keeps a surface already drawn for a picture with pixels (those pixels, premultiplied), so
    // its first use converts nothing.
    void keepSurfaceForImage(const Image& image, std::shared_ptr<cairo_surface_t> surface);
    // The bytes of the surfaces kept.
    size_t bytes() const { return bytes_; }
    void removeAll();

private:
    ImageSurfaceCache() = default;

    struct Entry {
        std::weak_ptr<const std::vector<uint8_t>> pixels;
        std::shared_ptr<cairo_surface_t> surface;
        size_t bytes;
    };

    cairo_surface_t* keep(const Image& image, std::shared_ptr<cairo_surface_t> surface);
    std::list<Entry>::iterator remove(std::list<Entry>::iterator entry);

    std::list<Entry> entries_;
    size_t bytes_ = 0;
};

} // namespace platform

#pragma once

#include "Platform/UI/BezierPath.h"
#include "Platform/UI/Size.h"

#include <cstddef>
#include <list>
#include <optional>

typedef struct _cairo_surface cairo_surface_t;

namespace platform {

// Blurred shadows kept from one drawing of the screen to the next: a shadow is blurred once for a
// layer at a size and kept while the layer, its shadow and how it lands on the pixels stay the
// same (a list scrolled by whole pixels, or by fractions that land on the same pixel, moves its
// cards' shadows without blurring them again).
// The least recently used go first past kMaxEntries or kMaxBytes. Main thread only.
class ShadowCache {
public:
    static constexpr size_t kMaxEntries = 48;
    static constexpr size_t kMaxBytes = 12 * 1024 * 1024;

    struct Key {
        const void* layer = nullptr;
        Size size;
        double radius = 0;
        Size offset;
        std::optional<BezierPath> path;
        // Without a path the shadow follows the layer's own drawing, which these shape.
        double cornerRadius = 0;
        bool hasBackground = false;
        // The device transform's linear part and where the layer's origin falls within a pixel
        // of the shadow's picture, in 1/256 pixel.
        double xx = 0, yx = 0, xy = 0, yy = 0;
        long subpixelX = 0, subpixelY = 0;
        friend bool operator==(const Key&, const Key&) = default;
    };

    static ShadowCache& shared();

    ~ShadowCache();

    // The kept coverage (A8) for the key, still owned by the cache; null when there is none.
    cairo_surface_t* find(const Key& key);
    // Keeps the coverage, taking over the reference.
    void insert(Key key, cairo_surface_t* coverage);
    void removeAll();
    // How many shadows are kept.
    size_t count() const { return entries_.size(); }

private:
    struct Entry {
        Key key;
        cairo_surface_t* coverage;
        size_t bytes;
    };

    std::list<Entry> entries_;
    size_t bytes_ = 0;
};

} // namespace platform

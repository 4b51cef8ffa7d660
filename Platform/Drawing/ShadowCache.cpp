/*
 * Keeps blurred shadows in a list with the most recently used in front: find moves a hit there,
 * and insert adds there and drops from the back. Each entry owns one surface reference, and bytes_
 * is the sum of the entries' sizes.
 */
#include "Platform/Drawing/ShadowCache.h"

#include <cairo.h>

namespace platform {

ShadowCache& ShadowCache::shared() {
    static ShadowCache cache;
    return cache;
}

ShadowCache::~ShadowCache() {
    removeAll();
}

cairo_surface_t* ShadowCache::find(const Key& key) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if (it->key == key) {
            entries_.splice(entries_.begin(), entries_, it);
            return entries_.front().coverage;
        }
    }
    return nullptr;
}

// No equal key is looked for, so callers try find first.
void ShadowCache::insert(Key key, cairo_surface_t* coverage) {
    const size_t bytes = static_cast<size_t>(cairo_image_surface_get_stride(coverage)) *
                         static_cast<size_t>(cairo_image_surface_get_height(coverage));
    entries_.push_front({std::move(key), coverage, bytes});
    bytes_ += bytes;
    // The newest entry stays even if it alone exceeds kMaxBytes.
    while (entries_.size() > 1 && (entries_.size() > kMaxEntries || bytes_ > kMaxBytes)) {
        bytes_ -= entries_.back().bytes;
        cairo_surface_destroy(entries_.back().coverage);
        entries_.pop_back();
    }
}

void ShadowCache::removeAll() {
    for (auto& entry : entries_)
        cairo_surface_destroy(entry.coverage);
    entries_.clear();
    bytes_ = 0;
}

} // namespace platform

#include "Platform/UI/LayoutCache.h"

#include <functional>
#include <string_view>

namespace platform {

size_t LayoutCache::hashOf(const Key& key) {
    size_t hash = std::hash<std::string_view>{}(key.text.string());
    const auto mix = [&hash](size_t value) { hash ^= value + 0x9e3779b97f4a7c15 + (hash << 6); };
    mix(std::hash<double>{}(key.font.pointSize));
    mix(static_cast<size_t>(key.font.weight));
    mix(std::hash<double>{}(key.size.width));
    mix(std::hash<double>{}(key.size.height));
    mix(static_cast<size_t>(key.numberOfLines));
    mix(static_cast<size_t>(key.mode) * 8 + static_cast<size_t>(key.alignment));
    mix(key.text.runs().size());
    return hash;
}

bool LayoutCache::matches(const Entry& entry, const Key& key) {
    return entry.font == key.font && entry.size == key.size &&
           entry.numberOfLines == key.numberOfLines && entry.mode == key.mode &&
           entry.alignment == key.alignment && entry.text == key.text;
}

std::shared_ptr<const PangoText> LayoutCache::find(const Key& key) {
    const size_t hash = hashOf(key);
    const auto [first, last] = index_.equal_range(hash);
    for (auto it = first; it != last; ++it) {
        if (!matches(*it->second, key)) continue;
        entries_.splice(entries_.begin(), entries_, it->second);
        return it->second->layout;
    }
    return nullptr;
}

void LayoutCache::insert(const Key& key, std::shared_ptr<const PangoText> text) {
    const size_t hash = hashOf(key);
    entries_.push_front({key.text, key.font, key.size, key.numberOfLines, key.mode, key.alignment,
                         hash, std::move(text)});
    index_.emplace(hash, entries_.begin());
    if (entries_.size() <= capacity_) return;
    const auto oldest = std::prev(entries_.end());
    const auto [first, last] = index_.equal_range(oldest->hash);
    for (auto it = first; it != last; ++it) {
        if (it->second == oldest) {
            index_.erase(it);
            break;
        }
    }
    entries_.pop_back();
}

} // namespace platform

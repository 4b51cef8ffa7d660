/*
 * Finds layouts by a hash of everything but their size and keeps their entries in two lists: one
 * owns its layouts, the other only watches them through weak pointers. A use moves an entry to the
 * front of the owning list, and overflow pushes the last one into the watching list. Entries
 * travel by splicing, which leaves list iterators valid, so the index needs no update when they
 * move.
 */
#include "Platform/UI/LayoutCache.h"

#include <functional>
#include <string_view>

namespace platform {

size_t LayoutCache::hashOf(const Key& key) {
    size_t hash = std::hash<std::string_view>{}(key.text.string());
    const auto mix = [&hash](size_t value) { hash ^= value + 0x9e3779b97f4a7c15 + (hash << 6); };
    mix(std::hash<double>{}(key.font.pointSize));
    mix(static_cast<size_t>(key.font.weight));
    mix(static_cast<size_t>(key.numberOfLines));
    // Mode 2 with alignment 1 gives 2 * 8 + 1 = 17.
    mix(static_cast<size_t>(key.mode) * 8 + static_cast<size_t>(key.alignment));
    // Only the number of runs goes in; matchesAllButSize settles whether texts with equal hashes
    // are equal.
    mix(key.text.runs().size());
    return hash;
}

bool LayoutCache::matchesAllButSize(const Entry& entry, const Key& key) {
    return entry.font == key.font && entry.numberOfLines == key.numberOfLines &&
           entry.mode == key.mode && entry.alignment == key.alignment && entry.text == key.text;
}

std::shared_ptr<const PangoText> LayoutCache::find(const Key& key) {
    const auto [first, last] = index_.equal_range(hashOf(key));
    for (auto it = first; it != last; ++it) {
        if (it->second->size == key.size && matchesAllButSize(*it->second, key))
            return take(it->second);
    }
    return nullptr;
}

std::shared_ptr<const PangoText>
LayoutCache::findOfAnySize(const Key& key,
                           const std::function<bool(Size made, const PangoText& text)>& accepts) {
    const auto [first, last] = index_.equal_range(hashOf(key));
    for (auto it = first; it != last; ++it) {
        const Entries::iterator entry = it->second;
        if (!matchesAllButSize(*entry, key)) continue;
        // Locked before `accepts` runs, so the layout outlives the call and take cannot find it
        // gone.
        const std::shared_ptr<const PangoText> layout = entry->held.lock();
        if (layout && accepts(entry->size, *layout)) return take(entry);
    }
    return nullptr;
}

// The entry's layout, made the most recent; empty, and the entry gone, when nobody holds it.
std::shared_ptr<const PangoText> LayoutCache::take(Entries::iterator entry) {
    std::shared_ptr<const PangoText> layout = entry->held.lock();
    if (!layout) {
        erase(held_, entry);
        return nullptr;
    }
    makeRecent(entry, layout);
    return layout;
}

void LayoutCache::insert(const Key& key, std::shared_ptr<const PangoText> text) {
    const size_t hash = hashOf(key);
    held_.push_front({key.text, key.font, key.size, key.numberOfLines, key.mode, key.alignment,
                      hash, nullptr, text});
    index_.emplace(hash, held_.begin());
    makeRecent(held_.begin(), std::move(text));
}

void LayoutCache::makeRecent(Entries::iterator entry, std::shared_ptr<const PangoText> layout) {
    // A set `layout` marks an entry of recent_. It is read before the assignment below, since
    // splice must be given the list the entry is in.
    const bool wasRecent = entry->layout != nullptr;
    recent_.splice(recent_.begin(), wasRecent ? recent_ : held_, entry);
    entry->layout = std::move(layout);
    if (recent_.size() <= capacity_) return;
    const auto oldest = std::prev(recent_.end());
    oldest->layout.reset();
    // With the cache's own reference dropped, this tells whether anyone else still holds the
    // layout.
    if (oldest->held.expired()) {
        erase(recent_, oldest);
        return;
    }
    held_.splice(held_.begin(), recent_, oldest);
    forgetReleased();
}

void LayoutCache::erase(Entries& entries, Entries::iterator entry) {
    // The index goes first: the search reads the entry's hash, and an iterator left behind would
    // dangle.
    const auto [first, last] = index_.equal_range(entry->hash);
    for (auto it = first; it != last; ++it) {
        if (it->second == entry) {
            index_.erase(it);
            break;
        }
    }
    entries.erase(entry);
}

// Entries of layouts nobody holds any more are swept once their number has doubled, so that each
// costs a constant share.
void LayoutCache::forgetReleased() {
    // With a capacity of 512 the first sweep comes at 513 held entries; if 300 survive it, the
    // next waits for more than 2 * 300 + 512 = 1112.
    if (held_.size() <= 2 * heldAfterLastSweep_ + capacity_) return;
    for (auto entry = held_.begin(); entry != held_.end();) {
        const auto next = std::next(entry);
        if (entry->held.expired()) erase(held_, entry);
        entry = next;
    }
    heldAfterLastSweep_ = held_.size();
}

} // namespace platform

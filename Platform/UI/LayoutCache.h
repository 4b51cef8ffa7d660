#pragma once

#include "Platform/UI/AttributedString.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/LineBreakMode.h"
#include "Platform/UI/Size.h"
#include "Platform/UI/TextAlignment.h"

#include <cstdint>
#include <list>
#include <memory>
#include <unordered_map>

namespace platform {

class PangoText;

// Layouts by everything they were made from, the least recently used leaving first once the cache
// holds `capacity` of them. One thread's: Pango layouts stay on the thread that made them.
class LayoutCache {
public:
    // What a layout is made from; the text is copied only when a new layout is kept.
    struct Key {
        const AttributedString& text;
        Font font;
        Size size;
        int64_t numberOfLines;
        LineBreakMode mode;
        TextAlignment alignment;
    };

    explicit LayoutCache(size_t capacity = 512) : capacity_(capacity) {}

    std::shared_ptr<const PangoText> find(const Key& key);
    void insert(const Key& key, std::shared_ptr<const PangoText> text);

private:
    struct Entry {
        AttributedString text;
        Font font;
        Size size;
        int64_t numberOfLines;
        LineBreakMode mode;
        TextAlignment alignment;
        size_t hash;
        std::shared_ptr<const PangoText> layout;
    };
    static size_t hashOf(const Key& key);
    static bool matches(const Entry& entry, const Key& key);

    size_t capacity_;
    std::list<Entry> entries_;
    std::unordered_multimap<size_t, std::list<Entry>::iterator> index_;
};

} // namespace platform

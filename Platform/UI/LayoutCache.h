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
    struct Key {
        AttributedString text;
        Font font;
        Size size;
        int64_t numberOfLines;
        LineBreakMode mode;
        TextAlignment alignment;
        friend bool operator==(const Key&, const Key&) = default;
    };

    explicit LayoutCache(size_t capacity = 512) : capacity_(capacity) {}

    std::shared_ptr<const PangoText> find(const Key& key);
    void insert(const Key& key, std::shared_ptr<const PangoText> text);

private:
    struct Entry {
        Key key;
        size_t hash;
        std::shared_ptr<const PangoText> text;
    };
    static size_t hashOf(const Key& key);

    size_t capacity_;
    std::list<Entry> entries_;
    std::unordered_multimap<size_t, std::list<Entry>::iterator> index_;
};

} // namespace platform

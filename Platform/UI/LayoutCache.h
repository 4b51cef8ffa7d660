#pragma once

#include "Platform/UI/AttributedString.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/LineBreakMode.h"
#include "Platform/UI/Size.h"
#include "Platform/UI/TextAlignment.h"

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <unordered_map>

namespace platform {

class PangoText;

// Layouts by everything they were made from. The `capacity` most recently used are kept; older
// ones stay found for as long as someone else holds them, such as a label its text's, so a
// screen of more texts than that does not lay each of them out again. One thread's: Pango
// layouts stay on the thread that made them.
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
    // A layout of the key's text, font, limits and alignment, made for any size, that `accepts`
    // takes for the key's size.
    std::shared_ptr<const PangoText>
    findOfAnySize(const Key& key,
                  const std::function<bool(Size made, const PangoText& text)>& accepts);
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
        // Empty once the entry has left the recent ones.
        std::shared_ptr<const PangoText> layout;
        std::weak_ptr<const PangoText> held;
    };
    using Entries = std::list<Entry>;

    // Of all but the size, so that the sizes a text was laid out for sit together.
    static size_t hashOf(const Key& key);
    static bool matchesAllButSize(const Entry& entry, const Key& key);
    std::shared_ptr<const PangoText> take(Entries::iterator entry);
    void makeRecent(Entries::iterator entry, std::shared_ptr<const PangoText> layout);
    void erase(Entries& entries, Entries::iterator entry);
    void forgetReleased();

    size_t capacity_;
    // Most recently used first.
    Entries recent_;
    Entries held_;
    size_t heldAfterLastSweep_ = 0;
    std::unordered_multimap<size_t, Entries::iterator> index_;
};

} // namespace platform

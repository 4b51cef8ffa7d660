#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// What the HTML engine is given: it builds an element for every tag and word and walks the tree
// recursively, so a hostile page could take gigabytes or the whole stack.
class MarkupBounds {
public:
    static constexpr size_t kMaximumDepth = 96;
    static constexpr size_t kMaximumNodes = 40000;

    // The markup with the tags of elements nested deeper than kMaximumDepth left out (their text
    // stays); empty when it holds more than kMaximumNodes tags and words.
    static std::optional<std::string> bounded(std::string_view html);
};

} // namespace platform

#pragma once

#include <cstddef>

namespace platform {

// A range of text in UTF-16 code units, as the platform counts string positions.
struct TextRange {
    size_t location = 0;
    size_t length = 0;

    size_t end() const { return location + length; }
    bool contains(size_t index) const { return index >= location && index < end(); }

    friend bool operator==(const TextRange&, const TextRange&) = default;
};

} // namespace platform

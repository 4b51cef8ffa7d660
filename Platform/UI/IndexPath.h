#pragma once

#include <compare>
#include <cstdint>
#include <limits>
#include <string>

namespace platform {

// A position in a sectioned list: a section and a row (an item, in a collection view). Ordered by
// section, then row. A section-wide update names its section with the row kNotFound.
struct IndexPath {
    static constexpr int64_t kNotFound = std::numeric_limits<int64_t>::max();

    int64_t section = 0;
    int64_t row = 0;

    static constexpr IndexPath indexPathForRowInSection(int64_t row, int64_t section) {
        return {section, row};
    }
    static constexpr IndexPath indexPathForItemInSection(int64_t item, int64_t section) {
        return {section, item};
    }

    constexpr int64_t item() const { return row; }

    // "[section,row]", for dumps and messages.
    std::string describe() const {
        return "[" + std::to_string(section) + "," + std::to_string(row) + "]";
    }

    friend constexpr auto operator<=>(const IndexPath&, const IndexPath&) = default;
};

} // namespace platform

#pragma once

#include <cstdint>

namespace platform {

// The kinds of data a text view turns into links, a bit set with the platform's values.
enum class DataDetectorTypes : uint64_t {
    None = 0,
    PhoneNumber = 1u << 0,
    Link = 1u << 1,
    All = ~0ull,
};

constexpr DataDetectorTypes operator|(DataDetectorTypes a, DataDetectorTypes b) {
    return static_cast<DataDetectorTypes>(static_cast<uint64_t>(a) | static_cast<uint64_t>(b));
}

constexpr bool contains(DataDetectorTypes set, DataDetectorTypes types) {
    return (static_cast<uint64_t>(set) & static_cast<uint64_t>(types)) != 0;
}

} // namespace platform

#pragma once

#include <cstdint>

namespace platform {

// The frame a text field draws around its text, with the platform's values.
enum class TextFieldBorderStyle : int64_t {
    None = 0,
    Line = 1,
    Bezel = 2,
    RoundedRect = 3,
};

} // namespace platform

#pragma once

#include <cstdint>

namespace platform {

// When a text field shows its clear button or a side view, with the platform's values.
enum class TextFieldViewMode : int64_t {
    Never = 0,
    WhileEditing = 1,
    UnlessEditing = 2,
    Always = 3,
};

} // namespace platform

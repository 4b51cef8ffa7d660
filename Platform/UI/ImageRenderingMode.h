#pragma once

#include <cstdint>

namespace platform {

// How an image is drawn, with the platform's values: a template is drawn in the tint colour of
// the view that shows it (its alpha kept), an original as it is; automatic lets the view decide
// (bar buttons and tab bar items draw templates, image views originals).
enum class ImageRenderingMode : int64_t {
    Automatic = 0,
    AlwaysOriginal = 1,
    AlwaysTemplate = 2,
};

} // namespace platform

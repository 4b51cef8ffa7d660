#pragma once

namespace platform {

// Horizontal placement of text lines; natural is left for left-to-right text.
enum class TextAlignment { Left, Center, Right, Justified, Natural };

} // namespace platform

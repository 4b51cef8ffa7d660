#pragma once

namespace platform {

// The weights of the system font.
enum class FontWeight { UltraLight, Thin, Light, Regular, Medium, Semibold, Bold, Heavy, Black };

} // namespace platform

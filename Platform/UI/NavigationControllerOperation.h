#pragma once

namespace platform {

// The kind of change a navigation controller animates, with the platform's values.
enum class NavigationControllerOperation { None = 0, Push = 1, Pop = 2 };

} // namespace platform

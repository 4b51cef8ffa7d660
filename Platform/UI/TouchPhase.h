#pragma once

namespace platform {

// Where a touch is in its life, as the platform numbers the phases.
enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Cancelled = 4 };

} // namespace platform

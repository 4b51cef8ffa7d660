#pragma once

#include <cstdint>

namespace platform {

// The states of a gesture recognizer, with the platform's numbers (observers compare them as
// integers). A discrete gesture goes from Possible straight to Recognized, which is Ended.
enum class GestureRecognizerState : int64_t {
    Possible = 0,
    Began = 1,
    Changed = 2,
    Ended = 3,
    Cancelled = 4,
    Failed = 5,
    Recognized = Ended,
};

} // namespace platform

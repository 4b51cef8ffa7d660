#pragma once

#include "Platform/Foundation/RunLoop.h"

#include <functional>

namespace qvtest {

// The bound on waiting for real work (loopback HTTP, worker threads) in tests. Generous: a test
// that passes never reaches it, and on a loaded two-core machine under the sanitizers a test
// process can stand still for many seconds.
inline constexpr double kWaitSeconds = 30.0;

// Runs the main loop until the condition holds; false when the bound passed first.
inline bool runMainLoopUntil(const std::function<bool()>& condition,
                             double seconds = kWaitSeconds) {
    return platform::RunLoop::main().runUntil(condition, seconds);
}

// Runs the main queue until nothing is left on it: before checking that something did not
// happen, and after a test, so that none of its blocks runs into the next one. A result is waited
// for with runMainLoopUntil and its condition.
inline bool runMainQueueUntilEmpty() {
    return runMainLoopUntil([] { return !platform::RunLoop::main().hasQueuedBlocks(); });
}

} // namespace qvtest

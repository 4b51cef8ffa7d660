#pragma once

#include "Platform/Foundation/RunLoop.h"

#include <functional>

namespace qvtest {

// The bound on waiting for real work (loopback HTTP, worker threads) in tests.
inline constexpr double kWaitSeconds = 10.0;

// Runs the main loop until the condition holds; false when the bound passed first.
inline bool runMainLoopUntil(const std::function<bool()>& condition,
                             double seconds = kWaitSeconds) {
    return platform::RunLoop::main().runUntil(condition, seconds);
}

} // namespace qvtest

#pragma once

// Precondition checks: fatal in Debug builds and tests, with a fixed English message; compiled
// out in release builds.
#ifdef NDEBUG
#define QV_ASSERT(cond, message) ((void)sizeof(cond))
#else
#define QV_ASSERT(cond, message)                                                                   \
    ((cond) ? (void)0 : ::platform::assertionFailed(message, __FILE__, __LINE__))
#endif

// Views, layers, windows, animations and live model objects belong to the main thread.
#define QV_ASSERT_MAIN_THREAD()                                                                    \
    QV_ASSERT(::platform::RunLoop::isMainThread(), "Used off the main thread, which owns it")

// State that one queue owns (a DispatchQueue pointer) is touched from that queue's blocks only.
#define QV_ASSERT_ON_QUEUE(queue) QV_ASSERT((queue)->isCurrent(), "Used off the queue that owns it")

#include "Platform/Foundation/RunLoop.h"

namespace platform {

[[noreturn]] void assertionFailed(const char* message, const char* file, int line);

} // namespace platform

#pragma once

// Precondition checks of the UI layer and the UI kit: fatal in Debug builds and tests, with a fixed
// English message; compiled out in release builds.
#ifdef NDEBUG
#define QV_ASSERT(cond, message) ((void)sizeof(cond))
#else
#define QV_ASSERT(cond, message)                                                                   \
    ((cond) ? (void)0 : ::platform::assertionFailed(message, __FILE__, __LINE__))
#endif

// Views, layers, windows and animations belong to the main thread.
#define QV_ASSERT_MAIN_THREAD()                                                                    \
    QV_ASSERT(::platform::RunLoop::isMainThread(), "UI objects are used on the main thread only")

#include "Platform/Foundation/RunLoop.h"

namespace platform {

[[noreturn]] void assertionFailed(const char* message, const char* file, int line);

} // namespace platform

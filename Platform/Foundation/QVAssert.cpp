/*
 * Reports a failed assertion on stderr, then aborts the process, so it never returns.
 */
#include "Platform/Foundation/QVAssert.h"

#include <cstdio>
#include <cstdlib>

namespace platform {

void assertionFailed(const char* message, const char* file, int line) {
    std::fprintf(stderr, "Assertion failed: %s (%s:%d)\n", message, file, line);
    std::abort();
}

} // namespace platform

/*
 * Reports a broken promise on stderr, then aborts the process.
 */
#include "fuzz/FuzzTargets.h"

#include <cstdio>
#include <cstdlib>

void fuzzCheck(bool holds, std::string_view promise) {
    if (holds) return;
    // A string_view need not end in a null, so the precision bounds the print.
    std::fprintf(stderr, "broken: %.*s\n", static_cast<int>(promise.size()), promise.data());
    std::abort();
}

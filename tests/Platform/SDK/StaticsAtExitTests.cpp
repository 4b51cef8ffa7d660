#include "tests/support/ChildProcess.h"

#include <gtest/gtest.h>

// Shared state that workers use must still work the same while the process exits: a worker may
// still log, stamp a time or hand over a request after the statics were destroyed.
TEST(StaticsAtExit, SharedStateReadsTheSameAfterStaticsAreDestroyed) {
    for (const char* state : {"redaction", "clock", "application", "http"}) {
        const auto outcome = qvtest::ChildProcess::runProgram({QV_STATICS_AT_EXIT, state});
        EXPECT_EQ(outcome.status, 0) << state;
        EXPECT_EQ(outcome.standardError, "") << state;
    }
}

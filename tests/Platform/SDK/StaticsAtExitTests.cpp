#include "tests/support/ChildProcess.h"

#include <gtest/gtest.h>

// Shared state that workers read must still read the same while the process exits: a worker may
// still log or stamp a time after the statics were destroyed.
TEST(StaticsAtExit, SharedStateReadsTheSameAfterStaticsAreDestroyed) {
    for (const char* state : {"redaction", "clock", "application"}) {
        const auto outcome = qvtest::ChildProcess::runProgram({QV_STATICS_AT_EXIT, state});
        EXPECT_EQ(outcome.status, 0) << state;
        EXPECT_EQ(outcome.standardError, "") << state;
    }
}

#include "tests/support/ChildProcess.h"

#include <gtest/gtest.h>

// A document that outlives its thread's spare tape, kept in a worker's thread_local or in a
// static, must free its own tape rather than hand it to the spare that is already gone: in an
// optimised build that was a double free at exit, elsewhere storage nobody owned.
TEST(JSONDocumentAtExit, ADocumentOutlivingItsThreadsSpareFreesItsOwnTape) {
    for (const char* keptIn : {"thread", "static"}) {
        const auto outcome = qvtest::ChildProcess::runProgram({QV_JSON_DOCUMENT_AT_EXIT, keptIn});
        EXPECT_EQ(outcome.status, 0) << keptIn;
        EXPECT_EQ(outcome.standardError, "") << keptIn;
    }
}

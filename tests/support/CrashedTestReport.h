#pragma once

#include <gtest/gtest.h>

namespace qvtest {

// Names the case a test process dies in ("[  CRASHED ] Suite.Case" on standard error), so that a
// shard that crashes, aborts or stops on a sanitizer's report says which of its cases did it.
class CrashedTestReport : public testing::EmptyTestEventListener {
public:
    // Adds the report to the program's listeners; call once, after GoogleTest is initialised.
    static void install();

    void OnTestStart(const testing::TestInfo& test) override;
    void OnTestEnd(const testing::TestInfo& test) override;
};

} // namespace qvtest

#pragma once

#include <gtest/gtest.h>

#include <filesystem>

namespace qvtest {

// Gives every test process its own data folder (QUOVANA_HOME) so no test touches a member's files.
class TestEnvironment : public testing::Environment {
public:
    void SetUp() override;
    void TearDown() override;

    static const std::filesystem::path& home();
};

} // namespace qvtest

#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace qvtest {

// Gives every test process its own data folder (QUOVANA_HOME) so no test touches a member's files.
class TestEnvironment : public testing::Environment {
public:
    void SetUp() override;
    void TearDown() override;

    static const std::filesystem::path& home();
    // The root of the source tree.
    static std::filesystem::path sourceDirectory();
    // The bytes of a file of the source tree ("fuzz/corpus/ImageDecoder/gif.gif"); empty when
    // unreadable.
    static std::string sourceFile(const std::filesystem::path& relativePath);
};

} // namespace qvtest

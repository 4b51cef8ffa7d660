#pragma once

#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace qvtest {

// An empty folder of the current test's own, inside the process's QUOVANA_HOME.
inline std::filesystem::path storageTestFolder() {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    auto folder = TestEnvironment::home() / "storage" /
                  (std::string(test->test_suite_name()) + "." + test->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

// The names of the entries in a folder, sorted.
inline std::vector<std::string> folderEntries(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace qvtest

#include "tests/support/TestEnvironment.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace qvtest {

namespace {
std::filesystem::path gHome;
} // namespace

void TestEnvironment::SetUp() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quovana-test-XXXXXX").string();
    gHome = mkdtemp(pattern.data());
    setenv("QUOVANA_HOME", gHome.c_str(), 1);
}

void TestEnvironment::TearDown() {
    std::error_code ignored;
    std::filesystem::remove_all(gHome, ignored);
}

const std::filesystem::path& TestEnvironment::home() {
    return gHome;
}

std::string TestEnvironment::sourceFile(const std::filesystem::path& relativePath) {
    std::ifstream file(std::filesystem::path(QUOVANA_SOURCE_DIR) / relativePath, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

} // namespace qvtest

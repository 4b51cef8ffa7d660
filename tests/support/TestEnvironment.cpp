#include "tests/support/TestEnvironment.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace qvtest {

namespace {

// Names the folder to the processes a test starts again from this program (death tests), which
// die without tearing down and so must not own a folder of their own.
constexpr const char* kInheritedHome = "QUOVANA_TEST_HOME";

std::filesystem::path gHome;
bool gOwnsHome = false;

} // namespace

void TestEnvironment::SetUp() {
    const char* inherited = std::getenv(kInheritedHome);
    std::error_code ignored;
    if (inherited && std::filesystem::is_directory(inherited, ignored)) {
        gHome = inherited;
    } else {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "quovana-test-XXXXXX").string();
        gHome = mkdtemp(pattern.data());
        gOwnsHome = true;
        setenv(kInheritedHome, gHome.c_str(), 1);
    }
    setenv("QUOVANA_HOME", gHome.c_str(), 1);
}

void TestEnvironment::TearDown() {
    if (!gOwnsHome) return;
    std::error_code ignored;
    std::filesystem::remove_all(gHome, ignored);
}

const std::filesystem::path& TestEnvironment::home() {
    return gHome;
}

std::filesystem::path TestEnvironment::sourceDirectory() {
    return QUOVANA_SOURCE_DIR;
}

std::string TestEnvironment::sourceFile(const std::filesystem::path& relativePath) {
    std::ifstream file(sourceDirectory() / relativePath, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

} // namespace qvtest

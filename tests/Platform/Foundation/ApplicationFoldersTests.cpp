/*
 * Checks which directories the process resolves from QUOVANA_HOME, XDG_DATA_HOME and HOME, and
 * that they exist once asked for. The fixture saves the three variables, gives each test an empty
 * root below the test home, and puts everything back afterwards. Tests point variables into that
 * root first and only then query, since a query creates directories on disk.
 */
#include "Platform/Foundation/ApplicationFolders.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <sys/stat.h>

using platform::ApplicationFolders;
namespace fs = std::filesystem;

namespace {

// Changes the variables the data directory depends on and puts them back afterwards.
class ApplicationFoldersTest : public testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"QUOVANA_HOME", "XDG_DATA_HOME", "HOME"}) {
            const char* value = std::getenv(name);
            // An unset variable is stored as nullopt, distinct from one set to an empty string, so
            // TearDown knows whether to set or unset it.
            saved_[name] = value ? std::optional<std::string>(value) : std::nullopt;
        }
        root_ = qvtest::TestEnvironment::home() / "folders";
        // Leftovers of an aborted run would otherwise let the directory checks pass without
        // anything being created.
        fs::remove_all(root_);
    }
    void TearDown() override {
        for (const auto& [name, value] : saved_) {
            if (value) {
                setenv(name.c_str(), value->c_str(), 1);
            } else {
                unsetenv(name.c_str());
            }
        }
        fs::remove_all(root_);
    }

    std::map<std::string, std::optional<std::string>> saved_;
    fs::path root_;
};

} // namespace

TEST_F(ApplicationFoldersTest, FollowQuovanaHomeAndAreCreatedOnDemand) {
    const auto home = root_ / "member";
    setenv("QUOVANA_HOME", home.c_str(), 1);
    setenv("XDG_DATA_HOME", (root_ / "xdg").c_str(), 1);

    EXPECT_EQ(ApplicationFolders::dataDirectory(), home);
    struct stat info {};
    ASSERT_EQ(::stat(home.c_str(), &info), 0);
    // The mask drops the file type bits from st_mode, leaving the permissions: the owner alone has
    // access.
    EXPECT_EQ(info.st_mode & 0777, 0700u);

    struct Case {
        fs::path folder;
        fs::path expected;
    };
    for (const auto& [folder, expected] :
         {Case{ApplicationFolders::documents(), home / "Documents"},
          Case{ApplicationFolders::library(), home / "Library"},
          Case{ApplicationFolders::caches(), home / "Library" / "Caches"},
          Case{ApplicationFolders::temporary(), home / "tmp"}}) {
        EXPECT_EQ(folder, expected);
        EXPECT_TRUE(fs::is_directory(expected)) << expected;
    }

    const auto other = root_ / "other";
    // A second value in the same process shows that the folders are resolved again on use, not
    // remembered from the first call.
    setenv("QUOVANA_HOME", other.c_str(), 1);
    EXPECT_EQ(ApplicationFolders::caches(), other / "Library" / "Caches");
}

TEST_F(ApplicationFoldersTest, FallBackToXdgDataHomeThenToHome) {
    unsetenv("QUOVANA_HOME");
    setenv("XDG_DATA_HOME", (root_ / "xdg").c_str(), 1);
    EXPECT_EQ(ApplicationFolders::dataDirectory(), root_ / "xdg" / "quovana");

    setenv("HOME", (root_ / "home").c_str(), 1);
    // An empty or relative XDG_DATA_HOME is skipped, and the path is built from HOME instead.
    for (const char* ignored : {"", "relative/path"}) {
        setenv("XDG_DATA_HOME", ignored, 1);
        EXPECT_EQ(ApplicationFolders::dataDirectory(),
                  root_ / "home" / ".local" / "share" / "quovana")
            << "XDG_DATA_HOME=" << ignored;
    }
    // An empty QUOVANA_HOME counts as unset here, so the HOME fallback still applies.
    setenv("QUOVANA_HOME", "", 1);
    EXPECT_EQ(ApplicationFolders::documents(),
              root_ / "home" / ".local" / "share" / "quovana" / "Documents");
}

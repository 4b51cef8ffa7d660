/*
 * Checks that preferences set through UserDefaults reach their JSON file and come back from it. A
 * restart is played by building a second UserDefaults on the same file, so values are read back by
 * an object that never had them set. The fixture gives its tests a folder named after the running
 * test and removes it before and after. Besides plain round trips, the tests cover conversion
 * between types, unreadable files, a writer killed in mid-write, writers on several threads and
 * the shared standard instance.
 */
#include "Platform/Foundation/DispatchGroup.h"
#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/Foundation/FileManager.h"
#include "Platform/Foundation/JSON.h"
#include "Platform/Foundation/UserDefaults.h"
#include "tests/support/MainLoop.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <sys/resource.h>

using platform::FileManager;
using platform::UserDefaults;
namespace fs = std::filesystem;

namespace {

class UserDefaultsTest : public testing::Test {
protected:
    void SetUp() override {
        folder_ = qvtest::TestEnvironment::home() / "defaults" /
                  testing::UnitTest::GetInstance()->current_test_info()->name();
        // A run that died before TearDown may have left files here, and they would be read as
        // stored values.
        fs::remove_all(folder_);
        file_ = folder_ / "Preferences" / "defaults.json";
    }
    void TearDown() override { fs::remove_all(folder_); }

    // Lists what lies beside the preferences file, such as the temporary file of an unfinished
    // write. The directory must exist by then, since directory_iterator throws on a missing one.
    std::vector<fs::path> leftovers() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(file_.parent_path()))
            if (entry.path() != file_) found.push_back(entry.path());
        return found;
    }

    fs::path folder_;
    fs::path file_;
};

} // namespace

TEST_F(UserDefaultsTest, ValuesOfEveryKindSurviveARestart) {
    const nlohmann::json archived = {{"unique_id", "42"}, {"tags", {"a", "b"}}, {"score", 1.5}};
    {
        UserDefaults defaults(file_);
        defaults.setBoolForKey(true, "aps_permissions");
        // 2^53 + 1 is the first whole number a double cannot hold; kept as a double it would come
        // back as 9007199254740992.
        defaults.setIntegerForKey(9'007'199'254'740'993, "big");
        defaults.setDoubleForKey(0.25, "ratio");
        defaults.setStringForKey("Europe/London", "zone");
        defaults.setObjectForKey(archived, "user");
        defaults.setStringForKey("gone", "removed");
        defaults.removeObjectForKey("removed");
    }
    UserDefaults defaults(file_);
    EXPECT_TRUE(defaults.boolForKey("aps_permissions"));
    EXPECT_EQ(defaults.integerForKey("big"), 9'007'199'254'740'993);
    EXPECT_EQ(defaults.doubleForKey("ratio"), 0.25);
    EXPECT_EQ(defaults.stringForKey("zone"), "Europe/London");
    EXPECT_EQ(defaults.objectForKey("user"), archived);
    EXPECT_EQ(defaults.objectForKey("removed"), std::nullopt);
    EXPECT_TRUE(defaults.synchronize());
}

TEST_F(UserDefaultsTest, AbsentAndMistypedValuesReadAsDefaults) {
    UserDefaults defaults(file_);
    defaults.setStringForKey("yes", "text");
    defaults.setObjectForKey({1, 2}, "list");
    defaults.setDoubleForKey(2.9, "fraction");
    defaults.setDoubleForKey(1e300, "huge");
    defaults.setBoolForKey(true, "flag");
    // None of these converts to a number: a missing key, a string and an array read as false and
    // 0.
    for (const char* key : {"absent", "text", "list"}) {
        EXPECT_FALSE(defaults.boolForKey(key)) << key;
        EXPECT_EQ(defaults.integerForKey(key), 0) << key;
        EXPECT_EQ(defaults.doubleForKey(key), 0) << key;
    }
    EXPECT_EQ(defaults.stringForKey("flag"), std::nullopt);
    // 2.9 is cut towards zero, not rounded to 3, while 1e300 lies beyond a 64-bit integer and
    // reads as 0.
    EXPECT_EQ(defaults.integerForKey("fraction"), 2);
    EXPECT_EQ(defaults.integerForKey("huge"), 0);
    EXPECT_EQ(defaults.integerForKey("flag"), 1);
    EXPECT_TRUE(defaults.boolForKey("fraction"));
}

TEST_F(UserDefaultsTest, ACorruptFileReadsAsEmptyAndIsKeptUntilTheNextChange) {
    for (const std::string corrupt : {"", "{\"a\":", "[1,2]", "\"text\"", "\xff\xfe\x00\x01"}) {
        fs::create_directories(file_.parent_path());
        ASSERT_FALSE(FileManager::writeAtomically(file_, corrupt));
        {
            UserDefaults defaults(file_);
            EXPECT_EQ(defaults.objectForKey("a"), std::nullopt);
            EXPECT_TRUE(defaults.synchronize());
            // The key is absent, so removing it changes nothing and must not cause a write. The
            // scope closes before the file is compared, which covers a write on destruction too.
            defaults.removeObjectForKey("a");
        }
        EXPECT_EQ(FileManager::readAll(file_), corrupt) << "reading must not overwrite";

        UserDefaults defaults(file_);
        defaults.setIntegerForKey(7, "a");
        // The outer parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        EXPECT_EQ(nlohmann::json::parse(*FileManager::readAll(file_)), (nlohmann::json{{"a", 7}}));
    }
}

TEST_F(UserDefaultsTest, ACrashInTheMiddleOfAWriteLeavesTheOldFileIntactDeathTest) {
    {
        UserDefaults defaults(file_);
        defaults.setStringForKey("before", "state");
    }
    const auto before = FileManager::readAll(file_);

    // The forked child dies of SIGXFSZ partway through writing the temporary file, as a crash
    // would.
    GTEST_FLAG_SET(death_test_style, "fast");
    auto writeTooMuch = [this] {
        // SIGXFSZ dumps core by default; a limit of zero keeps the killed child from leaving a
        // core file.
        rlimit noCore{0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
        // With files capped at 64 bytes, the 4096-character value cannot be written whole.
        rlimit small{64, 64};
        setrlimit(RLIMIT_FSIZE, &small);
        UserDefaults defaults(file_);
        defaults.setStringForKey(std::string(4096, 'x'), "state");
        // Reached only if the write survived; a normal exit is not death by SIGXFSZ, so
        // EXPECT_EXIT would fail.
        std::exit(0);
    };
    EXPECT_EXIT(writeTooMuch(), testing::KilledBySignal(SIGXFSZ), "");

    EXPECT_EQ(FileManager::readAll(file_), before);
    ASSERT_EQ(leftovers().size(), 1u) << "the dead writer's temporary file";
    UserDefaults defaults(file_);
    EXPECT_EQ(defaults.stringForKey("state"), "before");
    // The abandoned temporary file must not get in the way of the next write.
    defaults.setStringForKey("after", "state");
    EXPECT_EQ(UserDefaults(file_).stringForKey("state"), "after");
}

TEST_F(UserDefaultsTest, WritersOnManyThreadsLoseNoChange) {
    auto defaults = std::make_shared<UserDefaults>(file_);
    platform::DispatchGroup group;
    constexpr int kWriters = 20;
    for (int i = 0; i < kWriters; ++i) {
        // Entered before the block is queued, so that wait cannot find the group empty while work
        // is still to start.
        group.enter();
        platform::DispatchQueue::global()->async([defaults, &group, i] {
            defaults->setIntegerForKey(i, "key" + std::to_string(i));
            group.leave();
        });
    }
    ASSERT_TRUE(group.wait(qvtest::kWaitSeconds));
    UserDefaults reloaded(file_);
    for (int i = 0; i < kWriters; ++i)
        EXPECT_EQ(reloaded.integerForKey("key" + std::to_string(i)), i);
    EXPECT_TRUE(leftovers().empty());
}

TEST(StandardUserDefaults, LivesInTheLibraryPreferencesOfTheDataDirectory) {
    auto defaults = UserDefaults::standardUserDefaults();
    EXPECT_EQ(defaults, UserDefaults::standardUserDefaults());
    EXPECT_EQ(defaults->file(),
              qvtest::TestEnvironment::home() / "Library" / "Preferences" / "defaults.json");
}

/*
 * Keeps secrets by service and account in one JSON file and checks what happens to that file under
 * normal use, damage, races and killed writers. Changes return an error, empty on success, while a
 * failure to read the file is held in openError(). Tests open another Keychain on the same path to
 * see what was stored and not what one object remembers. Writes go through a temporary file in the
 * same folder, so the tests also look there for leftovers. Where a process limit or a deadly
 * signal is needed, the work is done in a child process.
 */
#include "Platform/Storage/Keychain.h"
#include "tests/Platform/Storage/StorageTestFolder.h"
#include "tests/support/ChildProcess.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>

using platform::Keychain;

namespace {

// File size limit for the writer that is to be killed: far below the 65,536 bytes (64 << 10) of
// the value it tries to store, so the write cannot finish.
constexpr rlim_t kKilledWriterBytes = 16;

mode_t fileMode(const std::filesystem::path& path) {
    struct stat status {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0);
    // The mask drops the file type and keeps the permission, setuid, setgid and sticky bits, so a
    // regular file with mode 0600 compares equal to 0600.
    return status.st_mode & 07777;
}

// Opening the stream empties an existing file first, so the text becomes its whole content. The
// mode of an existing file stays as it was.
void writeFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

std::string readFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

class KeychainTest : public testing::Test {
protected:
    // Leftovers of interrupted writes of the keychain file.
    std::vector<std::filesystem::path> temporaries() const {
        std::vector<std::filesystem::path> found;
        std::error_code error;
        // The forms that take an error code turn a missing folder into an empty result instead of
        // an exception.
        for (std::filesystem::directory_iterator it(path.parent_path(), error), end;
             !error && it != end; it.increment(error)) {
            if (it->path().filename().string().starts_with(".keychain.json.tmp-"))
                found.push_back(it->path());
        }
        return found;
    }

    // Runs a writer that the kernel kills partway through writing the keychain's temporary file:
    // the file size limit lets it write a few bytes, and the next write raises SIGXFSZ. True when
    // it died so and left that file behind.
    bool killAWriterMidWrite() {
        // A child takes the limit and the signal, since both apply to a whole process and would
        // otherwise stop the test program.
        const int status = qvtest::ChildProcess::run([this] {
            ::prctl(PR_SET_DUMPABLE, 0);
            ::signal(SIGXFSZ, SIG_DFL);
            const rlimit fewBytes{kKilledWriterBytes, kKilledWriterBytes};
            ::setrlimit(RLIMIT_FSIZE, &fewBytes);
            Keychain writer(path);
            (void)writer.setString("app", "bulk", std::string(64 << 10, 'b'));
            // Reached when the kernel did not kill the writer; the status is then not -1 and the
            // helper gives false.
            return 0;
        });
        // The leftover is checked as well, because a child that died before creating its temporary
        // file would give the callers nothing to see cleaned up.
        return status == -1 && !temporaries().empty();
    }

    std::filesystem::path folder = qvtest::storageTestFolder();
    // The Library folder is not created here. The first successful change creates it, and tests
    // that write the file by hand have to create it themselves.
    std::filesystem::path path = folder / "Library" / "keychain.json";
};

} // namespace

TEST_F(KeychainTest, ItemsSurviveReopenInAnOwnerOnlyFile) {
    // None of these five bytes can stand unescaped in a JSON string, so the value proves that
    // binary data is encoded on its way to the file.
    const std::vector<uint8_t> secret = {0x00, 0xff, 0x10, 0x0a, 0x22};
    {
        Keychain keychain(path);
        EXPECT_FALSE(keychain.openError());
        EXPECT_FALSE(keychain.setString("app", "session", "token \"x\"\n"));
        EXPECT_FALSE(keychain.setData("app", "deviceIDKey", secret));
        // The same account under another service is a separate item and must not replace the
        // first.
        EXPECT_FALSE(keychain.setString("other", "session", "another"));
        EXPECT_FALSE(keychain.setString("app", "gone", "soon"));
        EXPECT_FALSE(keychain.remove("app", "gone"));
    }
    EXPECT_EQ(fileMode(path), 0600u);

    Keychain reopened(path);
    EXPECT_FALSE(reopened.openError());
    EXPECT_EQ(reopened.string("app", "session"), "token \"x\"\n");
    EXPECT_EQ(reopened.data("app", "deviceIDKey"), secret);
    EXPECT_EQ(reopened.string("other", "session"), "another");
    EXPECT_FALSE(reopened.data("app", "gone"));
    EXPECT_FALSE(reopened.data("app", "never"));

    EXPECT_FALSE(reopened.removeAll());
    EXPECT_FALSE(Keychain(path).data("app", "session"));
    // removeAll() empties the keychain but leaves its file in place, with no temporary file beside
    // it.
    EXPECT_EQ(qvtest::folderEntries(path.parent_path()), std::vector<std::string>{"keychain.json"});
}

TEST_F(KeychainTest, OpeningAFileReadableByOthersMakesItOwnerOnly) {
    {
        Keychain keychain(path);
        ASSERT_FALSE(keychain.setString("app", "session", "token"));
    }
    ASSERT_EQ(::chmod(path.c_str(), 0644), 0);

    // Opening alone corrects the mode; no change is needed for it.
    Keychain keychain(path);
    EXPECT_FALSE(keychain.openError());
    EXPECT_EQ(fileMode(path), 0600u);
    EXPECT_EQ(keychain.string("app", "session"), "token");
}

TEST_F(KeychainTest, ACorruptFileGivesAnEmptyKeychainAndAnError) {
    // The cases go from text that is no JSON, through JSON of the wrong shape, to single bad
    // items: no value, values that do not decode, and a number as the service. One bad item is
    // enough to make the whole file count as corrupt.
    const std::vector<std::string> corrupt = {
        "",
        "not json at all",
        "[1,2,3]",
        R"({"items":{}})",
        R"({"items":[{"service":"app","account":"session"}]})",
        R"({"items":[{"service":"app","account":"session","value":"zz"}]})",
        R"({"items":[{"service":"app","account":"session","value":"abc"}]})",
        R"({"items":[{"service":1,"account":"session","value":"00"}]})",
    };
    for (const auto& text : corrupt) {
        std::filesystem::create_directories(path.parent_path());
        writeFile(path, text);
        Keychain keychain(path);
        ASSERT_TRUE(keychain.openError()) << text;
        EXPECT_TRUE(
            keychain.openError()->is(platform::kKeychainErrorDomain, Keychain::CorruptFile));
        EXPECT_FALSE(keychain.data("app", "session")) << text;

        // What the file may still hold is never overwritten by a change...
        auto refused = keychain.setString("app", "session", "fresh");
        ASSERT_TRUE(refused) << text;
        EXPECT_TRUE(refused->is(platform::kKeychainErrorDomain, Keychain::CorruptFile));
        EXPECT_EQ(readFile(path), text);
        // ...until removeAll() replaces it.
        EXPECT_FALSE(keychain.removeAll());
        EXPECT_FALSE(keychain.openError());
        EXPECT_FALSE(keychain.setString("app", "session", "fresh"));
        // A new object reads the value, so the file written after removeAll() is a valid keychain
        // again.
        EXPECT_EQ(Keychain(path).string("app", "session"), "fresh");
    }
}

TEST_F(KeychainTest, ASymlinkIsNotFollowed) {
    auto target = folder / "elsewhere.json";
    writeFile(target, R"({"items":[]})");
    std::filesystem::create_directories(path.parent_path());
    std::filesystem::create_symlink(target, path);

    Keychain keychain(path);
    EXPECT_TRUE(keychain.openError());
    EXPECT_TRUE(keychain.setString("app", "session", "token"));
    EXPECT_TRUE(std::filesystem::is_symlink(path));
    // Takes away the link itself and not the file it points to, which is why the target still has
    // its first text at the end of the test.
    EXPECT_FALSE(keychain.removeAll());
    EXPECT_FALSE(std::filesystem::is_symlink(path));
    EXPECT_FALSE(keychain.setString("app", "session", "token"));
    EXPECT_EQ(Keychain(path).string("app", "session"), "token");
    std::ifstream original(target);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(original), {}), R"({"items":[]})");
}

TEST_F(KeychainTest, AFailedWriteIsReportedAndChangesNothing) {
    // A plain file takes the folder's name, so the folder cannot be created and the write has to
    // fail.
    writeFile(folder / "Library", "a file where the folder should be");
    Keychain keychain(path);

    auto error = keychain.setString("app", "deviceIDKey", "id");
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->is(platform::kKeychainErrorDomain, Keychain::WriteFailed));
    // The value must not stay in memory either, or the object would report an item that the file
    // does not hold.
    EXPECT_FALSE(keychain.string("app", "deviceIDKey"));
}

TEST_F(KeychainTest, ConcurrentSetsFromThreadsAllLand) {
    constexpr int kThreads = 8;
    constexpr int kItemsPerThread = 12;
    Keychain keychain(path);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&keychain, t] {
            for (int i = 0; i < kItemsPerThread; ++i) {
                auto account = std::to_string(t) + "-" + std::to_string(i);
                EXPECT_FALSE(keychain.setString("app", account, "value " + account));
                // Reads back its own item while up to seven other threads change the same object.
                EXPECT_EQ(keychain.string("app", account), "value " + account);
            }
        });
    }
    for (auto& thread : threads)
        thread.join();

    // A new object reads the file, so all 96 items (8 threads with 12 each) must have reached it
    // and not just the shared object's memory.
    Keychain reopened(path);
    for (int t = 0; t < kThreads; ++t) {
        for (int i = 0; i < kItemsPerThread; ++i) {
            auto account = std::to_string(t) + "-" + std::to_string(i);
            EXPECT_EQ(reopened.string("app", account), "value " + account);
        }
    }
    EXPECT_EQ(qvtest::folderEntries(path.parent_path()), std::vector<std::string>{"keychain.json"});
}

TEST_F(KeychainTest, AKilledWritersOwnerOnlyLeftoversGoOnOpenAndOnTheNextChange) {
    Keychain keychain(path);
    ASSERT_FALSE(keychain.setString("app", "session", "token"));

    // The keychain was opened before the writer died, so it could not have cleaned up at its own
    // open. The leftover has to go with the next change.
    ASSERT_TRUE(killAWriterMidWrite());
    for (const auto& leftover : temporaries())
        EXPECT_EQ(fileMode(leftover), 0600u);
    // Signing out removes an item; the older secrets in the leftovers go with it.
    EXPECT_FALSE(keychain.remove("app", "session"));
    EXPECT_TRUE(temporaries().empty());

    ASSERT_FALSE(keychain.setString("app", "session", "token"));
    ASSERT_TRUE(killAWriterMidWrite());
    // Here no change follows; opening alone has to clear the folder and keep the stored item.
    Keychain reopened(path);
    EXPECT_FALSE(reopened.openError());
    EXPECT_TRUE(temporaries().empty());
    EXPECT_EQ(reopened.string("app", "session"), "token");
}

TEST_F(KeychainTest, AKeychainThatCouldNotReadItsFileRefusesChangesUntilItCan) {
    {
        Keychain keychain(path);
        ASSERT_FALSE(keychain.setString("app", "session", "token"));
        ASSERT_FALSE(keychain.setString("app", "deviceIDKey", "device"));
    }
    // Serves twice below: as the source of the damaged copy and as the repaired content.
    const std::string good = readFile(path);

    // Out of file descriptors while opening; they are back by the first change.
    const int status = qvtest::ChildProcess::run([this] {
        rlimit limit{};
        ::getrlimit(RLIMIT_NOFILE, &limit);
        // Lowers the soft limit and keeps the hard one, because a process without privileges can
        // raise its soft limit again up to the hard limit but cannot raise the hard limit.
        const rlimit none{0, limit.rlim_max};
        ::setrlimit(RLIMIT_NOFILE, &none);
        Keychain keychain(path);
        ::setrlimit(RLIMIT_NOFILE, &limit);
        // The exit codes tell the outcomes apart: 2 when the open did not fail as planned, 3 when
        // the change was refused, 0 when it went through.
        if (!keychain.openError()) return 2;
        return keychain.setString("app", "other", "x") ? 3 : 0;
    });
    EXPECT_EQ(status, 0);
    Keychain afterwards(path);
    // The old item beside the new one shows that the change read the file again first. Writing
    // from the empty state of the failed open would have lost the session.
    EXPECT_EQ(afterwards.string("app", "session"), "token");
    EXPECT_EQ(afterwards.string("app", "other"), "x");

    // One damaged byte: changes are refused and the file stays as it is.
    std::string damaged = good;
    // A raw control character is not allowed anywhere in JSON, inside or outside a string, so the
    // file stops parsing wherever its middle falls.
    damaged[damaged.size() / 2] = '\x01';
    writeFile(path, damaged);
    Keychain keychain(path);
    ASSERT_TRUE(keychain.openError());
    // Both changes run while the list is being built, before the first check in the loop.
    for (auto refused :
         {keychain.setString("app", "other", "y"), keychain.remove("app", "session")}) {
        ASSERT_TRUE(refused);
        EXPECT_TRUE(refused->is(platform::kKeychainErrorDomain, Keychain::CorruptFile));
    }
    EXPECT_EQ(readFile(path), damaged);
    // Repaired, the file is read again by the next change.
    writeFile(path, good);
    EXPECT_FALSE(keychain.setString("app", "other", "y"));
    EXPECT_FALSE(keychain.openError());
    EXPECT_EQ(Keychain(path).string("app", "session"), "token");
    EXPECT_EQ(Keychain(path).string("app", "deviceIDKey"), "device");
}

TEST_F(KeychainTest, TwoKeychainsOnOneFileKeepEachOthersChanges) {
    Keychain first(path);
    Keychain second(path);
    ASSERT_FALSE(first.setString("app", "session", "token"));
    ASSERT_FALSE(second.setString("app", "deviceIDKey", "device"));
    EXPECT_EQ(second.string("app", "session"), "token");
    ASSERT_FALSE(first.remove("app", "session"));
    // The second object made no change since the removal, so a plain read also notices that the
    // file was changed by another object.
    EXPECT_FALSE(second.string("app", "session"));
    EXPECT_EQ(first.string("app", "deviceIDKey"), "device");

    constexpr int kItemsPerThread = 8;
    std::vector<std::thread> threads;
    for (int t = 0; t < 6; ++t) {
        // Odd t takes the first keychain and even t the second, so three threads share each object
        // while both objects write to one file.
        threads.emplace_back([&keychain = t % 2 ? first : second, t] {
            for (int i = 0; i < kItemsPerThread; ++i) {
                auto account = std::to_string(t) + "-" + std::to_string(i);
                EXPECT_FALSE(keychain.setString("app", account, account));
            }
        });
    }
    for (auto& thread : threads)
        thread.join();
    Keychain reopened(path);
    for (int t = 0; t < 6; ++t) {
        for (int i = 0; i < kItemsPerThread; ++i) {
            auto account = std::to_string(t) + "-" + std::to_string(i);
            EXPECT_EQ(reopened.string("app", account), account);
        }
    }
    // Stored before the threads began, this item must outlast their 48 changes (6 threads with 8
    // each) made through two objects.
    EXPECT_EQ(reopened.string("app", "deviceIDKey"), "device");
}

TEST(Keychain, TheDefaultKeychainLivesInTheLibraryFolder) {
    auto keychain = Keychain::defaultKeychain();
    // Repeated calls give the same object, not two objects on one file.
    EXPECT_EQ(keychain, Keychain::defaultKeychain());
    EXPECT_EQ(keychain->path(), qvtest::TestEnvironment::home() / "Library" / "keychain.json");
}

#include "Platform/Storage/Keychain.h"
#include "tests/Platform/Storage/StorageTestFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>
#include <thread>

using platform::Keychain;

namespace {

mode_t fileMode(const std::filesystem::path& path) {
    struct stat status {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0);
    return status.st_mode & 07777;
}

void writeFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

class KeychainTest : public testing::Test {
protected:
    std::filesystem::path folder = qvtest::storageTestFolder();
    std::filesystem::path path = folder / "Library" / "keychain.json";
};

} // namespace

TEST_F(KeychainTest, ItemsSurviveReopenInAnOwnerOnlyFile) {
    const std::vector<uint8_t> secret = {0x00, 0xff, 0x10, 0x0a, 0x22};
    {
        Keychain keychain(path);
        EXPECT_FALSE(keychain.openError());
        EXPECT_FALSE(keychain.setString("app", "session", "token \"x\"\n"));
        EXPECT_FALSE(keychain.setData("app", "deviceIDKey", secret));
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
    EXPECT_EQ(qvtest::folderEntries(path.parent_path()), std::vector<std::string>{"keychain.json"});
}

TEST_F(KeychainTest, OpeningAFileReadableByOthersMakesItOwnerOnly) {
    {
        Keychain keychain(path);
        ASSERT_FALSE(keychain.setString("app", "session", "token"));
    }
    ASSERT_EQ(::chmod(path.c_str(), 0644), 0);

    Keychain keychain(path);
    EXPECT_FALSE(keychain.openError());
    EXPECT_EQ(fileMode(path), 0600u);
    EXPECT_EQ(keychain.string("app", "session"), "token");
}

TEST_F(KeychainTest, ACorruptFileGivesAnEmptyKeychainAndAnError) {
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

        // The keychain stays usable and the next write replaces the damaged file.
        EXPECT_FALSE(keychain.setString("app", "session", "fresh"));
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
    EXPECT_FALSE(keychain.setString("app", "session", "token"));
    EXPECT_FALSE(std::filesystem::is_symlink(path));
    std::ifstream original(target);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(original), {}), R"({"items":[]})");
}

TEST_F(KeychainTest, AFailedWriteIsReportedAndChangesNothing) {
    writeFile(folder / "Library", "a file where the folder should be");
    Keychain keychain(path);

    auto error = keychain.setString("app", "deviceIDKey", "id");
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->is(platform::kKeychainErrorDomain, Keychain::WriteFailed));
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
                EXPECT_EQ(keychain.string("app", account), "value " + account);
            }
        });
    }
    for (auto& thread : threads)
        thread.join();

    Keychain reopened(path);
    for (int t = 0; t < kThreads; ++t) {
        for (int i = 0; i < kItemsPerThread; ++i) {
            auto account = std::to_string(t) + "-" + std::to_string(i);
            EXPECT_EQ(reopened.string("app", account), "value " + account);
        }
    }
    EXPECT_EQ(qvtest::folderEntries(path.parent_path()), std::vector<std::string>{"keychain.json"});
}

TEST(Keychain, TheDefaultKeychainLivesInTheLibraryFolder) {
    auto keychain = Keychain::defaultKeychain();
    EXPECT_EQ(keychain, Keychain::defaultKeychain());
    EXPECT_EQ(keychain->path(), qvtest::TestEnvironment::home() / "Library" / "keychain.json");
}

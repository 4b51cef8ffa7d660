/*
 * Runs FileManager and FileReader against a real folder under the test home. Calls that change the
 * file system return an optional error, so a false result means success. The write cases check
 * content, mode and leftovers, including those of a writer killed halfway in a child process; the
 * rest cover reading, folders and the errors reported.
 */
#include "Platform/Foundation/FileManager.h"
#include "Platform/Foundation/FileReader.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <string>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <vector>

using platform::FileManager;
using platform::FileReader;
namespace fs = std::filesystem;

namespace {

// Gives each test an empty folder named after the test. It is cleared in SetUp as well as in
// TearDown, since a run that crashed never reaches TearDown.
class FileManagerTest : public testing::Test {
protected:
    void SetUp() override {
        folder_ = qvtest::TestEnvironment::home() /
                  testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    fs::path folder_;
};

mode_t permissions(const fs::path& path) {
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info.st_mode & 0777;
}

size_t entryCount(const fs::path& folder) {
    return static_cast<size_t>(std::distance(fs::directory_iterator(folder), {}));
}

} // namespace

TEST_F(FileManagerTest, AtomicWriteReplacesTheFileWithTheModeAskedForAndLeavesNothingBehind) {
    const auto file = folder_ / "secret.json";
    ASSERT_FALSE(FileManager::writeAtomically(file, "first"));
    EXPECT_EQ(permissions(file), 0600u);
    // The length is given because the text holds a nul: 6 + 1 + 8 = 15 bytes, where a plain C
    // string would stop after 6.
    ASSERT_FALSE(FileManager::writeAtomically(file, std::string("second\0with nul", 15), 0644));
    EXPECT_EQ(permissions(file), 0644u);
    EXPECT_EQ(FileManager::readAll(file), std::string("second\0with nul", 15));
    EXPECT_EQ(FileManager::size(file), 15u);
    EXPECT_EQ(entryCount(folder_), 1u);
}

TEST_F(FileManagerTest, AKilledWritersPartialFileIsOwnerOnlyAndGoesWithItsTemporaries) {
    const auto file = folder_ / "shared.json";
    const rlim_t written = 4096;
    ASSERT_FALSE(FileManager::writeAtomically(file, "kept", 0644));
    auto leftovers = [&] {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(folder_)) {
            // Temporaries are recognised by a hidden prefix made from the target's name; the
            // target itself does not match it.
            if (entry.path().filename().string().starts_with(".shared.json.tmp-"))
                found.push_back(entry.path());
        }
        return found;
    };
    // The file size limit lets the writer put down a part of the bytes, and the kernel kills it
    // with SIGXFSZ on the next write: the writer always dies mid-file, whatever the load.
    const int status = qvtest::ChildProcess::run([&] {
        ::prctl(PR_SET_DUMPABLE, 0);
        ::signal(SIGXFSZ, SIG_DFL);
        // The limit is 4096 bytes and the payload 16384, so the file can never be completed.
        const rlimit limit{written, written};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        (void)FileManager::writeAtomically(file, std::string(written * 4, 'x'), 0644);
        return 0;
    });
    ASSERT_EQ(status, -1) << "the writer was to be killed";
    const auto partial = leftovers();
    ASSERT_EQ(partial.size(), 1u);
    EXPECT_EQ(fs::file_size(partial.front()), written);
    // The partial file is still 0600 although 0644 was asked for: the wider mode may be given only
    // once the content is complete.
    EXPECT_EQ(permissions(partial.front()), 0600u);
    EXPECT_EQ(FileManager::readAll(file), "kept");
    FileManager::removeTemporaries(file);
    EXPECT_TRUE(leftovers().empty());
    // The cleanup must take temporaries only, not the file they were meant to replace.
    EXPECT_EQ(FileManager::readAll(file), "kept");
}

TEST_F(FileManagerTest, AtomicWriteIntoAMissingFolderFailsWithoutTrace) {
    const auto file = folder_ / "missing" / "file";
    auto error = FileManager::writeAtomically(file, "bytes");
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->is(platform::kPOSIXErrorDomain, ENOENT));
    // The error names the path the caller asked for, not that of a temporary.
    EXPECT_EQ(error->userInfo.at(platform::kFilePathErrorKey), file.string());
    EXPECT_FALSE(error->localizedDescription().empty());
    EXPECT_FALSE(FileManager::exists(file));
    EXPECT_TRUE(FileManager::writeAtomically(folder_, "a folder is no file"));
    EXPECT_TRUE(FileManager::isDirectory(folder_));
}

TEST_F(FileManagerTest, ReadAllAnswersOnlyForReadableFiles) {
    EXPECT_EQ(FileManager::readAll(folder_ / "absent"), std::nullopt);
    EXPECT_EQ(FileManager::readAll(folder_), std::nullopt);
    ASSERT_FALSE(FileManager::writeAtomically(folder_ / "empty", ""));
    // An empty file reads as an empty string, distinct from the nullopt of a failure.
    EXPECT_EQ(FileManager::readAll(folder_ / "empty"), "");
}

TEST_F(FileManagerTest, FileReaderStreamsAFileInPieces) {
    std::string content;
    for (int i = 0; i < 10000; ++i)
        content += std::to_string(i) + ",";
    const auto file = folder_ / "big.csv";
    ASSERT_FALSE(FileManager::writeAtomically(file, content));

    FileReader reader(file);
    ASSERT_FALSE(reader.error());
    EXPECT_EQ(reader.size(), content.size());
    std::string read;
    char buffer[1000];
    int pieces = 0;
    // A count of 0 also comes back from a reader in error, as the refused readers below show, so
    // error is checked again after the loop.
    while (size_t count = reader.read(buffer, sizeof buffer)) {
        read.append(buffer, count);
        ++pieces;
    }
    EXPECT_FALSE(reader.error());
    EXPECT_EQ(read, content);
    // The content is 48,890 bytes, so a buffer of 1000 needs at least 49 reads.
    EXPECT_GT(pieces, 40);

    for (const auto& bad : {folder_ / "absent", folder_}) {
        FileReader refused(bad);
        EXPECT_TRUE(refused.error()) << bad;
        EXPECT_EQ(refused.read(buffer, sizeof buffer), 0u);
    }
}

TEST_F(FileManagerTest, FoldersAreCreatedWithParentsAndRemovedWithTheirContent) {
    const auto nested = folder_ / "a" / "b" / "c";
    ASSERT_FALSE(FileManager::createDirectories(nested));
    EXPECT_FALSE(FileManager::createDirectories(nested)) << "an existing folder is fine";
    ASSERT_FALSE(FileManager::writeAtomically(nested / "file", "x"));
    EXPECT_EQ(FileManager::size(nested), std::nullopt);

    // The path runs through a regular file, so no folder can be made there.
    auto overFile = FileManager::createDirectories(nested / "file" / "d");
    ASSERT_TRUE(overFile);
    EXPECT_EQ(overFile->domain, platform::kPOSIXErrorDomain);

    EXPECT_FALSE(FileManager::remove(folder_ / "a"));
    EXPECT_FALSE(FileManager::exists(folder_ / "a"));
    // Removing a path that is already gone is an error, unlike creating a folder that already
    // exists.
    auto missing = FileManager::remove(folder_ / "a");
    ASSERT_TRUE(missing);
    EXPECT_TRUE(missing->is(platform::kPOSIXErrorDomain, ENOENT));
}

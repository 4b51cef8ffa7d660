/*
 * Builds archives with ZipWriter in an empty folder per test and judges them from outside, by
 * reading them back through minizip and by listing what is left in the folder. One test covers a
 * full round trip, the others the ways an archive can fail. The add and close calls return an
 * optional error, so EXPECT_FALSE on them means success, while create returns the writer and
 * reports failure through its `error` argument.
 */
#include "Platform/Storage/ZipWriter.h"
#include "tests/Platform/Storage/StorageTestFolder.h"

#include <gtest/gtest.h>
#include <minizip/unzip.h>

#include <fstream>
#include <map>

using platform::ZipWriter;

namespace {

struct Entry {
    std::string contents;
    uLong method = 0;
};

// Every entry of the archive by name, read back through minizip's own reader.
std::map<std::string, Entry> readArchive(const std::filesystem::path& path) {
    std::map<std::string, Entry> entries;
    unzFile archive = unzOpen64(path.c_str());
    EXPECT_TRUE(archive) << path;
    // EXPECT_TRUE does not leave the function, so a null handle has to be stopped here. The empty
    // map then fails the caller's size check.
    if (!archive) return entries;
    for (int status = unzGoToFirstFile(archive); status == UNZ_OK;
         status = unzGoToNextFile(archive)) {
        unz_file_info64 info{};
        char name[256] = {};
        EXPECT_EQ(
            unzGetCurrentFileInfo64(archive, &info, name, sizeof name, nullptr, 0, nullptr, 0),
            UNZ_OK);
        EXPECT_EQ(unzOpenCurrentFile(archive), UNZ_OK);
        // The string gets its full size first, because the read below fills it in place.
        Entry entry{std::string(info.uncompressed_size, '\0'), info.compression_method};
        EXPECT_EQ(unzReadCurrentFile(archive, entry.contents.data(),
                                     static_cast<unsigned>(entry.contents.size())),
                  static_cast<int>(entry.contents.size()));
        // Closing checks the entry's CRC against what was read.
        EXPECT_EQ(unzCloseCurrentFile(archive), UNZ_OK);
        // A repeated name would overwrite the earlier entry, so the map's size counts distinct
        // names.
        entries[name] = std::move(entry);
    }
    unzClose(archive);
    return entries;
}

// The span only borrows the text. A string made from a literal lives until the end of the calling
// statement, long enough for an addData call written in it.
std::span<const uint8_t> bytesOf(const std::string& text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

} // namespace

TEST(ZipWriter, EntriesFromBytesAndFilesReadBack) {
    auto folder = qvtest::storageTestFolder();
    std::string log = "Timestamp;Request\n";
    // 10007 is prime and i stays below it, so no number repeats: 1 gives 7919, 2 gives 15838 %
    // 10007 = 5831.
    for (int i = 0; i < 5000; ++i)
        log += "2017-03-01T09:15:42.120;users/" + std::to_string(i * 7919 % 10007) + "/\n";
    // The temporary stream closes at the end of this statement, so the log is fully on disk before
    // addFile reads it.
    std::ofstream(folder / "qv_log.csv", std::ios::binary) << log;
    auto archivePath = folder / "member_first_last.zip";

    std::optional<QVError> error;
    auto zip = ZipWriter::create(archivePath, error);
    ASSERT_TRUE(zip);
    EXPECT_FALSE(zip->addFile(folder / "qv_log.csv", "qv_log.csv"));
    EXPECT_FALSE(zip->addData(bytesOf("small"), "notes/small.txt"));
    EXPECT_FALSE(zip->addData({}, "empty"));
    // Even with three entries added, nothing may stand under the final name until close succeeds.
    EXPECT_FALSE(std::filesystem::exists(archivePath));
    EXPECT_FALSE(zip->close());

    auto entries = readArchive(archivePath);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries["qv_log.csv"].contents, log);
    EXPECT_EQ(entries["qv_log.csv"].method, static_cast<uLong>(Z_DEFLATED));
    EXPECT_LT(std::filesystem::file_size(archivePath), log.size() / 2);
    EXPECT_EQ(entries["notes/small.txt"].contents, "small");
    EXPECT_EQ(entries["empty"].contents, "");
    EXPECT_EQ(qvtest::folderEntries(folder),
              (std::vector<std::string>{"member_first_last.zip", "qv_log.csv"}));
    // The first close ended the writer, so a second one returns an error.
    EXPECT_TRUE(zip->close());
}

TEST(ZipWriter, AnArchiveInAMissingFolderIsAnErrorAndLeavesNothing) {
    auto folder = qvtest::storageTestFolder();
    std::optional<QVError> error;
    EXPECT_FALSE(ZipWriter::create(folder / "missing" / "logs.zip", error));
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->is(platform::kZipErrorDomain, ZipWriter::CreateFailed));
    EXPECT_TRUE(qvtest::folderEntries(folder).empty());
}

TEST(ZipWriter, AnyFailureLeavesNoPartialArchive) {
    auto folder = qvtest::storageTestFolder();
    auto archivePath = folder / "logs.zip";
    std::optional<QVError> error;

    auto missingSource = ZipWriter::create(archivePath, error);
    ASSERT_TRUE(missingSource);
    EXPECT_FALSE(missingSource->addData(bytesOf("first"), "first.txt"));
    auto readError = missingSource->addFile(folder / "absent.csv", "absent.csv");
    ASSERT_TRUE(readError);
    EXPECT_TRUE(readError->is(platform::kZipErrorDomain, ZipWriter::ReadFailed));
    // One failed add ends the whole archive: a valid entry is refused afterwards and close reports
    // NotOpen.
    EXPECT_TRUE(missingSource->addData(bytesOf("later"), "later.txt"));
    auto closeError = missingSource->close();
    ASSERT_TRUE(closeError);
    EXPECT_TRUE(closeError->is(platform::kZipErrorDomain, ZipWriter::NotOpen));
    EXPECT_TRUE(qvtest::folderEntries(folder).empty());

    {
        auto abandoned = ZipWriter::create(archivePath, error);
        ASSERT_TRUE(abandoned);
        // Leaving the block destroys the writer without a close, which must discard what was
        // written.
        EXPECT_FALSE(abandoned->addData(bytesOf("never closed"), "a.txt"));
    }
    EXPECT_TRUE(qvtest::folderEntries(folder).empty());

    // Empty, absolute, climbing and backslashed names are refused. "a/../../up.txt" enters a,
    // steps back out, then climbs one level above the archive's root.
    for (const char* name : {"", "/etc/passwd", "../up.txt", "a/../../up.txt", "..", "a\\b"}) {
        auto zip = ZipWriter::create(archivePath, error);
        ASSERT_TRUE(zip);
        auto nameError = zip->addData(bytesOf("x"), name);
        ASSERT_TRUE(nameError) << name;
        EXPECT_TRUE(nameError->is(platform::kZipErrorDomain, ZipWriter::InvalidName)) << name;
        EXPECT_TRUE(zip->close());
        EXPECT_TRUE(qvtest::folderEntries(folder).empty()) << name;
    }
}

/*
 * Compares file digests with known values and with digests of the same bytes taken in memory, and
 * checks that unreadable paths give no digest. Files are written under the test home folder first.
 * A last test covers the string helper that decides whether text is blank.
 */
#include "Classes/Core/Categories/NSString+Additions.h"
#include "Classes/Core/Utils/FileHash/FileHash.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

std::filesystem::path writeFile(const std::string& name, const std::string& bytes) {
    auto path = qvtest::TestEnvironment::home() / name;
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // anyone reads the file.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

} // namespace

TEST(FileHash, DigestsWholeFilesOfAnySize) {
    auto empty = writeFile("empty", "");
    EXPECT_EQ(FileHash::md5HashOfFileAtPath(empty), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(FileHash::sha1HashOfFileAtPath(empty), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
    // SHA-512 gives 64 bytes, hence 128 hex digits.
    EXPECT_EQ(FileHash::sha512HashOfFileAtPath(empty)->size(), 128u);

    auto abc = writeFile("abc", "abc");
    EXPECT_EQ(FileHash::md5HashOfFileAtPath(abc), "900150983cd24fb0d6963f7d28e17f72");

    // One whole chunk, then a chunk and a bit: both must match the digest of the same bytes.
    for (size_t size : {size_t(4096), size_t(4097), size_t(10000)}) {
        std::string bytes(size, 'q');
        auto path = writeFile("file" + std::to_string(size), bytes);
        EXPECT_EQ(FileHash::md5HashOfFileAtPath(path),
                  platform::Digest::hexDigest(platform::DigestAlgorithm::MD5, bytes))
            << size;
    }
}

TEST(FileHash, GivesNothingForWhatCannotBeRead) {
    EXPECT_FALSE(FileHash::md5HashOfFileAtPath(qvtest::TestEnvironment::home() / "missing"));
    // The home folder exists but is a directory, so it has no bytes to digest.
    EXPECT_FALSE(FileHash::md5HashOfFileAtPath(qvtest::TestEnvironment::home()));
    EXPECT_FALSE(FileHash::md5HashOfFileAtPath(""));
}

TEST(StringAdditions, IsEmptyAfterTrimming) {
    // Blank covers line breaks, tabs and the no-break space U+00A0 as well as plain spaces.
    struct Case {
        const char* text;
        bool empty;
    } cases[] = {{"", true},     {"   ", true},    {"\n\r\n", true}, {" \t\n ", true},
                 {" a ", false}, {"\u00a0", true}, {"x", false}};
    for (const auto& c : cases)
        EXPECT_EQ(StringAdditions::isEmpty(c.text), c.empty) << c.text;
}

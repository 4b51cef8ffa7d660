/*
 * Checks Digest against well-known hash values and against OpenSSL refusing an algorithm. One-shot
 * hashing goes through hexDigest, incremental hashing through update and finish, whose bytes
 * hexString turns into the compared hex. The refusal case changes OpenSSL's process-wide default
 * properties and has to restore them before anything else hashes.
 */
#include "Platform/Foundation/Digest.h"

#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <fstream>
#include <stdexcept>
#include <vector>

using platform::Digest;
using platform::DigestAlgorithm;

TEST(Digest, KnownVectors) {
    struct Case {
        DigestAlgorithm algorithm;
        std::string input;
        std::string hex;
    };
    const std::vector<Case> cases = {
        {DigestAlgorithm::MD5, "", "d41d8cd98f00b204e9800998ecf8427e"},
        {DigestAlgorithm::MD5, "abc", "900150983cd24fb0d6963f7d28e17f72"},
        {DigestAlgorithm::SHA1, "abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {DigestAlgorithm::SHA256, "abc",
         "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {DigestAlgorithm::SHA512, "abc",
         "ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a"
         "2192992a274fc1a836ba3c23a3feebbd454d4423643ce80e2a9ac94fa54ca49f"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Digest::hexDigest(c.algorithm, c.input), c.hex) << c.hex;
    }
}

TEST(Digest, StreamsAFileInBlocksAndStartsOverAfterFinishing) {
    auto path = qvtest::TestEnvironment::home() / "million-a.txt";
    // The temporary stream closes at the end of this statement, so every byte is written out
    // before the file is opened for reading.
    std::ofstream(path, std::ios::binary) << std::string(1'000'000, 'a');

    Digest digest(DigestAlgorithm::SHA1);
    std::ifstream file(path, std::ios::binary);
    std::vector<char> block(4096);
    // The last read comes up short and fails, yet still delivers bytes: 1,000,000 is 244 blocks of
    // 4096 plus 576, and without the gcount test those 576 would be dropped.
    while (file.read(block.data(), std::streamsize(block.size())) || file.gcount() > 0)
        digest.update(std::string_view(block.data(), std::size_t(file.gcount())));
    EXPECT_EQ(Digest::hexString(digest.finish()), "34aa973cd4c4daa4f61eeb2bdbad27316534016f");
    // Nothing was fed since the first finish, so this is the SHA-1 of empty input, which shows
    // that no state carried over.
    EXPECT_EQ(Digest::hexString(digest.finish()), "da39a3ee5e6b4b0d3255bfef95601890afd80709");

    Digest pieces(DigestAlgorithm::MD5);
    for (std::string_view piece : {"a", "", "bc"})
        pieces.update(piece);
    EXPECT_EQ(Digest::hexString(pieces.finish()), "900150983cd24fb0d6963f7d28e17f72");
}

// A policy that admits only FIPS implementations, none of which is loaded, makes OpenSSL refuse
// every algorithm: the refusal must not pass for a digest (an empty one made every key alike).
TEST(Digest, RefusalByOpenSSLThrowsInsteadOfGivingAnEmptyDigest) {
    struct FIPSOnly {
        FIPSOnly() { EXPECT_EQ(EVP_set_default_properties(nullptr, "fips=yes"), 1); }
        ~FIPSOnly() { EVP_set_default_properties(nullptr, ""); }
    };
    {
        FIPSOnly policy;
        EXPECT_THROW(Digest::hexDigest(DigestAlgorithm::SHA256, "abc"), std::runtime_error);
        // Here the constructor itself must throw, before any update.
        EXPECT_THROW(Digest{DigestAlgorithm::MD5}, std::runtime_error);
    }
    EXPECT_EQ(Digest::hexDigest(DigestAlgorithm::MD5, "abc"), "900150983cd24fb0d6963f7d28e17f72");
}

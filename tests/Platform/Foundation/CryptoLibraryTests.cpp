/*
 * Checks that libcrypto is loaded at run time and its functions are usable through the shared
 * instance, by hashing a short text. The parameterized part loads unsuitable libraries and expects
 * an error whose text tells what was missing.
 */
#include "Platform/Foundation/CryptoLibrary.h"
#include "tests/support/LibraryLoadFailure.h"

#include <gtest/gtest.h>

using platform::CryptoLibrary;

namespace {

TEST(CryptoLibrary, LoadsOnceAndResolvesCallsThatWork) {
    const CryptoLibrary& crypto = CryptoLibrary::shared();
    EXPECT_EQ(&crypto, &CryptoLibrary::shared());
    EVP_MD_CTX* context = crypto.contextNew();
    ASSERT_NE(context, nullptr);
    EXPECT_EQ(crypto.digestInit(context, crypto.sha256(), nullptr), 1);
    EXPECT_EQ(crypto.digestUpdate(context, "abc", 3), 1);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EXPECT_EQ(crypto.digestFinal(context, digest, &length), 1);
    EXPECT_EQ(length, 32u);
    // The SHA-256 digest of "abc" starts with ba; a wrongly resolved function would hardly give
    // this byte and the 32-byte length.
    EXPECT_EQ(digest[0], 0xba);
    crypto.contextFree(context);
}

using qvtest::LibraryLoadFailure;

class CryptoLibraryFailure : public testing::TestWithParam<LibraryLoadFailure> {};

TEST_P(CryptoLibraryFailure, ThrowsNamingWhatIsMissing) {
    // The second case names a library that is not libcrypto, so the expected text is a missing
    // function instead of a failed load.
    qvtest::expectLoadFailure(GetParam(),
                              [](const char* fileName) { CryptoLibrary::load(fileName); });
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CryptoLibraryFailure,
    testing::Values(LibraryLoadFailure{"NoSuchLibrary", "libquovana-no-such-library.so",
                                       "Cannot load"},
                    LibraryLoadFailure{"NotLibcrypto", "libz.so.1", "EVP_md5"}));

} // namespace

#include "Platform/Foundation/CryptoLibrary.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>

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
    EXPECT_EQ(digest[0], 0xba);
    crypto.contextFree(context);
}

struct CryptoLibraryFailureCase {
    const char* name;
    const char* fileName;
    const char* named;
};

void PrintTo(const CryptoLibraryFailureCase& c, std::ostream* out) {
    *out << c.name;
}

class CryptoLibraryFailure : public testing::TestWithParam<CryptoLibraryFailureCase> {};

TEST_P(CryptoLibraryFailure, ThrowsNamingWhatIsMissing) {
    try {
        CryptoLibrary::load(GetParam().fileName);
        FAIL() << "loaded " << GetParam().fileName;
    } catch (const std::runtime_error& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find(GetParam().fileName), std::string::npos) << message;
        EXPECT_NE(message.find(GetParam().named), std::string::npos) << message;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CryptoLibraryFailure,
    testing::Values(CryptoLibraryFailureCase{"NoSuchLibrary", "libquovana-no-such-library.so",
                                             "Cannot load"},
                    CryptoLibraryFailureCase{"NotLibcrypto", "libz.so.1", "EVP_md5"}));

} // namespace

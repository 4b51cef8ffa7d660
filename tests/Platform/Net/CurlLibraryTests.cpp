#include "Platform/Net/CurlLibrary.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using platform::CurlLibrary;

namespace {

TEST(CurlLibrary, ResolvesCallsThatWork) {
    const CurlLibrary& curl = CurlLibrary::shared();
    EXPECT_EQ(&curl, &CurlLibrary::shared());
    CURL* easy = curl.easyInit();
    ASSERT_NE(easy, nullptr);
    EXPECT_EQ(curl.easySetopt(easy, CURLOPT_URL, "http://127.0.0.1:9/"), CURLE_OK);
    long status = -1;
    EXPECT_EQ(curl.easyGetinfo(easy, CURLINFO_RESPONSE_CODE, &status), CURLE_OK);
    EXPECT_EQ(status, 0);
    curl_slist* headers = curl.slistAppend(nullptr, "Accept: application/json");
    ASSERT_NE(headers, nullptr);
    EXPECT_STREQ(headers->data, "Accept: application/json");
    curl.slistFreeAll(headers);
    curl.easyCleanup(easy);
}

struct FailureCase {
    const char* name;
    const char* fileName;
    const char* named;
};

void PrintTo(const FailureCase& c, std::ostream* out) {
    *out << c.name;
}

class CurlLibraryFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(CurlLibraryFailure, ThrowsNamingWhatIsMissing) {
    try {
        CurlLibrary::load(GetParam().fileName);
        FAIL() << "loaded " << GetParam().fileName;
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find(GetParam().fileName), std::string::npos)
            << error.what();
        EXPECT_NE(std::string(error.what()).find(GetParam().named), std::string::npos)
            << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CurlLibraryFailure,
    testing::Values(FailureCase{"NoSuchLibrary", "libquovana-no-such-library.so", "Cannot load"},
                    FailureCase{"NotLibcurl", "libz.so.1", "curl_global_init"}));

} // namespace

/*
 * Checks that the libcurl functions reached through CurlLibrary can be called, and that a library
 * which cannot serve is reported by what is missing. The first test sets up a handle and a header
 * list, reads them back and frees them, without performing a transfer.
 */
#include "Platform/Net/CurlLibrary.h"
#include "tests/support/LibraryLoadFailure.h"

#include <gtest/gtest.h>

using platform::CurlLibrary;

namespace {

TEST(CurlLibrary, ResolvesCallsThatWork) {
    const CurlLibrary& curl = CurlLibrary::shared();
    EXPECT_EQ(&curl, &CurlLibrary::shared());
    CURL* easy = curl.easyInit();
    ASSERT_NE(easy, nullptr);
    EXPECT_EQ(curl.easySetopt(easy, CURLOPT_URL, "http://127.0.0.1:9/"), CURLE_OK);
    // Starts at -1 so that the 0 expected below must have been written by the call; libcurl
    // reports 0 while no response has been received.
    long status = -1;
    EXPECT_EQ(curl.easyGetinfo(easy, CURLINFO_RESPONSE_CODE, &status), CURLE_OK);
    EXPECT_EQ(status, 0);
    curl_slist* headers = curl.slistAppend(nullptr, "Accept: application/json");
    ASSERT_NE(headers, nullptr);
    EXPECT_STREQ(headers->data, "Accept: application/json");
    curl.slistFreeAll(headers);
    curl.easyCleanup(easy);
}

using qvtest::LibraryLoadFailure;

class CurlLibraryFailure : public testing::TestWithParam<LibraryLoadFailure> {};

TEST_P(CurlLibraryFailure, ThrowsNamingWhatIsMissing) {
    qvtest::expectLoadFailure(GetParam(),
                              [](const char* fileName) { CurlLibrary::load(fileName); });
}

// The first name cannot be opened at all. The second is a real library that lacks the named
// function, so that failure comes from looking the function up.
INSTANTIATE_TEST_SUITE_P(
    Cases, CurlLibraryFailure,
    testing::Values(LibraryLoadFailure{"NoSuchLibrary", "libquovana-no-such-library.so",
                                       "Cannot load"},
                    LibraryLoadFailure{"NotLibcurl", "libz.so.1", "curl_global_init"}));

} // namespace

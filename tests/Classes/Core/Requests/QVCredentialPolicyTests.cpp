/*
 * Tables of cases for two questions: whether a request URL may carry credentials meant for the
 * API, and whether a header is a credential. The first depends on both the origin, meaning scheme,
 * host and port, and the channel, which has to be HTTPS unless the host is the local machine.
 */
#include "Classes/Core/Requests/QVCredentialPolicy.h"
#include "Platform/Foundation/URL.h"

#include <gtest/gtest.h>

namespace {

TEST(QVCredentialPolicy, CredentialsGoOnlyToTheAPIOriginOverASafeChannel) {
    struct Case {
        std::string api;
        std::string url;
        bool allowed;
    };
    for (const auto& c : std::vector<Case>{
             {"https://api.example.test/api/v1/", "https://api.example.test/api/v1/news/1/", true},
             {"https://api.example.test/api/v1/", "https://API.Example.Test:443/other/", true},
             {"https://api.example.test/api/v1/", "https://api.example.test:8443/api/v1/", false},
             {"https://api.example.test/api/v1/", "http://api.example.test/api/v1/", false},
             {"https://api.example.test/api/v1/", "https://evil.example.test/api/v1/", false},
             {"https://api.example.test/api/v1/", "https://api.example.test.evil.test/", false},
             {"http://api.example.test/api/v1/", "http://api.example.test/api/v1/", false},
             {"http://127.0.0.1:8080/api/v1/", "http://127.0.0.1:8080/api/v1/x/", true},
             {"http://127.0.0.1:8080/api/v1/", "http://127.0.0.1:8081/api/v1/x/", false},
             {"http://127.0.0.1:8080/api/v1/", "http://localhost:8080/api/v1/x/", false},
             {"http://localhost:8080/", "http://localhost:8080/x", true},
             {"http://[::1]:8080/", "http://[::1]:8080/x", true},
             {"http://127.0.0.1.example.test/", "http://127.0.0.1.example.test/x", false},
             {"http://127.evil.test/", "http://127.evil.test/x", false},
             {"https://api.example.test/api/v1/", "news/1/", false},
             // Other spellings of one host reach the same machine, so they are the same origin.
             {"http://127.0.0.1:8080/", "http://2130706433:8080/x", true},
             {"http://127.0.0.1:8080/", "http://127.1:8080/x", true},
             {"http://127.0.0.1:8080/", "http://0x7f.0.0.1:8080/x", true},
             {"http://127.0.0.1:8080/", "http://0177.0.0.01:8080/x", true},
             {"https://api.example.test/", "https://api.%65xample.test/x", true},
             {"http://[::1]:8080/", "http://[0:0::1]:8080/x", true},
             {"http://2130706433:8080/", "http://2130706433:8080/x", true},
             {"http://[::0]:8080/", "http://[::0]:8080/x", false},
             {"http://127.0.0.1.example.test/", "http://127.0.0.1.%65xample.test/x", false},
         }) {
        auto api = platform::URL::parse(c.api);
        auto url = platform::URL::parse(c.url);
        // Even the relative "news/1/" has to parse. It is refused below because it names no
        // origin.
        ASSERT_TRUE(api && url) << c.url;
        // The request URL comes first and the API second; swapping them would change what is being
        // asked.
        EXPECT_EQ(QVCredentialPolicy::mayCarryCredentials(*url, *api), c.allowed)
            << c.api << " -> " << c.url;
    }
}

TEST(QVCredentialPolicy, CredentialHeadersByNameInAnyCase) {
    // HTTP header names ignore case, so both spellings have to match.
    EXPECT_TRUE(QVCredentialPolicy::isCredentialHeader("Authorization"));
    EXPECT_TRUE(QVCredentialPolicy::isCredentialHeader("authorization"));
    EXPECT_TRUE(QVCredentialPolicy::isCredentialHeader("QV-DEVICEID"));
    EXPECT_FALSE(QVCredentialPolicy::isCredentialHeader("QV-RequestId"));
    EXPECT_FALSE(QVCredentialPolicy::isCredentialHeader("dpi"));
}

} // namespace

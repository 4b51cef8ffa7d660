/*
 * Checks what the error log service hands to the crash reporter: the signed-in member, the domain
 * and code, and the user info after filtering. Both tests log through the service and read the
 * reports back from the reporter. The filter test also reads the reports file, so it covers what
 * is written to disk as well as the list in memory.
 */
#include "Classes/BusinessLogic/Services/CrashlyticsErrorLogs/QVCrashlyticsErrorLogsServiceImplementation.h"
#include "Platform/Foundation/FileManager.h"
#include "Platform/SDK/CrashReporter.h"
#include "tests/Classes/BusinessLogic/Requests/RequestTestFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace qvtest {
namespace {

class CrashlyticsErrorLogs : public RequestTestFixture {
protected:
    // Member initialisers run before this body, so the reporter and the service exist here
    // although they are declared below.
    CrashlyticsErrorLogs() {
        reporter->start();
        service->sessionStorage = sessionStorage;
    }

    // Must stay declared before the service, whose initialiser takes it; members are initialised
    // in the order of declaration.
    std::shared_ptr<platform::CrashReporter> reporter =
        std::make_shared<platform::CrashReporter>(folder() / "crash-reports.jsonl");
    std::shared_ptr<QVCrashlyticsErrorLogsServiceImplementation> service =
        std::make_shared<QVCrashlyticsErrorLogsServiceImplementation>(reporter);
};

TEST_F(CrashlyticsErrorLogs, ErrorsCarryTheSignedInMember) {
    const QVError error{"com.quovana.responsevalidator", -1, {{kQVLocalizedDescriptionKey, "No"}}};
    // One service logs the same error before and after the sign-in, so it has to look up the
    // member at each call.
    service->logError(error);
    signInWithToken("t-1");
    service->logError(error);
    const auto reports = reporter->reports();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].userIdentifier, std::nullopt);
    EXPECT_EQ(reports[1].userIdentifier, "u-1");
    EXPECT_EQ(reports[1].domain, "com.quovana.responsevalidator");
    EXPECT_EQ(reports[1].code, -1);
    EXPECT_EQ(reports[1].userInfo.at(kQVLocalizedDescriptionKey), "No");
    EXPECT_TRUE(reports[1].additionalUserInfo.empty());
}

// The domain, code and message go along; what would carry a URL, a header or a token does not.
TEST_F(CrashlyticsErrorLogs, UserInfoIsCopiedWithoutURLsHeadersOrTokens) {
    // Entries whose key names a URL, a header or a token are dropped whole. Entries with harmless
    // keys stay, with only the telling part of their text replaced.
    const QVError error{
        "NSURLErrorDomain",
        -1001,
        {{kQVLocalizedDescriptionKey, "Timed out loading https://api.quovana.com/api/v1/auth/"},
         {"NSErrorFailingURLKey", "https://api.quovana.com/api/v1/auth/"},
         {"Authorization", "Token abc123"},
         {"requestHeaders", "QV-DeviceId: d-1"},
         {"sessionToken", "abc123"},
         {"com.quovana.errorcode", "AUTH_FAILED"},
         {"detail", "server said Token abc123 is stale"}}};
    service->logErrorWithAdditionalInfo(
        error,
        std::map<std::string, std::string>{{"screen", "Feed"}, {"lastURL", "https://x.y/z"}});
    const auto reports = reporter->reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].domain, "NSURLErrorDomain");
    EXPECT_EQ(reports[0].code, -1001);
    // Comparing the whole map makes an entry that slipped through fail too. In "detail" the word
    // Token stays and just the value after it is replaced.
    EXPECT_EQ(reports[0].userInfo, (std::map<std::string, std::string>{
                                       {kQVLocalizedDescriptionKey, "Timed out loading <redacted>"},
                                       {"com.quovana.errorcode", "AUTH_FAILED"},
                                       {"detail", "server said Token <redacted> is stale"}}));
    // The additional info passes the same kind of filter: of its two entries "lastURL" is gone.
    EXPECT_EQ(reports[0].additionalUserInfo,
              (std::map<std::string, std::string>{{"screen", "Feed"}}));

    auto file = platform::FileManager::readAll(reporter->reportsFile());
    ASSERT_TRUE(file);
    EXPECT_THAT(*file, testing::HasSubstr("\"domain\":\"NSURLErrorDomain\""));
    // Searching the raw text finds a leaked value under whatever key or field it was written.
    EXPECT_THAT(*file, testing::Not(testing::HasSubstr("abc123")));
    EXPECT_THAT(*file, testing::Not(testing::HasSubstr("api.quovana.com")));
}

} // namespace
} // namespace qvtest

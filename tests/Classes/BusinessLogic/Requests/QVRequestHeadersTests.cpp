/*
 * Checks which headers leave with a request, by sending real requests to a loopback server and
 * reading what it recorded. Requests made by requestCreator on its shared session carry the device
 * ID and, after sign-in, the token; a request to another origin carries neither. The token on the
 * shared session outlives the sign-out and goes away when the creator is reset, so the order of
 * sign-in, sending, sign-out and reset is what several tests are about.
 */
#include "Classes/BusinessLogic/Requests/Requests/Arbitrary/QVArbitraryRequest.h"
#include "Classes/BusinessLogic/Services/ArbitraryRequest/QVArbitraryRequestService.h"
#include "Platform/Foundation/ApplicationInfo.h"
#include "tests/Classes/BusinessLogic/Requests/RequestTestFixture.h"
#include "tests/Classes/BusinessLogic/Requests/RequestTestRows.h"

#include <gtest/gtest.h>

#include <cctype>

namespace qvtest {
namespace {

// Upper-case hex digits in groups 8-4-4-4-12.
bool isUpperCaseUUID(const std::string& text) {
    // The length is checked first: 32 digits and 4 dashes make 36.
    if (text.size() != 36) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        // Dashes belong at 8, 13, 18 and 23, the ends of the groups. For example, 8 digits fill 0
        // to 7, and 4 more fill 9 to 12.
        bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? text[i] != '-'
                 : !(std::isdigit(static_cast<unsigned char>(text[i])) ||
                     (text[i] >= 'A' && text[i] <= 'F'))) {
            return false;
        }
    }
    return true;
}

class QVRequestDefaultHeaders : public RequestTestFixture {
protected:
    // Answers any GET with success, since most tests look at what was sent and not at the reply.
    // Tests that need something else add their own route.
    QVRequestDefaultHeaders() { server.route("GET", "/*", 200, envelope(true)); }

    // Waits for the call to end before reading the last request, and returns it by value, so two
    // results can be compared after later requests.
    LoopbackServer::Request sendItems() {
        performAndWait(requestCreator->requestWithClass<ItemsRequest>());
        return *server.lastRequest();
    }
};

TEST_F(QVRequestDefaultHeaders, EveryRequestCarriesTheDefaultHeaders) {
    platform::ApplicationInfo::shared()->setSystemVersion("10.2");
    platform::ApplicationInfo::shared()->setShortVersionString("3.4");
    auto first = sendItems();
    auto second = sendItems();
    EXPECT_EQ(first.header("dpi"), "iphone 6");
    // The system version set as "10.2" is sent in three parts, as "10.2.0".
    EXPECT_EQ(first.header("qv-useragent"), "ios 10.2.0 Quovana 3.4");
    EXPECT_EQ(first.header("qv-deviceid"), sessionStorage->deviceID());
    EXPECT_EQ(second.header("qv-deviceid"), first.header("qv-deviceid"));
    EXPECT_TRUE(isUpperCaseUUID(first.header("qv-requestid"))) << first.header("qv-requestid");
    // The request ID is new for each request, while the device ID above stays the same across
    // both.
    EXPECT_NE(first.header("qv-requestid"), second.header("qv-requestid"));
    EXPECT_EQ(first.header("authorization"), "");
}

TEST_F(QVRequestDefaultHeaders, AuthorizationLastsAfterSignOutUntilReset) {
    EXPECT_EQ(sendItems().header("authorization"), "");
    signInWithToken("abc123");
    EXPECT_EQ(sendItems().header("authorization"), "Token abc123");
    // Ending the session does not take the token off the shared headers. The next request still
    // carries it, and requestCreator->reset() is what removes it.
    EXPECT_FALSE(sessionStorage->resetCurrentSession());
    EXPECT_EQ(sendItems().header("authorization"), "Token abc123");
    requestCreator->reset();
    EXPECT_EQ(sendItems().header("authorization"), "");
    // Signing in after a reset must put the new token in place, with nothing left of "abc123".
    signInWithToken("def456");
    EXPECT_EQ(sendItems().header("authorization"), "Token def456");
}

TEST_F(QVRequestDefaultHeaders, CredentialsNeverGoToAnotherOrigin) {
    signInWithToken("abc123");
    // Same server, another origin: "localhost" is not the API's "127.0.0.1".
    auto other = *platform::URL::parse("http://localhost:" + std::to_string(server.port()) + "/x/");
    auto outcome = performAndWait(
        requestCreator->requestWithClassAndBaseURL<QVArbitraryRequest>(other), "GET", "ping/");
    EXPECT_FALSE(outcome->error);
    auto elsewhere = *server.lastRequest();
    EXPECT_EQ(elsewhere.path, "/x/ping/");
    EXPECT_EQ(elsewhere.header("authorization"), "");
    EXPECT_EQ(elsewhere.header("qv-deviceid"), "");
    // The request ID still goes to the other origin; just the token and the device ID are held
    // back.
    EXPECT_FALSE(elsewhere.header("qv-requestid").empty());

    // An absolute path on the shared session leaves the API origin too.
    performAndWait(requestCreator->requestWithClass<QVArbitraryRequest>(), "GET",
                   other.absoluteString() + "absolute/");
    EXPECT_EQ(server.lastRequest()->path, "/x/absolute/");
    EXPECT_EQ(server.lastRequest()->header("authorization"), "");
    EXPECT_EQ(server.lastRequest()->header("qv-deviceid"), "");

    // The shared session still sends them to the API.
    auto api = sendItems();
    // Makes sure the two calls to the other origin did not strip the headers from the shared
    // session.
    EXPECT_EQ(api.header("authorization"), "Token abc123");
    EXPECT_FALSE(api.header("qv-deviceid").empty());
}

TEST_F(QVRequestDefaultHeaders, ARedirectNeverCarriesCredentialsAway) {
    // A second server on its own port is another origin, and its request count shows whether the
    // redirect was followed.
    LoopbackServer elsewhere;
    elsewhere.route("GET", "/*", 200, envelope(true, {}));
    LoopbackServer::Answer redirect;
    redirect.status = 302;
    redirect.headers["Location"] = elsewhere.baseURL() + "stolen/";
    server.route("GET", "/api/v1/moved/", redirect);
    signInWithToken("abc123");
    auto outcome =
        performAndWait(requestCreator->requestWithClass<QVArbitraryRequest>(), "GET", "moved/");
    // The redirect ends the call with an error, and the count of 0 shows that no request at all
    // reached the other server, not merely one without a token.
    EXPECT_TRUE(outcome->error);
    EXPECT_EQ(elsewhere.requestCount(), 0u);
}

TEST_F(QVRequestDefaultHeaders, TheArbitraryRequestServicePostsWithoutParameters) {
    server.route("POST", "/*", 200, envelope(true, {{"done", true}}));
    signInWithToken("abc123");
    auto service = services->arbitraryRequestService();
    // Both bases reach the same server and path, so method, path and body must match in the two
    // rounds. The host name alone makes the second one another origin, which changes just the
    // headers.
    for (const std::string& base :
         {apiBaseURL(), "http://localhost:" + std::to_string(server.port()) + "/api/v1/"}) {
        auto outcome = std::make_shared<RequestOutcome>();
        service->performRequestWithBaseURLPathCompletion(*platform::URL::parse(base), "hooks/run/",
                                                         recorder(outcome));
        ASSERT_TRUE(waitFor(outcome));
        EXPECT_FALSE(outcome->error);
        ASSERT_TRUE(outcome->responseObject);
        EXPECT_EQ((*outcome->responseObject)["done"], true);
        auto recorded = *server.lastRequest();
        EXPECT_EQ(recorded.method, "POST");
        EXPECT_EQ(recorded.path, "/api/v1/hooks/run/");
        // The service passes no parameters, and the POST body must then be empty rather than an
        // empty JSON object.
        EXPECT_EQ(recorded.body, "");
        bool sameOrigin = base == apiBaseURL();
        EXPECT_EQ(recorded.header("authorization"), sameOrigin ? "Token abc123" : "") << base;
        EXPECT_EQ(recorded.header("qv-deviceid").empty(), !sameOrigin) << base;
    }
}

TEST_F(QVRequestDefaultHeaders, ARequestOnAnotherBaseURLLeavesTheSharedHeadersAlone) {
    signInWithToken("abc123");
    sendItems();
    EXPECT_FALSE(sessionStorage->resetCurrentSession());
    auto api = *platform::URL::parse(apiBaseURL());
    // The base URL is the API's own, so the origin is not why the token is missing here. This
    // request reflects the session as it now is, signed out, while the shared session goes on
    // sending the token it had.
    performAndWait(requestCreator->requestWithClassAndBaseURL<ItemsRequest>(api));
    EXPECT_EQ(server.lastRequest()->header("authorization"), "");
    EXPECT_EQ(sendItems().header("authorization"), "Token abc123");
}

} // namespace
} // namespace qvtest

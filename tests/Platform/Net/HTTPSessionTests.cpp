/*
 * Follows requests built by HTTPSession to what a loopback server records: method, query, body,
 * headers and multipart parts. Most tests set a route, build a request with makeRequest or
 * makeMultipartRequest, wait for its outcome and then read the server's last request. Two groups
 * need no server: one resolves paths against base URLs, the other builds requests on several
 * threads at once to check that their headers belong together. Requests that cannot be built
 * properly are expected to fail through the ordinary completion, with the server's count still at
 * zero.
 */
#include "Platform/Foundation/JSON.h"
#include "Platform/Net/HTTPSession.h"
#include "Platform/Net/MultipartForm.h"
#include "Platform/Net/URLError.h"
#include "tests/Platform/Net/HTTPTestFixture.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <fstream>
#include <thread>

using nlohmann::json;
using platform::HTTPMethod;
using platform::HTTPSession;
using platform::MultipartForm;

namespace {

// The GET and POST tests both expect from=0&limit=50 out of this, the first in the query and the
// second in the body.
const json kPaging = {{"limit", 50}, {"from", 0}};

class HTTPSessionWire : public qvtest::HTTPTestFixture {};

platform::URL url(const std::string& text) {
    auto parsed = platform::URL::parse(text);
    // An ASSERT would not compile here, since it returns without a value; EXPECT records the
    // failure and carries on.
    EXPECT_TRUE(parsed) << text;
    return parsed.value_or(*platform::URL::parse(""));
}

TEST(HTTPSessionURLs, PathsResolveAgainstTheBaseURL) {
    struct Case {
        std::string base;
        std::string path;
        std::optional<std::string> expected;
    };
    // A base without a trailing slash keeps its last segment: /api/v1 with news/1/ gives
    // /api/v1/news/1/, where plain relative resolution would drop v1. A leading slash restarts at
    // the host's root, a full URL replaces the base, and an empty path gives the base itself. The
    // unescaped space yields no URL at all.
    for (const auto& c : std::vector<Case>{
             {"https://api.example.test/api/v1", "news/1/",
              "https://api.example.test/api/v1/news/1/"},
             {"https://api.example.test/api/v1/", "countries",
              "https://api.example.test/api/v1/countries"},
             {"https://api.example.test/api/v1/", "notifications/count/?filter=LIST",
              "https://api.example.test/api/v1/notifications/count/?filter=LIST"},
             {"https://api.example.test/api/v1/", "/root", "https://api.example.test/root"},
             {"https://api.example.test/api/v1/", "https://other.test/x", "https://other.test/x"},
             {"https://api.example.test", "", "https://api.example.test/"},
             {"https://api.example.test/", "news/a b/", std::nullopt},
         }) {
        auto resolved = HTTPSession(url(c.base)).urlForPath(c.path);
        // Must stop the test on a mismatch, because the expected value is dereferenced below
        // whenever a URL was resolved.
        ASSERT_EQ(resolved.has_value(), c.expected.has_value()) << c.base << " + " << c.path;
        if (resolved) {
            EXPECT_EQ(resolved->absoluteString(), *c.expected) << c.base << " + " << c.path;
        }
    }
}

TEST_F(HTTPSessionWire, GetCarriesSortedParametersInTheQuery) {
    server.route("GET", "/items/", 200, R"({"ok":true})");
    auto outcome = sendAndWait(session.makeRequest(HTTPMethod::GET, "items/", kPaging));
    ASSERT_FALSE(outcome->error);
    auto recorded = server.lastRequest();
    ASSERT_TRUE(recorded);
    EXPECT_EQ(recorded->method, "GET");
    EXPECT_EQ(recorded->query, "from=0&limit=50");
    EXPECT_TRUE(recorded->body.empty());
    ASSERT_TRUE(outcome->response.document);
    EXPECT_EQ(outcome->response.document->root().toJSON(), json({{"ok", true}}));
}

// Parameters are appended after the path's own query with an ampersand, and "a b&c" is escaped so
// that its ampersand does not start a new pair. With no parameters the query stays as it was, with
// no ampersand left hanging.
TEST_F(HTTPSessionWire, QueryJoinsOneAlreadyInThePath) {
    server.route("GET", "/count/", 200, "{}");
    sendAndWait(session.makeRequest(HTTPMethod::GET, "count/?filter=LIST", {{"q", "a b&c"}}));
    EXPECT_EQ(server.lastRequest()->query, "filter=LIST&q=a%20b%26c");
    sendAndWait(session.makeRequest(HTTPMethod::GET, "count/?filter=LIST", json::object()));
    EXPECT_EQ(server.lastRequest()->query, "filter=LIST");
}

TEST_F(HTTPSessionWire, PostSendsTheSameStringAsAFormBody) {
    server.route("POST", "/items/", 201, "{}");
    auto outcome = sendAndWait(session.makeRequest(HTTPMethod::POST, "items/", kPaging));
    ASSERT_FALSE(outcome->error);
    EXPECT_EQ(outcome->response.statusCode, 201);
    auto recorded = server.lastRequest();
    EXPECT_EQ(recorded->body, "from=0&limit=50");
    // The parameters must travel once only, so a body means an empty query.
    EXPECT_TRUE(recorded->query.empty());
    EXPECT_EQ(recorded->header("Content-Type"), "application/x-www-form-urlencoded");
}

TEST_F(HTTPSessionWire, EveryMethodPutsParametersWhereItShould) {
    struct Case {
        HTTPMethod method;
        std::string name;
        bool inQuery;
    };
    // DELETE puts its parameters in the query as GET does, while PUT and PATCH use the body. The
    // boolean true is sent as 1.
    for (const auto& c : std::vector<Case>{{HTTPMethod::PUT, "PUT", false},
                                           {HTTPMethod::PATCH, "PATCH", false},
                                           {HTTPMethod::DELETE, "DELETE", true}}) {
        server.route(c.name, "/thing/7/", 200, "{}");
        auto outcome = sendAndWait(session.makeRequest(c.method, "thing/7/", {{"flag", true}}));
        ASSERT_FALSE(outcome->error) << c.name;
        auto recorded = server.lastRequest();
        EXPECT_EQ(recorded->method, c.name);
        EXPECT_EQ(recorded->query, c.inQuery ? "flag=1" : "") << c.name;
        EXPECT_EQ(recorded->body, c.inQuery ? "" : "flag=1") << c.name;
    }
}

TEST_F(HTTPSessionWire, PathThatIsNoURLFailsAsBadURLWithoutSending) {
    // The space keeps the path from resolving, yet makeRequest still returns a request. The
    // failure reaches the caller through the completion, like one from the network.
    auto outcome = sendAndWait(session.makeRequest(HTTPMethod::GET, "news/a b/", nullptr));
    ASSERT_TRUE(outcome->error);
    EXPECT_TRUE(outcome->error->is(platform::kURLErrorDomain, platform::kURLErrorBadURL));
    EXPECT_EQ(server.requestCount(), 0u);
}

TEST_F(HTTPSessionWire, MultipartSendsFieldsThenDataAndStreamedFileParts) {
    auto path = qvtest::TestEnvironment::home() / "upload.zip";
    std::string fileBytes(300 * 1024, '\0');
    // Since 7 and 256 share no factor, the pattern runs through all 256 byte values before it
    // repeats: index 36 gives 252 and index 37 wraps to 3. Null bytes and line endings are
    // therefore among the data, and any text handling on the way would show.
    for (size_t i = 0; i < fileBytes.size(); ++i)
        fileBytes[i] = static_cast<char>(i * 7);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the request can read it.
    std::ofstream(path, std::ios::binary) << fileBytes;
    server.route("PUT", "/profile/general/", 200, "{}");

    auto request = session.makeMultipartRequest(
        HTTPMethod::PUT, "profile/general/", {{"name", "Zoë"}, {"user", {{"age", 40}}}},
        [&](MultipartForm& form) {
            // The length is given because the bytes include a null; built from the literal alone,
            // the string would end after four bytes instead of six.
            form.appendData("avatar", std::string("\x89PNG\0\1", 6), "image.png", "image/png");
            form.appendFile("logFile", path, "log.zip", "application/zip");
        });
    auto outcome = sendAndWait(std::move(request));
    ASSERT_FALSE(outcome->error);

    auto recorded = server.lastRequest();
    EXPECT_EQ(recorded->method, "PUT");
    // Searching backwards from position 0 can only match at the start, which makes this a prefix
    // check that leaves the boundary's own value open.
    EXPECT_EQ(recorded->header("Content-Type").rfind("multipart/form-data; boundary=", 0), 0u);
    // Nested parameters become bracketed field names, as in a form body, but without
    // percent-encoding. File parts are recorded apart from these.
    EXPECT_EQ(recorded->fields,
              (std::map<std::string, std::string>{{"name", "Zoë"}, {"user[age]", "40"}}));
    ASSERT_EQ(recorded->files.size(), 2u);
    EXPECT_EQ(recorded->files[0].name, "avatar");
    EXPECT_EQ(recorded->files[0].fileName, "image.png");
    EXPECT_EQ(recorded->files[0].contentType, "image/png");
    EXPECT_EQ(recorded->files[0].content, std::string("\x89PNG\0\1", 6));
    EXPECT_EQ(recorded->files[1].name, "logFile");
    EXPECT_EQ(recorded->files[1].fileName, "log.zip");
    EXPECT_EQ(recorded->files[1].contentType, "application/zip");
    EXPECT_EQ(recorded->files[1].content, fileBytes);
}

TEST_F(HTTPSessionWire, MultipartWithAMissingFileFailsWithoutSending) {
    auto request = session.makeMultipartRequest(
        HTTPMethod::POST, "contacts/", json::object(), [](MultipartForm& form) {
            // Naming a missing file does not stop the form from being built; the error appears
            // once the request is sent.
            form.appendFile("fileContent", "/nonexistent/contacts.json", "contacts.json",
                            "application/json");
        });
    auto outcome = sendAndWait(std::move(request));
    ASSERT_TRUE(outcome->error);
    EXPECT_TRUE(outcome->error->is(platform::kURLErrorDomain, platform::kURLErrorFileDoesNotExist));
    EXPECT_EQ(server.requestCount(), 0u);
}

TEST_F(HTTPSessionWire, SharedHeaderValuesGoWithEveryLaterRequestUntilRemoved) {
    server.route("GET", "/me/", 200, "{}");
    session.setHeaderValue("Authorization", "Token abc");
    // The request id is passed for this request alone, but the session also keeps it, which the
    // next request shows.
    sendAndWait(session.makeRequest(HTTPMethod::GET, "me/", nullptr, {{"QV-RequestId", "1"}}));
    auto first = server.lastRequest();
    EXPECT_EQ(first->header("Authorization"), "Token abc");
    EXPECT_EQ(first->header("QV-RequestId"), "1");
    EXPECT_EQ(first->header("Accept-Language"), "en;q=1");
    EXPECT_FALSE(first->header("User-Agent").empty());

    // A value written for one request stays for the next; names ignore case.
    session.setHeaderValue("authorization", "Token xyz");
    // No headers are passed here, so the request id found below can only come from what the
    // session kept.
    sendAndWait(get("me/"));
    EXPECT_EQ(server.lastRequest()->header("Authorization"), "Token xyz");
    EXPECT_EQ(server.lastRequest()->header("QV-RequestId"), "1");

    session.removeHeaderValue("AUTHORIZATION");
    sendAndWait(get("me/"));
    EXPECT_EQ(server.lastRequest()->headers.count("authorization"), 0u);
    EXPECT_FALSE(session.headerValue("Authorization"));
}

// Each thread writes one id into two headers through makeRequest and checks that the returned
// request holds the same id in both. If the session stored the headers in one step and copied them
// out in another, a second thread could get in between, leaving 3-17 in one header and 5-2 in the
// other. No request is sent.
TEST(HTTPSessionHeaders, EachRequestIsBuiltFromOneConsistentSnapshot) {
    HTTPSession session(url("https://api.example.test/"));
    constexpr int kThreads = 8;
    constexpr int kRequests = 200;
    std::atomic<int> mixed{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // The thread number is captured by value because the loop goes on changing it. The rest
        // may be captured by reference, as the threads are joined before those locals go away.
        threads.emplace_back([&, t] {
            for (int i = 0; i < kRequests; ++i) {
                // Thread and round together make the id unique over all 1600 requests, so two
                // equal headers cannot be a coincidence.
                std::string id = std::to_string(t) + "-" + std::to_string(i);
                auto request = session.makeRequest(HTTPMethod::GET, "x/", nullptr,
                                                   {{"QV-RequestId", id}, {"Authorization", id}});
                if (request.headers["QV-RequestId"] != request.headers["Authorization"]) ++mixed;
            }
        });
    }
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(mixed, 0);
}

} // namespace

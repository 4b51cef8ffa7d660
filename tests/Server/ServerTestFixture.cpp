/*
 * Runs a sample server inside the test process and lets a test talk to it as a signed-in client or
 * with raw requests. The constructor empties the test's folder and starts the server, while a
 * restart keeps the folder, so stored data outlives the server object. Raw requests go through the
 * platform's HTTP client, whose answers arrive by callback; the helpers turn the main loop until
 * one has come, so a test reads as a plain sequence of calls. URLs are built from the running
 * server at each call, so they stay right after a restart.
 */
#include "tests/Server/ServerTestFixture.h"

#include "Platform/Net/HTTPClient.h"
#include "Platform/Net/HTTPRequest.h"
#include "Platform/Net/HTTPTask.h"
#include "Server/Content/SampleDirectory.h"
#include "tests/support/MainLoop.h"
#include "tests/support/SampleWorldClock.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TestPasswordIterations.h"

#include "Platform/Foundation/JSON.h"

namespace qvtest {

// The folder is named after suite and test, as in
// server/SampleMembers/OneHasNoTypeOrLevelAndOneHasAPhoneNumber, so tests share no data. Whatever
// an earlier run left there must go before the server opens it.
ServerTestFixture::ServerTestFixture(Publishing publishingKind) : publishing(publishingKind) {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    folder = TestEnvironment::home() / "server" / test->test_suite_name() / test->name();
    std::filesystem::remove_all(folder);
    startServer();
}

ServerTestFixture::~ServerTestFixture() = default;

void ServerTestFixture::startServer() {
    // Each start makes a new recorder, so after a restart `publisher` holds only what the new
    // server published. With Service it stays null.
    if (publishing == Publishing::Recorded)
        publisher = std::make_shared<server::RecordingMessagePublisher>();
    server::SampleServerOptions options;
    options.dataDirectory = folder / "data";
    options.passwordIterations = kTestPasswordIterations;
    options.clock = sampleWorldClock;
    options.workerThreads = 8;
    // A connection closes after its answer, so stopping the server never waits for an idle one.
    options.requestsPerConnection = 1;
    options.publisher = publisher;
    // Held subscribe requests answer often, so a client's loop turns quickly.
    options.pubSubHoldSeconds = 2;
    // Partners who answer by themselves are for the tests that ask for them.
    options.partner.enabled = false;
    // Runs last so that a test's change wins over the defaults above, as when one sets
    // passwordIterations to 50000.
    if (adjust_) adjust_(options);
    sampleServer = std::make_unique<server::SampleServer>(options);
    sampleServer->start();
}

// A new `adjust` replaces the kept one instead of adding to it; null leaves it in force.
void ServerTestFixture::restartServer(std::function<void(server::SampleServerOptions&)> adjust) {
    if (adjust) adjust_ = std::move(adjust);
    // The old server has to be gone first: assigning the new one over it would have both alive on
    // one data folder.
    sampleServer.reset();
    startServer();
}

// The index counts only people with a password: if the second of three has none, member(1) is the
// third. Such a person must also have an email, and an index past the end throws.
ServerTestFixture::Credentials ServerTestFixture::member(size_t index) {
    std::vector<Credentials> members;
    for (const auto& person : server::SampleDirectory::shared().people())
        if (person.password)
            members.push_back({*person.record.email, *person.password, person.record.profileID});
    return members.at(index);
}

std::unique_ptr<ClientStack> ServerTestFixture::client(const std::string& name) {
    return std::make_unique<ClientStack>(folder / name, sampleServer->apiBaseURL());
}

// Callers read the token as soon as this returns.
std::unique_ptr<ClientStack> ServerTestFixture::signedIn(size_t index, const std::string& name) {
    auto stack = client(name);
    auto credentials = member(index);
    stack->signIn(credentials.email, credentials.password);
    return stack;
}

std::string ServerTestFixture::PubSubSession::subscribePath(const std::string& channel) const {
    return "/v2/subscribe/" + subscribeKey + "/" + channel + "/0?uuid=" + uuid + "&auth=" + authKey;
}

ServerTestFixture::PubSubSession ServerTestFixture::pubSubSession(size_t index,
                                                                  const std::string& name) {
    // The stack ends with this method; the session is carried on by its token alone.
    auto stack = signedIn(index, name);
    PubSubSession session{stack->token(), stack->profileID(), "", "", ""};
    auto answer = nlohmann::json::parse(
        send(platform::HTTPMethod::GET, "messenger/config/", "", session.token).body, nullptr,
        false);
    // A single missing key becomes an empty string, but an answer without the "keys" object makes
    // value() throw.
    const auto& keys = answer["keys"];
    session.subscribeKey = keys.value("subscribeKey", "");
    session.authKey = keys.value("apiKey", "");
    session.uuid = keys.value("uuid", "");
    return session;
}

std::string ServerTestFixture::handshake(const PubSubSession& session, const std::string& channel) {
    auto answer = nlohmann::json::parse(
        fetch(sampleServer->origin() + session.subscribePath(channel) + "&tt=0").body, nullptr,
        false);
    // The cursor is nested: {"t":{"t":"17"}} gives "17", and an answer of another shape gives an
    // empty string.
    return answer.is_object() && answer["t"].is_object() ? answer["t"].value("t", "") : "";
}

// The error is dropped, so callers judge by the response. If no answer comes in time, the test is
// marked failed and goes on with a default response.
platform::HTTPResponse ServerTestFixture::exchange(platform::HTTPRequest request) {
    std::optional<platform::HTTPResponse> answer;
    auto task = std::make_shared<platform::HTTPTask>(
        std::move(request),
        [&answer](const platform::HTTPResponse& response, std::optional<QVError>) {
            answer = response;
        },
        nullptr);
    platform::HTTPClient::shared().start(task);
    EXPECT_TRUE(runMainLoopUntil([&] { return answer.has_value(); }));
    return answer.value_or(platform::HTTPResponse());
}

// `path` has no leading slash and the body is sent as given, so callers percent-encode it
// themselves (%40 for @). An empty token sends the request signed out.
platform::HTTPResponse ServerTestFixture::send(platform::HTTPMethod method, const std::string& path,
                                               const std::string& body, const std::string& token,
                                               const std::string& contentType) {
    platform::HTTPRequest request;
    request.method = method;
    request.url = sampleServer->apiBaseURL() + path;
    request.body = body;
    if (!body.empty()) request.headers["Content-Type"] = contentType;
    if (!token.empty()) request.headers["Authorization"] = "Token " + token;
    return exchange(std::move(request));
}

platform::HTTPResponse ServerTestFixture::sendMultipart(platform::HTTPMethod method,
                                                        const std::string& path,
                                                        platform::MultipartForm form,
                                                        const std::string& token) {
    platform::HTTPRequest request;
    request.method = method;
    request.url = sampleServer->apiBaseURL() + path;
    request.multipart = std::move(form);
    request.headers["Authorization"] = "Token " + token;
    return exchange(std::move(request));
}

// Carries no Authorization header; a subscribe request has its key in the URL instead.
platform::HTTPResponse ServerTestFixture::fetch(const std::string& url) {
    platform::HTTPRequest request;
    request.url = url;
    return exchange(std::move(request));
}

// Doesn't use exchange(), which would fail the test on a timeout; here that is a valid result.
std::optional<int64_t> ServerTestFixture::feedStatusWithin(const std::string& token,
                                                           double seconds) {
    // Shared, since a late answer may come after this returns.
    auto status = std::make_shared<std::optional<int64_t>>();
    platform::HTTPRequest request;
    request.url = sampleServer->apiBaseURL() + "stream/summary/";
    request.headers["Authorization"] = "Token " + token;
    platform::HTTPClient::shared().start(std::make_shared<platform::HTTPTask>(
        std::move(request),
        [status](const platform::HTTPResponse& response, std::optional<QVError>) {
            *status = response.statusCode;
        },
        nullptr));
    runMainLoopUntil([&] { return status->has_value(); }, seconds);
    return *status;
}

// Reads the code in the body, not the HTTP status: {"status":{"code":"SUCCESS"}} gives "SUCCESS".
// Unparsable text is no object either, so it gives an empty string.
std::string ServerTestFixture::statusCode(const platform::HTTPResponse& response) {
    auto body = nlohmann::json::parse(response.body, nullptr, false);
    if (!body.is_object() || !body.contains("status")) return {};
    return body["status"].value("code", "");
}

} // namespace qvtest

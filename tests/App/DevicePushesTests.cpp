/*
 * Checks how the pushes sent to this device reach the console and the browser page. The fixture
 * runs a gateway on loopback, points the environment at it and serves two pushes under the device
 * token in hex. Console tests send command lines and read the printed answer; the browser test
 * talks HTTP to a front end while the main loop runs. The environment has to be set before the
 * console is made, so the order of the fixture's members matters.
 */
#include "App/Console/ConsoleFrontEnd.h"
#include "App/Console/DevicePushes.h"
#include "App/Web/WebFrontEnd.h"
#include "Platform/Device/Application.h"
#include "Platform/Foundation/ApplicationFolders.h"
#include "tests/App/WebTestScreen.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/MainLoop.h"
#include "tests/support/ManualClockScope.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <future>
#include <optional>
#include <sstream>
#include <string>

namespace {

// Writes two lowercase digits a byte, high half first: byte 0xAF becomes "af", and a 32-byte token
// 64 digits.
std::string hexOf(const std::string& bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    // Read as unsigned, since a plain char may be negative from 0x80 up and its shifted value
    // would index before the table.
    for (unsigned char byte : bytes) {
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 0x0F];
    }
    return hex;
}

// Sets an environment variable for one test and puts back what was there.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::optional<std::string>& value) : name_(name) {
        // Copied into a string because the pointer getenv returns may not survive the setenv or
        // unsetenv below. No copy means the variable was unset, which the destructor restores by
        // unsetting it.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    ~ScopedVariable() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    // Only the pointer is kept, so the name must outlive this object; the callers pass literals.
    const char* name_;
    std::optional<std::string> old_;
};

// The console against a push gateway on loopback that has sent this device two pushes.
struct DevicePushesFixture : testing::Test {
    qvtest::ManualClockScope clock;
    qvtest::LoopbackServer gateway;
    // Declared after the gateway, whose address it needs, and before the console. Members are
    // destroyed in reverse, so the variable is put back while the gateway still exists.
    ScopedVariable pubSub{"QUOVANA_PUBSUB_URL", gateway.baseURL()};
    // Held unset, so that a value from the shell running the tests doesn't carry into them.
    ScopedVariable api{"QUOVANA_API_URL", std::nullopt};
    std::ostringstream output;
    ConsoleFrontEnd console{output};

    void SetUp() override {
        const nlohmann::json pushes = {
            {"pushes",
             {{{"channel", "notifications-1"},
               {"type", "apns"},
               {"payload",
                {{"aps", {{"alert", "A new job"}, {"category", "bookmark_discuss"}}},
                 {"data", {{"objectID", "job_1"}, {"type", "JOB"}}}}}},
              {{"channel", "notifications-1"},
               {"type", "apns"},
               {"payload", {{"aps", {{"alert", "An event"}}}}}}}}};
        // The path is built from the token itself, so a request made with another token would miss
        // this route.
        gateway.route("GET", "/device-inbox/" + hexOf(DevicePushes::deviceToken()), 200,
                      pushes.dump());
    }
    // Returns the answer to this line alone, as earlier output is dropped first. A refused command
    // still counts as executed: "push 3" prints a refusal and returns true.
    std::string run(const std::string& line) {
        output.str("");
        EXPECT_TRUE(console.execute(line)) << line;
        return output.str();
    }
};

} // namespace

TEST_F(DevicePushesFixture, TheTokenIsMadeOnceAndKeptOwnerOnly) {
    const auto token = DevicePushes::deviceToken();
    ASSERT_EQ(token.size(), 32u);
    EXPECT_EQ(DevicePushes::deviceToken(), token);
    const auto file = platform::ApplicationFolders::library() / DevicePushes::kTokenFileName;
    struct stat status {};
    ASSERT_EQ(stat(file.c_str(), &status), 0);
    // The mask drops the file type bits from the mode, leaving the permissions: read and write for
    // the owner, nothing for others.
    EXPECT_EQ(status.st_mode & 0777, 0600u);
}

// The console lists the pushes this device was sent and opens one, or one of its actions, by
// its number.
TEST_F(DevicePushesFixture, TheConsoleListsAndOpensThePushesSentToThisDevice) {
    platform::Application::shared()->simulateLaunch();
    const std::string listed = run("pushes");
    // Numbers start at 1 and follow the gateway's order.
    EXPECT_NE(listed.find("1. A new job\n2. An event\n"), std::string::npos) << listed;
    EXPECT_EQ(run("push 2").find("? "), std::string::npos);
    EXPECT_EQ(run("action discuss_action 1").find("? "), std::string::npos);
    // One past the end: the refusal names how many pushes there are.
    EXPECT_NE(run("push 3").find("? this device has 2 pushes"), std::string::npos);
    // An opening brace makes the argument a push written out as JSON rather than a number, and
    // this one is cut short.
    EXPECT_NE(run("push {").find("? a push is a JSON object"), std::string::npos);
    for (const auto& request : gateway.requests())
        EXPECT_EQ(request.path, "/device-inbox/" + hexOf(DevicePushes::deviceToken()));
}

TEST_F(DevicePushesFixture, WithoutAGatewayThePushesSayWhere) {
    // Covers the fixture's value for this test only; leaving the scope puts the gateway's address
    // back before the fixture restores the outer one.
    ScopedVariable noGateway("QUOVANA_PUBSUB_URL", std::nullopt);
    EXPECT_NE(run("pushes").find("? pushes come from the sample server"), std::string::npos);
    EXPECT_EQ(gateway.requestCount(), 0u);
}

// The browser's Background list reads the same pushes, for the page the front end served only;
// resigning active and coming back are buttons beside it.
TEST_F(DevicePushesFixture, TheBrowserListsThePushesAndMovesTheApplication) {
    webtest::TestWindow window;
    std::string error;
    auto web = WebFrontEnd::start(0, &error, 60);
    ASSERT_TRUE(web) << error;
    // Sends a POST when there is a body and a GET otherwise. The request blocks on a thread of its
    // own while this one keeps the main loop turning. A failed connection comes back as status 0
    // with an empty body, which no status check here accepts.
    auto exchange = [&](const std::string& path, const std::optional<std::string>& body) {
        auto answer = std::async(std::launch::async, [&] {
            httplib::Client client("127.0.0.1", web->port());
            client.set_read_timeout(30, 0);
            auto result = body ? client.Post(path.c_str(), *body, "application/json")
                               : client.Get(path.c_str());
            return result ? std::make_pair(result->status, result->body)
                          : std::make_pair(0, std::string());
        });
        EXPECT_TRUE(qvtest::runMainLoopUntil(
            [&] { return answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
        return answer.get();
    };
    const std::string page = exchange("/", std::nullopt).second;
    const std::string mark = "const token = \"";
    // Points just past the opening quote; the token then runs to the next quote. For a page
    // holding token = "ab12", the length is 4 and the result ab12.
    const size_t start = page.find(mark) + mark.size();
    const std::string token = page.substr(start, page.find('"', start) - start);

    EXPECT_EQ(exchange("/pushes?token=0123", std::nullopt).first, 403);
    const auto [status, body] = exchange("/pushes?token=" + token, std::nullopt);
    ASSERT_EQ(status, 200);
    const auto pushes = nlohmann::json::parse(body)["pushes"];
    ASSERT_EQ(pushes.size(), 2u);
    // The page gets each payload directly, without the channel and type the gateway wraps around
    // it.
    EXPECT_EQ(pushes[0]["aps"]["alert"], "A new job");
    EXPECT_EQ(pushes[0]["data"]["objectID"], "job_1");

    auto application = platform::Application::shared();
    application->simulateLaunch();
    // Made active first, so that resigning is a real change of state and not where the application
    // already stood.
    application->simulateBecomeActive();
    exchange("/device?token=" + token, R"({"do": "resign"})");
    EXPECT_EQ(application->applicationState(), platform::ApplicationState::Inactive);
    exchange("/device?token=" + token, R"({"do": "foreground"})");
    EXPECT_EQ(application->applicationState(), platform::ApplicationState::Active);
    web.reset();
}

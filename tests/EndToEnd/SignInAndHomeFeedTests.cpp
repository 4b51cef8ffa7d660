#include "Platform/Foundation/JSON.h"
#include "tests/Browser/HeadlessBrowser.h"
#include "tests/EndToEnd/BrowserMember.h"
#include "tests/EndToEnd/LoopbackWorld.h"
#include "tests/support/MainLoop.h"
#include "tests/support/TestEnvironment.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <vector>

using browsertest::HeadlessBrowser;
using endtoend::BrowserMember;
using endtoend::LoopbackWorld;

namespace {

// The titles of the news rows on the member's first feed page, as the server answers them to a
// session of the test's own.
std::vector<std::string> firstPageNewsTitles(const std::string& apiBaseURL,
                                             const LoopbackWorld::Member& member) {
    const std::string base = apiBaseURL.substr(0, apiBaseURL.find('/', 7));
    const std::string prefix = apiBaseURL.substr(base.size());
    httplib::Client client(base);
    client.set_read_timeout(30, 0);
    auto signedIn = client.Post(
        prefix + "auth/", httplib::Params{{"email", member.email}, {"password", member.password}});
    if (!signedIn) return {};
    const auto session = nlohmann::json::parse(signedIn->body, nullptr, false);
    if (!session.contains("token") || !session["token"].is_string()) return {};
    auto feed = client.Get(prefix + "stream/summary/?limit=50",
                           {{"Authorization", "Token " + session["token"].get<std::string>()}});
    if (!feed) return {};
    const auto page = nlohmann::json::parse(feed->body, nullptr, false);
    std::vector<std::string> titles;
    for (const auto& block : page.value("stream", nlohmann::json::array())) {
        if (block.value("type", "") != "NEWS") continue;
        for (const auto& item : block.value("items", nlohmann::json::array()))
            if (item.contains("title") && item["title"].is_string())
                titles.push_back(item["title"].get<std::string>());
    }
    return titles;
}

// The road of the milestone: landing, the e-mail page, the password page, then the tab bar with
// the home feed. The first step that fails says why.
std::string signInAndReadTheFeed(BrowserMember& member, const LoopbackWorld::Member& credentials,
                                 const std::vector<std::string>& newsTitles,
                                 std::string* seenTitle) {
    for (const auto& step : std::vector<std::function<std::string()>>{
             [&] { return member.openThePage(); },
             [&] { return member.tap("JOIN WITH EMAIL"); },
             [&] { return member.waitToSee("Enter email address to login or signup"); },
             [&] { return member.tapTheTextField(); },
             [&] { return member.type(credentials.email); },
             [&] { return member.pressReturn(); },
             [&] { return member.waitToSee("LOG IN"); },
             [&] { return member.tapTheTextField(); },
             [&] { return member.type(credentials.password); },
             [&] { return member.pressReturn(); },
             [&] { return member.waitToSeeAnyOf(newsTitles, seenTitle); },
         }) {
        if (auto problem = step(); !problem.empty()) return problem;
    }
    return {};
}

} // namespace

TEST(MemberInTheBrowser, SignsInWithEmailAndPasswordAndReadsTheHomeFeed) {
    const auto executable = HeadlessBrowser::find();
    if (!executable) GTEST_SKIP() << "chromium is not installed (scripts/setup --browser)";
    std::string error;
    auto world = LoopbackWorld::start(qvtest::TestEnvironment::home() / "end-to-end", &error);
    ASSERT_TRUE(world) << error;
    const auto credentials = world->sampleMember();
    ASSERT_FALSE(credentials.email.empty()) << "the sign-in sheet lists nobody";
    const auto newsTitles = firstPageNewsTitles(world->apiBaseURL(), credentials);
    ASSERT_FALSE(newsTitles.empty()) << "the sample server's first feed page has no news";
    auto browser = HeadlessBrowser::launch(*executable, &error);
    ASSERT_TRUE(browser) << error;

    BrowserMember member(*browser, world->address());
    std::string seenTitle;
    auto outcome = std::async(std::launch::async, [&] {
        return signInAndReadTheFeed(member, credentials, newsTitles, &seenTitle);
    });
    ASSERT_TRUE(qvtest::runMainLoopUntil(
        [&] { return outcome.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
        900));
    const std::string problem = outcome.get();

    // The picture of the page, whatever the road's end, for a person to look at.
    const auto picture = browser->screenshot();
    ASSERT_TRUE(picture);
    const auto folder = std::filesystem::path(QUOVANA_BUILD_DIR) / "end-to-end";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "home-feed.png", std::ios::binary) << *picture;
    EXPECT_EQ(problem, "");
    EXPECT_THAT(newsTitles, testing::Contains(seenTitle));
}

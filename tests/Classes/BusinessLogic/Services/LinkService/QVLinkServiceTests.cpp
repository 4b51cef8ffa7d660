/*
 * Exercises the link router by handing it parsed URLs and checking what handleURL returns and what
 * the handlers received. Routes added through the fixture append each delivery to a shared vector,
 * which the tests read as soon as handleURL or handlePendingURLs returns, so handlers are expected
 * to run inside those calls. Registration order matters, because the earliest matching pattern
 * takes the URL. A URL that arrives while no route exists is held as pending until
 * handlePendingURLs is called, and the origin restrictions apply before that.
 */
#include "Classes/BusinessLogic/Services/LinkService/QVLinkServiceImplementation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace qvtest {
namespace {

using Parameters = std::map<std::string, std::string>;

// A failed parse is reported with its text but does not end the test; the empty optional then goes
// on to the router, which takes an optional.
std::optional<platform::URL> url(const std::string& text) {
    auto parsed = platform::URL::parse(text);
    EXPECT_TRUE(parsed) << text;
    return parsed;
}

// Records which pattern took a URL, with what it received.
struct LinkDelivery {
    std::string pattern;
    std::vector<std::string> captures;
    Parameters parameters;
};

class LinkService : public testing::Test {
protected:
    void route(const std::string& pattern) {
        router.registerRegexWithHandler(
            pattern, [this, pattern](const auto& captures, const auto& parameters) {
                deliveries.push_back({pattern, captures, parameters});
            });
    }

    QVLinkServiceImplementation router;
    std::vector<LinkDelivery> deliveries;
};

TEST_F(LinkService, TheFirstRegisteredMatchingPatternWins) {
    route("^/news/");
    route("^/news/([a-z-]+)$");
    EXPECT_TRUE(router.handleURL(url("https://www.quovana.com/news/some-title")));
    ASSERT_EQ(deliveries.size(), 1u);
    EXPECT_EQ(deliveries[0].pattern, "^/news/");
    // Captures hold the groups and not the whole match, so a pattern without groups delivers none.
    EXPECT_TRUE(deliveries[0].captures.empty());

    // Routes are removed by their pattern text. With the broader one gone, the same URL falls
    // through to the second route, whose group yields "some-title".
    router.unregisterRegex("^/news/");
    EXPECT_TRUE(router.handleURL(url("https://www.quovana.com/news/some-title")));
    EXPECT_EQ(deliveries.back().captures, std::vector<std::string>{"some-title"});
}

TEST_F(LinkService, EveryMatchGivesItsGroupsAndTheQueryItsParameters) {
    // With no anchors the pattern matches twice in the path, at "/AB/1" and at "/CD/2". Both
    // matches feed one delivery, with their groups joined in order.
    route("/([A-Z]+)/(\\d)");
    EXPECT_TRUE(router.handleURL(url("quovana:///AB/1/CD/2?a=1&b&c=x=y&a=3&e=%20")));
    ASSERT_EQ(deliveries.size(), 1u);
    EXPECT_EQ(deliveries[0].captures, (std::vector<std::string>{"AB", "1", "CD", "2"}));
    // The later "a=3" replaces "a=1", a bare "b" gets the value "set", and "c=x=y" splits at its
    // first equals sign. The value "%20" stays encoded, unlike path text, which is decoded before
    // matching.
    EXPECT_EQ(deliveries[0].parameters,
              (Parameters{{"a", "3"}, {"b", "set"}, {"c", "x=y"}, {"e", "%20"}}));
}

TEST_F(LinkService, APatternThatDoesNotCompileIsPassedOver) {
    route("([unclosed");
    route("^/PROFILE/(.+)$");
    EXPECT_TRUE(router.handleURL(url("quovana:///PROFILE/prof_1")));
    ASSERT_EQ(deliveries.size(), 1u);
    EXPECT_EQ(deliveries[0].captures, std::vector<std::string>{"prof_1"});
}

TEST_F(LinkService, AURLBeforeAnyRouteWaitsAsThePendingURL) {
    // With no routes the answer is false, yet the URL is kept. There is one pending slot, so
    // prof_2 replaces prof_1, and the empty URL that follows leaves prof_2 in place.
    EXPECT_FALSE(router.handleURL(url("quovana:///PROFILE/prof_1")));
    EXPECT_FALSE(router.handleURL(url("quovana:///PROFILE/prof_2")));
    EXPECT_EQ(router.pendingURL(), url("quovana:///PROFILE/prof_2"));
    EXPECT_FALSE(router.handleURL(std::nullopt));

    route("^/PROFILE/(.+)$");
    router.handlePendingURLs();
    ASSERT_EQ(deliveries.size(), 1u);
    EXPECT_EQ(deliveries[0].captures, std::vector<std::string>{"prof_2"});
    EXPECT_FALSE(router.pendingURL());
    // Delivery clears the pending URL, so a second call must add nothing.
    router.handlePendingURLs();
    EXPECT_EQ(deliveries.size(), 1u);
}

TEST_F(LinkService, AURLNoRouteMatchesIsRefusedAndNotKept) {
    route("^/PROFILE/");
    // Once some route exists, an unmatched URL is refused outright instead of being held for a
    // later registration.
    EXPECT_FALSE(router.handleURL(url("quovana:///CHAT/c-1")));
    EXPECT_FALSE(router.pendingURL());
    router.unregisterAllRegexes();
    EXPECT_TRUE(router.handlers().empty());
}

TEST_F(LinkService, AHandlerMayChangeTheRoutesWhileItRuns) {
    // The handler removes its own registration while it is running, so the router must not depend
    // on its stored list during or after the call. The second route also matches "/a" but must not
    // run.
    router.registerRegexWithHandler("^/a", [this](auto&, auto&) { router.unregisterAllRegexes(); });
    route("^/a");
    EXPECT_TRUE(router.handleURL(url("quovana:///a")));
    EXPECT_TRUE(router.handlers().empty());
    EXPECT_TRUE(deliveries.empty());
}

// The application's router accepts the service's hosts and its own scheme only, whatever the
// path says and however the URL tries to look like one of them.
TEST_F(LinkService, ARestrictedRouterRefusesEveryOtherOrigin) {
    router.setSupportedDomains({"dev.quovana.com", "www.quovana.com", "quovana.com"});
    router.setSupportedSchemes({"quovana"});
    route("^/(news|PROFILE)/([^/]+)$");
    struct Case {
        std::string url;
        bool handled;
    };
    // Hosts are compared whole and case-sensitively, while the scheme also matches in capitals.
    // Text before "@" or inside the query does not count as the host. The path is decoded before
    // matching: "..%2F..%2Fetc" becomes "../../etc", whose slashes fail the last group, while
    // "a%20title" becomes "a title" and passes.
    const std::vector<Case> cases = {
        {"https://www.quovana.com/news/a-title", true},
        {"https://quovana.com/news/a-title", true},
        {"quovana:///PROFILE/prof_1", true},
        {"QUOVANA:///PROFILE/prof_1", true},
        {"https://evil.com/news/a-title", false},
        {"https://www.quovana.com.evil.com/news/a-title", false},
        {"https://evil.com/news/a-title?next=https://www.quovana.com/news/x", false},
        {"https://www.quovana.com@evil.com/news/a-title", false},
        {"https://WWW.QUOVANA.COM/news/a-title", false},
        {"http://127.0.0.1/news/a-title", false},
        {"javascript:/news/a-title", false},
        {"file:///news/a-title", false},
        {"https://www.quovana.com/news/a%2Ftitle/more", false},
        {"https://www.quovana.com/news/..%2F..%2Fetc", false},
        {"https://www.quovana.com/news/a%20title", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        auto parsed = platform::URL::parse(c.url);
        // Each URL has to parse, so that a false result comes from the router and not from an
        // empty optional.
        ASSERT_TRUE(parsed);
        EXPECT_EQ(router.handleURL(parsed), c.handled);
    }
    EXPECT_EQ(deliveries.back().captures, (std::vector<std::string>{"news", "a title"}));

    router.unregisterAllRegexes();
    // Even with no routes left, a URL from a refused origin must not become the pending one.
    EXPECT_FALSE(router.handleURL(url("https://evil.com/news/x")));
    EXPECT_FALSE(router.pendingURL());
}

TEST_F(LinkService, AnUnrestrictedRouterTakesAnyHost) {
    route("^/news/");
    EXPECT_TRUE(router.handleURL(url("https://anywhere.example/news/x")));
    router.setSupportedDomains({"www.quovana.com"});
    // Listing domains alone is enough to restrict the router: this URL has no host and its scheme
    // was not listed.
    EXPECT_FALSE(router.handleURL(url("quovana:///news/x")));
}

} // namespace
} // namespace qvtest

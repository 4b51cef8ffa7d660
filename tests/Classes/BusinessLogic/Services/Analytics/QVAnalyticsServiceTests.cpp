/*
 * Checks what the analytics service hands to its tracker for screens, interface actions and
 * network requests. The service turns numeric types into words, remembers the last screen as the
 * category of later actions, and adds the signed-in member to each hit. The tests send through the
 * service and read the result back from a tracker they share with it. Order matters: an action
 * sent before any screen has no category.
 */
#include "Classes/BusinessLogic/Services/Analytics/QVAnalyticsServiceImplementation.h"
#include "Platform/SDK/AnalyticsTracker.h"
#include "tests/Classes/BusinessLogic/Requests/RequestTestFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qvtest {
namespace {

using platform::AnalyticsHit;

// The service uses the fixture's own session storage, so signing in or out in a test changes the
// member on the next hit.
class AnalyticsService : public RequestTestFixture {
protected:
    AnalyticsService() { service->sessionStorage = sessionStorage; }

    AnalyticsHit lastHit() const {
        auto hits = tracker->sentHits();
        EXPECT_FALSE(hits.empty());
        // An empty list fails the expectation above but still returns a blank hit, because back()
        // on an empty vector is undefined.
        return hits.empty() ? AnalyticsHit() : hits.back();
    }

    std::shared_ptr<platform::AnalyticsTracker> tracker =
        std::make_shared<platform::AnalyticsTracker>("UA-TEST");
    std::shared_ptr<QVAnalyticsServiceImplementation> service =
        std::make_shared<QVAnalyticsServiceImplementation>(tracker);
};

TEST(AnalyticsNames, EveryTypeHasItsActionWordAndOthersNone) {
    // Plain numbers instead of the constants, so that renumbering a type shows up as a failure. 17
    // and -1 lie just outside the known range and must give no word.
    const std::map<int64_t, std::optional<std::string>> uiActions = {
        {0, "enter-screen"},       {1, "leave-screen"},     {2, "pull-to-refresh"},
        {3, "load-page-first"},    {4, "load-page-next"},   {5, "swipe-up"},
        {6, "swipe-down"},         {7, "swipe-left"},       {8, "swipe-right"},
        {9, "tap-list-item"},      {10, "tap-menu-item"},   {11, "tap-search-icon"},
        {12, "tap-filter"},        {13, "tap-filter-item"}, {14, "tap-search-bar"},
        {15, "tap-search-cancel"}, {16, "tap-invite"},      {17, std::nullopt},
        {-1, std::nullopt}};
    for (const auto& [type, name] : uiActions) {
        SCOPED_TRACE(type);
        EXPECT_EQ(QVAnalyticsServiceImplementation::actionNameWithUIActionType(type), name);
    }
    // The same check for requests: 0 to 20 have words, while 21 and -3 lie outside. The spelling
    // has to match exactly, including ChatwithAttachment.
    const std::map<int64_t, std::optional<std::string>> requests = {{0, "Join"},
                                                                    {1, "Feed"},
                                                                    {2, "News"},
                                                                    {3, "Job"},
                                                                    {4, "Event"},
                                                                    {5, "Profile"},
                                                                    {6, "Ranking"},
                                                                    {7, "Firm"},
                                                                    {8, "Syndicate"},
                                                                    {9, "SearchesHires"},
                                                                    {10, "ContactsChatList"},
                                                                    {11, "Bookmarks"},
                                                                    {12, "BookmarkOn"},
                                                                    {13, "BookmarkOff"},
                                                                    {14, "Account"},
                                                                    {15, "AccountEdit"},
                                                                    {16, "Notifications"},
                                                                    {17, "AttachPhoneNumber"},
                                                                    {18, "Search"},
                                                                    {19, "Chat"},
                                                                    {20, "ChatwithAttachment"},
                                                                    {21, std::nullopt},
                                                                    {-3, std::nullopt}};
    for (const auto& [type, name] : requests) {
        SCOPED_TRACE(type);
        EXPECT_EQ(QVAnalyticsServiceImplementation::actionNameWithNetworkRequestActionType(type),
                  name);
    }
}

TEST_F(AnalyticsService, UIActionsCarryTheLastScreenReportedAsCategory) {
    // No screen has been reported yet, so the hit goes out without a category instead of being
    // held back.
    service->sendUIActionWithTypeLabelValue(QVUIActionTypePullToRefresh, std::nullopt,
                                            std::nullopt);
    EXPECT_EQ(lastHit().category, std::nullopt);
    EXPECT_EQ(lastHit().action, "pull-to-refresh");

    service->sendScreenCreatedActionWithScreenName("Feed");
    EXPECT_EQ(lastHit().kind, AnalyticsHit::Kind::ScreenView);
    EXPECT_EQ(lastHit().screenName, "Feed");
    service->sendUIActionWithTypeLabelValue(QVUIActionTypeLoadPageNext, std::nullopt, 2.0);
    EXPECT_EQ(lastHit().category, "Feed");
    EXPECT_EQ(lastHit().value, 2.0);
    // An unknown type still sends a hit: the action stays empty and the label is kept.
    service->sendUIActionWithTypeLabelValue(99, "x", std::nullopt);
    EXPECT_EQ(lastHit().action, std::nullopt);
    EXPECT_EQ(lastHit().label, "x");
}

TEST_F(AnalyticsService, AStringValueJoinsTheLabelAfterIt) {
    struct Case {
        std::optional<std::string> label;
        std::optional<std::string> stringValue;
        std::optional<std::string> sent;
    };
    // The value comes first, so Title with 42 gives 42 : Title. An empty string counts as missing
    // on either side and leaves no stray separator; with both missing there is no label at all.
    const std::vector<Case> cases = {
        {"Title", "42", "42 : Title"},
        {"Title", "", "Title"},
        {"Title", std::nullopt, "Title"},
        {"", "42", "42"},
        {std::nullopt, "42", "42"},
        {"", "", std::nullopt},
        {std::nullopt, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label.value_or("<none>") + "/" + c.stringValue.value_or("<none>"));
        service->sendUIActionWithTypeLabelStringValue(QVUIActionTypeTapFilterItem, c.label,
                                                      c.stringValue);
        EXPECT_EQ(lastHit().label, c.sent);
        // The string goes into the label alone; the hit's numeric value stays empty.
        EXPECT_EQ(lastHit().value, std::nullopt);
    }
}

TEST_F(AnalyticsService, RequestDurationsAreSentInMilliseconds) {
    // The duration is given in seconds: 0.25 becomes 250. The category is the fixed word Screen,
    // as no screen was reported in this test.
    service->sendNetworkRequestActionWithTypeDuration(QVNetworkRequestActionTypeFeed, 0.25);
    EXPECT_EQ(lastHit().category, "Screen");
    EXPECT_EQ(lastHit().action, "Feed");
    EXPECT_EQ(lastHit().label, std::nullopt);
    EXPECT_EQ(lastHit().value, 250.0);
}

TEST_F(AnalyticsService, HitsCarryTheSignedInMember) {
    // The member is looked up for each hit as it is sent: none before signing in, u-1 after it,
    // and none again once the session is reset. The tracker's identifier does not depend on the
    // session.
    service->sendScreenCreatedActionWithScreenName("Landing");
    EXPECT_EQ(lastHit().userIdentifier, std::nullopt);
    signInWithToken("t-1");
    service->sendScreenCreatedActionWithScreenName("Feed");
    EXPECT_EQ(lastHit().userIdentifier, "u-1");
    ASSERT_FALSE(sessionStorage->resetCurrentSession());
    service->sendUIActionWithTypeLabelValue(QVUIActionTypeTapMenuItem, std::nullopt, std::nullopt);
    EXPECT_EQ(lastHit().userIdentifier, std::nullopt);
    EXPECT_EQ(lastHit().trackerIdentifier, "UA-TEST");
}

// A long session sends a hit for every drag: the tracker keeps the latest, oldest dropped first.
TEST_F(AnalyticsService, OnlyTheLatestHitsAreKept) {
    // Five more than the limit, labelled from 0. The first five, 0 to 4, are dropped, so the
    // oldest hit kept is 5 and the newest is sent - 1. These go straight to the tracker, which
    // enforces the limit itself.
    const size_t sent = platform::AnalyticsTracker::kMaximumHits + 5;
    for (size_t i = 0; i < sent; ++i)
        tracker->sendEvent("Feed", "Drag", std::to_string(i), std::nullopt);
    const auto hits = tracker->sentHits();
    ASSERT_EQ(hits.size(), platform::AnalyticsTracker::kMaximumHits);
    EXPECT_EQ(hits.front().label, "5");
    EXPECT_EQ(hits.back().label, std::to_string(sent - 1));
}

} // namespace
} // namespace qvtest

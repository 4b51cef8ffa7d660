/*
 * Checks the notifications tab inside the application's tab bar, with lists and counts from a
 * loopback HTTP server and live notices from a publish/subscribe server that the live fixture
 * starts itself. The base fixture answers the quiet routes in its constructor; a test then serves
 * its notices, opens the tab, acts as the member would, and looks at both the rows and the
 * requests the server logged. The live fixture adds a signed-in member: it starts its server,
 * hands the client that server's origin and keys as configuration, and runs the login actions, in
 * that order. Its test waits for the client's long poll and for the unread count before it
 * publishes. The link and row text tests work on plain objects without a server.
 */
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"
#include "Classes/BusinessLogic/Models/Notifications/QVNotification.h"
#include "Classes/BusinessLogic/Models/Notifications/QVNotificationContent.h"
#include "Classes/BusinessLogic/Services/ApplicationSetup/QVApplicationSetupService.h"
#include "Classes/BusinessLogic/Services/Assembly/QVServicesAssembly.h"
#include "Classes/BusinessLogic/Services/PubNub/QVPubNubServiceImplementation.h"
#include "Classes/BusinessLogic/Services/SessionStorage/QVSessionStorageImplementation.h"
#include "Classes/Presentation/Modules/Analytics/QVAnalyticsInteractor.h"
#include "Classes/Presentation/Modules/ContentPages/View/QVContentPagesViewController.h"
#include "Classes/Presentation/Modules/FeedContent/ProfileContent/View/QVProfileContentViewController.h"
#include "Classes/Presentation/Modules/Notifications/Presenter/QVNotificationsPresenter.h"
#include "Classes/Presentation/Modules/Notifications/View/Cells/QVNotificationProfileLink.h"
#include "Classes/Presentation/Modules/Notifications/View/Cells/QVNotificationsBaseTableViewCellItem.h"
#include "Classes/Presentation/Modules/Notifications/View/Cells/QVNotificationsTableViewCell.h"
#include "Classes/Presentation/Modules/Notifications/View/QVNotificationsDataDisplayManager.h"
#include "Classes/Presentation/Modules/Notifications/View/QVNotificationsViewController.h"
#include "Classes/Presentation/Storyboards/QVApplicationStoryboards.h"
#include "Classes/Presentation/Storyboards/QVContentPagesStoryboards.h"
#include "Kit/KVBPageViewController/KVBPageViewController.h"
#include "Kit/KVBTableViewManager/KVBTableViewManager.h"
#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/Foundation/RunLoop.h"
#include "Platform/Net/HTTPTiming.h"
#include "Platform/Net/HTTPTimingObservers.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewSwipeToDelete.h"
#include "Platform/UI/TouchSynthesizer.h"
#include "Server/PubSub/PubSubServer.h"
#include "tests/Classes/Presentation/Modules/Lists/ListsTabFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <vector>

namespace {

using qvtest::LoopbackServer;

// The path says how much is meant: a PUT to exactly this one marks the whole list read, a PUT with
// an id after it marks a single notice.
constexpr const char* kNotificationsPath = "/api/v1/notifications/";
// Lies below the list's path, so requests for the list have to be counted by equality; a search by
// prefix would take the count's requests along.
constexpr const char* kCountPath = "/api/v1/notifications/count/";

// `related` serves as both the id and the title of the item, which lets rowItems() tell the rows
// apart by title. The same shape is used for a record of the list and for a notice published live.
nlohmann::json notice(const std::string& id, const std::string& related) {
    return {{"id", id},
            {"is_read", false},
            {"type", "NMSG_PROFILE_VIEW"},
            {"content",
             {{"profile_name", "Odalys Firthwood"},
              {"profile_id", "prof_0003"},
              {"action_title", "viewed"},
              {"item_title", "your profile"}}},
            {"related_to", {{"unique_id", related}, {"type", "NEWS"}, {"title", related}}}};
}

class NotificationsTabTest : public liststest::ListsTabFixture {
protected:
    // Defaults for the tests that do not care: nothing unread, and marking or deleting succeeds. A
    // test that needs another answer registers the route again, as the badge test does with the
    // count.
    NotificationsTabTest() {
        server.route("GET", kCountPath, 200, ok({{"count", 0}}));
        server.route("PUT", "/api/v1/notifications/*", 200, ok({}));
        server.route("DELETE", "/api/v1/notifications/*", 200, ok({}));
    }

    // Tests call this before openTab(), so that the list is there whenever the screen asks for it.
    void serveNotices(const std::vector<nlohmann::json>& records) {
        server.route("GET", kNotificationsPath, 200, ok({{"records", records}, {"from", nullptr}}));
    }
    // Finds the tab by its class and not by a fixed position; null when the tab bar has none. It
    // does not select the tab, which lets the badge test look at it from outside.
    std::shared_ptr<QVNotificationsViewController> notificationsScreen() const {
        for (const auto& controller : tabBar->viewControllers()) {
            if (auto tab = std::dynamic_pointer_cast<QVNotificationsViewController>(controller))
                return tab;
        }
        return nullptr;
    }
    void openTab() {
        showTabBar();
        // An assertion that fails inside showTabBar() ends that function but not this one, and
        // notificationsScreen() needs the tab bar it should have made.
        ASSERT_FALSE(HasFatalFailure());
        screen = notificationsScreen();
        ASSERT_TRUE(screen) << "the tab bar has no notifications tab";
        const auto& tabs = tabBar->viewControllers();
        // The button's index is the controller's place in the tab bar, which relies on buttons and
        // controllers having the same order. The search cannot miss, since `screen` was taken from
        // this very list.
        tapTab(static_cast<size_t>(std::find(tabs.begin(), tabs.end(), screen) - tabs.begin()));
        ASSERT_EQ(tabBar->selectedViewController(), screen);
    }
    // Adds up the rows of all sections from the manager's items, visible or not. Without a screen
    // or a manager the answer is 0.
    size_t rowCount() const {
        size_t rows = 0;
        auto manager = screen ? screen->dataDisplayManager->tableViewManager() : nullptr;
        // The empty SectionItems stands in for a missing manager, so the loop simply runs zero
        // times.
        for (const auto& section :
             manager ? manager->sectionItems() : KVBTableViewManager::SectionItems{})
            rows += section->cellItems().size();
        return rows;
    }
    // Paths without their parameters, in the order of the server's log, so back() is the latest
    // request of that method.
    std::vector<std::string> requestsOf(const std::string& method) const {
        std::vector<std::string> paths;
        for (const auto& request : server.requests()) {
            if (request.method == method) paths.push_back(request.path);
        }
        return paths;
    }

    std::shared_ptr<QVNotificationsViewController> screen;
};

TEST_F(NotificationsTabTest, TheBadgeFollowsTheUnreadCountAndAFailedCountShowsIt) {
    struct Case {
        int status;
        int64_t count;
        bool badge;
    };
    // With a good answer the count decides: 0 shows no badge and 3 shows one. With status 500 the
    // count of the case is not sent at all, and the badge is expected to show.
    for (const Case& c : {Case{200, 0, false}, Case{200, 3, true}, Case{500, 0, true}}) {
        SCOPED_TRACE(std::to_string(c.status) + "/" + std::to_string(c.count));
        server.route("GET", kCountPath, c.status,
                     c.status == 200 ? ok({{"count", c.count}}) : envelope(false));
        showTabBar();
        ASSERT_FALSE(HasFatalFailure());
        // The tab is looked up but not opened, because an open tab shows no mark whatever the
        // count says.
        screen = notificationsScreen();
        ASSERT_TRUE(screen);
        EXPECT_TRUE(qvtest::runMainLoopUntil([&] { return screen->isBadgeVisible() == c.badge; }));
        // The window of this case goes before the next round builds its own, and the drain lets
        // work already queued for the old screen run out.
        window.reset();
        drain();
    }
}

TEST_F(NotificationsTabTest, OpeningANoticeAsksForTheItemsPageAndMarksItRead) {
    serveNotices({notice("n1", "news_0001"), notice("n2", "news_0002")});
    openTab();
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return rowCount() == 2; }));
    EXPECT_FALSE(screen->isBadgeVisible()) << "the open tab shows no mark";
    screen->tableView->layoutIfNeeded();
    // The second row, "n2", is tapped, so marking the first notice by mistake would not pass.
    auto cell = screen->tableView->cellForRowAtIndexPath(
        platform::IndexPath::indexPathForRowInSection(1, 0));
    ASSERT_TRUE(cell);
    ASSERT_TRUE(tap(cell));
    EXPECT_TRUE(qvtest::runMainLoopUntil([&] {
        return topScene() == QVContentPagesStoryboards::kContentPagesScene;
    })) << "the item's page is asked for by the storyboard's road";
    // The PUT must name the one notice that was opened. A request to the bare list path would mark
    // the others read too and does not satisfy this search.
    EXPECT_TRUE(qvtest::runMainLoopUntil([&] {
        const auto puts = requestsOf("PUT");
        return std::find(puts.begin(), puts.end(), "/api/v1/notifications/n2/") != puts.end();
    }));
}

// A deleted notice used to come back when the member left: the presenter's list still held it.
TEST_F(NotificationsTabTest, ADeletedNoticeStaysGoneAfterLeavingAndLeavingMarksTheRestRead) {
    serveNotices({notice("n1", "news_0001"), notice("n2", "news_0002")});
    openTab();
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return rowCount() == 2; }));
    screen->tableView->layoutIfNeeded();
    ASSERT_TRUE(screen->tableView->swipeToDeleteRowAtIndexPath({0, 0}));
    drain();
    // Checked without waiting for the server: the row goes when it is deleted on screen, and the
    // DELETE request is looked for afterwards.
    EXPECT_EQ(rowCount(), 1u);
    EXPECT_TRUE(qvtest::runMainLoopUntil([&] {
        const auto deletes = requestsOf("DELETE");
        return !deletes.empty() && deletes.back() == "/api/v1/notifications/n1/";
    }));
    tapTab(QVTabBarViewController::kFeedTabIndex);
    EXPECT_EQ(rowCount(), 1u) << "leaving redisplayed the deleted notice";
    // Counts the PUTs to the bare list path. A request for a single notice has an id after it and
    // is not counted, and a second request for the whole list would make this 2 and fail.
    EXPECT_TRUE(qvtest::runMainLoopUntil([&] {
        const auto puts = requestsOf("PUT");
        return std::count(puts.begin(), puts.end(), kNotificationsPath) == 1;
    })) << "leaving marks all read in one request";
}

// The trigger's profile used to open a pager with nothing in it; it opens the profile's page.
TEST_F(NotificationsTabTest, TheTriggersProfileOpensItsPage) {
    serveNotices({notice("n1", "news_0001")});
    openTab();
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return rowCount() == 1; }));
    // Calls the view's output directly, in place of a finger on the name's link in the row.
    screen->output->didSelectProfileWithUniqueID("prof_0003");
    drain();
    auto pager = std::dynamic_pointer_cast<QVContentPagesViewController>(topController());
    ASSERT_TRUE(pager) << "no pager opened";
    // An open pager is not enough; its current page has to be the profile.
    EXPECT_TRUE(std::dynamic_pointer_cast<QVProfileContentViewController>(
        pager->pageViewController()->currentViewController()));
}

// Leaving used to mark everything read even when no list had ever been shown.
TEST_F(NotificationsTabTest, LeavingBeforeAnyListWasShownMarksNothingRead) {
    server.route("GET", kNotificationsPath, 500, envelope(false));
    openTab();
    // The list must really have been asked for and refused. Leaving before that would test an
    // earlier moment than the one meant here.
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] {
        const auto gets = requestsOf("GET");
        return std::count(gets.begin(), gets.end(), kNotificationsPath) >= 1;
    }));
    // The failed answer still has to travel from the server to the screen before the member
    // leaves.
    settle();
    tapTab(QVTabBarViewController::kFeedTabIndex);
    settle();
    // That nothing was sent cannot be waited for. The settling above gives a request that should
    // not be there the time to arrive, and then the count has to be 0.
    const auto puts = requestsOf("PUT");
    EXPECT_EQ(std::count(puts.begin(), puts.end(), kNotificationsPath), 0);
}

// Member "101" signed in, as sign-in leaves the client: listening on the publish/subscribe service
// on loopback, where the server publishes a notice the moment another member triggers it.
class NotificationsLiveTest : public NotificationsTabTest {
protected:
    // Named in the configuration answer below as the member's notifications channel; the test
    // publishes on the same name.
    static constexpr const char* kLiveChannel = "notifications-101";

    NotificationsLiveTest() {
        // The two keys, like the auth key further down, have to match those in the configuration
        // answer, since that is where the client learns them.
        qvserver::PubSubServerOptions options;
        options.subscribeKey = "sub-c-notices";
        options.publishKey = "pub-c-server-only";
        pubsub = std::make_unique<qvserver::PubSubServer>(options);
        // EXPECT and not ASSERT: a fatal assertion returns from the function with a void
        // expression, which a constructor does not allow.
        EXPECT_GT(pubsub->start(), 0);
        pubsub->setAuthKeys({"auth-101"});
        // Registered after start(), because the answer contains the running server's origin, and
        // before the login actions, so that the client finds its configuration when it asks.
        server.route("POST", "/api/v1/settings/all-configs/", 200,
                     ok({{"messenger_config",
                          {{"keys",
                            {{"subscribeKey", "sub-c-notices"},
                             {"publishKey", "pub-c-server-only"},
                             {"apiKey", "auth-101"},
                             {"uuid", "101-device"},
                             {"origin", pubsub->origin()}}},
                           {"channels",
                            {{"notifications", kLiveChannel},
                             {"messages", "cg-messages-101"},
                             {"presence", "cg-presence-101"},
                             {"status", "cg-status-101"}}}}}}));
        // The profile's id, 101, is the one at the end of the channel's name. The session is
        // created before the login actions run for it.
        EXPECT_FALSE(sessionStorage->createCurrentSessionFromResponse(
            {{"token", "token-101"}, {"profile", {{"first_name", "Ada"}, {"unique_id", "101"}}}}));
        // The lambda holds the counter by shared pointer and does not touch the fixture, so a
        // callback that comes late still has a living counter to write to. It is added before the
        // login actions and the tab bar, so the first count cannot slip by.
        countAnswersToken_ = platform::HTTPTimingObservers::shared().addObserver(
            [answers = countAnswers_](const platform::HTTPTiming& timing) {
                // The timing has the full address with the host in front, hence a search for the
                // path inside it.
                if (timing.url.find(kCountPath) != std::string::npos) ++*answers;
            });
        services->applicationSetupService()->performLoginActions();
    }
    ~NotificationsLiveTest() override {
        // The list of observers is shared by the whole process, so an observer left there would go
        // on counting during later tests.
        platform::HTTPTimingObservers::shared().removeObserver(countAnswersToken_);
        // The client is reset while the server is still up, and the server is stopped after that.
        std::dynamic_pointer_cast<QVPubNubServiceImplementation>(services->pubNubService())
            ->resetConfiguration();
        pubsub->stop();
        // The client's heartbeat waits on the main loop's timers.
        platform::RunLoop::main().cancelAllTimers();
    }

    // Once the client's long poll waits on the member's notices channel.
    bool waitForLiveChannel() {
        return qvtest::runMainLoopUntil([&] {
            for (const auto& request : pubsub->requests()) {
                // A first subscribe call sends "tt" 0 and is answered with a time token; a call
                // that carries a later token is the one that waits for messages. A notice
                // published before that call could be missed. The channels are part of the path,
                // so the name is searched for there.
                if (request.path.rfind("/v2/subscribe/", 0) == 0 &&
                    request.path.find(kLiveChannel) != std::string::npos &&
                    !request.param("tt").empty() && request.param("tt") != "0")
                    return true;
            }
            return false;
        });
    }
    // The tab bar's unread count clears the mark when it lands: it must have landed before a live
    // notice is looked for. An answer is parsed on a background queue and handed to the main one.
    bool waitForCountAnswer() {
        // The counter rises when the HTTP exchange is reported, which says nothing yet about the
        // answer having been parsed and handed to the tab bar.
        if (!qvtest::runMainLoopUntil([&] { return *countAnswers_ > 0; })) return false;
        // Several turns, because the answer goes from queue to queue after the exchange ends, and
        // one turn may not carry it the whole way.
        for (int hop = 0; hop < 3; ++hop)
            settle();
        return true;
    }
    // The related item's title of each row, top first.
    std::vector<std::string> rowItems() const {
        // A row without a related item or title adds an empty string instead of being left out, so
        // the positions in the result match the rows.
        std::vector<std::string> items;
        auto manager = screen->dataDisplayManager->tableViewManager();
        for (const auto& section :
             manager ? manager->sectionItems() : KVBTableViewManager::SectionItems{})
            for (const auto& cell : section->cellItems())
                if (auto row =
                        std::dynamic_pointer_cast<QVNotificationsBaseTableViewCellItem>(cell))
                    items.push_back(row->object && row->object->relatedFeedObject
                                        ? row->object->relatedFeedObject->title.value_or("")
                                        : "");
        return items;
    }

    std::unique_ptr<qvserver::PubSubServer> pubsub;

private:
    // Shared with the observer's lambda and atomic, so it can be raised on another thread than the
    // one that reads it. Being a member with an initialiser, it exists before the constructor's
    // body captures it.
    std::shared_ptr<std::atomic<int>> countAnswers_ = std::make_shared<std::atomic<int>>(0);
    platform::HTTPTimingObservers::Token countAnswersToken_{};
};

// A live notice lands on top of the list the member reads, without a mark; on another tab it
// marks the notifications tab, and it is on top when the member comes back.
TEST_F(NotificationsLiveTest, ALiveNoticeGoesOnTopAndMarksTheTabOnlyWhileAway) {
    serveNotices({notice("n1", "news_0001"), notice("n2", "news_0002")});
    openTab();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return rowCount() == 2; }));
    // Both waits come before the first publish: without the long poll the notice might not arrive,
    // and without the count a late answer could clear a mark the test is looking for.
    ASSERT_TRUE(waitForLiveChannel());
    ASSERT_TRUE(waitForCountAnswer());

    pubsub->publish(kLiveChannel, notice("n3", "news_0003"));
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return rowCount() == 3; }));
    // The live notice comes first, and the two served ones keep their order below it.
    EXPECT_EQ(rowItems(), (std::vector<std::string>{"news_0003", "news_0001", "news_0002"}));
    EXPECT_FALSE(screen->isBadgeVisible()) << "the open tab shows no mark";

    tapTab(QVTabBarViewController::kFeedTabIndex);
    settle();
    // Leaving the tab must not set the mark by itself, or the mark seen after the next publish
    // would prove nothing.
    EXPECT_FALSE(screen->isBadgeVisible());
    pubsub->publish(kLiveChannel, notice("n4", "news_0004"));
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return screen->isBadgeVisible(); }))
        << "a notice that came while away marks the tab";
    EXPECT_EQ(rowItems().front(), "news_0004");
}

// A notice's link names a member only when it is one of our profile links with a plain id.
TEST(NotificationProfileLink, OnlyOurOwnProfileLinksNameAMember) {
    struct Case {
        const char* link;
        std::optional<std::string> member;
    };
    // The first two show the characters an id may have: letters, digits, "_" and "-". The others
    // each break one rule: a foreign scheme, a host where there should be none, another section
    // than PROFILE, a further path part, an id with an escaped slash, and an empty id.
    const Case cases[] = {
        {"quovana:///PROFILE/prof_0003", "prof_0003"},
        {"quovana:///PROFILE/a-b_C9", "a-b_C9"},
        {"https://evil.example/PROFILE/prof_0003", std::nullopt},
        {"quovana://host/PROFILE/prof_0003", std::nullopt},
        {"quovana:///SETTINGS/prof_0003", std::nullopt},
        {"quovana:///PROFILE/prof_0003/extra", std::nullopt},
        {"quovana:///PROFILE/..%2Fadmin", std::nullopt},
        {"quovana:///PROFILE/", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        auto url = platform::URL::parse(c.link);
        // Each of the links is a well-formed URL, so a refusal has to come from the profile rule
        // and not from parsing.
        ASSERT_TRUE(url);
        EXPECT_EQ(QVNotificationProfileLink::profileUniqueIDOfLink(*url), c.member);
    }
    // The builder refuses an id with a slash and an empty one, in line with what the reader above
    // does not accept.
    EXPECT_FALSE(QVNotificationProfileLink::linkForProfileUniqueID("a/b"));
    EXPECT_FALSE(QVNotificationProfileLink::linkForProfileUniqueID(""));
    auto made = QVNotificationProfileLink::linkForProfileUniqueID("prof_0003");
    ASSERT_TRUE(made);
    // The same text as the first case above, so a link made for "prof_0003" is read back as
    // "prof_0003".
    EXPECT_EQ(made->absoluteString(), "quovana:///PROFILE/prof_0003");
}

// The name links to the member only with an id; the item goes on its own line when the name and
// the action fit on one; without name or item title the summary is the item.
TEST(NotificationRowText, NameActionAndItemFollowTheirRules) {
    // The width matters here: whether name and action fit on one line decides where the item goes,
    // and at 375 these short texts do.
    platform::TableView table({0, 0, 375, 667});
    struct Case {
        std::optional<std::string> name, id, action, item, summary;
        std::string text;
        bool linked;
    };
    // The first two differ in the id alone: same text, but no link without it. In the third the
    // summary takes the place of the missing item. In the fourth a name is present, so the summary
    // is left out, and the space after the name and the line break stay although nothing follows
    // them.
    const Case cases[] = {
        {"Odalys", "prof_3", "viewed", "your profile", std::nullopt, "Odalys viewed\nyour profile",
         true},
        {"Odalys", std::nullopt, "viewed", "your profile", std::nullopt,
         "Odalys viewed\nyour profile", false},
        {std::nullopt, std::nullopt, "New article", std::nullopt, "Markets rallied",
         "New article\nMarkets rallied", false},
        {"Odalys", "prof_3", std::nullopt, std::nullopt, "ignored", "Odalys \n", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // A new row for each case, so that no text worked out for the case before can be carried
        // over.
        QVNotificationsBaseTableViewCellItem row;
        row.object = std::make_shared<QVNotification>();
        row.object->content = std::make_shared<QVNotificationContent>();
        row.object->content->triggerProfileName = c.name;
        row.object->content->triggerProfileUniqueID = c.id;
        row.object->content->actionTitle = c.action;
        row.object->content->itemTitle = c.item;
        row.object->content->summary = c.summary;
        const auto text = row.attributedStringForCellInTableView(table);
        EXPECT_EQ(text.string(), c.text);
        EXPECT_EQ(!text.links().empty(), c.linked);
        EXPECT_GT(row.heightForTableView(table), 42);
    }
}

} // namespace

TEST_F(NotificationsTabTest, AFingerDraggingANoticeLeftShowsDeleteAndItsTapDeletesIt) {
    serveNotices({notice("n1", "news_0001"), notice("n2", "news_0002")});
    openTab();
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return rowCount() == 2; }));
    auto table = screen->tableView;
    table->layoutIfNeeded();
    // Index path {0, 1} is the second row, "n2"; the DELETE at the end has to name that one.
    const auto row = table->rectForRowAtIndexPath({0, 1});
    platform::TouchSynthesizer finger;
    // The finger goes 150 points to the left at an unchanged height: in a row 375 wide from x
    // 247.5 to 97.5. The points are converted from the table's coordinates to the window's, where
    // the finger works.
    ASSERT_TRUE(finger.pan(table->convertPointToView({row.midX() + 60, row.midY()}, nullptr),
                           table->convertPointToView({row.midX() - 90, row.midY()}, nullptr)));
    drain();
    // Delete has to be shown for the row that was dragged, not just for some row.
    const auto& swipe = table->swipeToDelete();
    ASSERT_TRUE(swipe && swipe->shownIndexPath() == (platform::IndexPath{0, 1}))
        << "no Delete button after the drag";
    // The drag and the deletion are two steps; nothing may reach the server until the button
    // itself is tapped.
    EXPECT_TRUE(requestsOf("DELETE").empty()) << "showing Delete deletes nothing";
    ASSERT_TRUE(tap(swipe->deleteButton()));
    EXPECT_EQ(rowCount(), 1u);
    EXPECT_TRUE(qvtest::runMainLoopUntil([&] {
        const auto deletes = requestsOf("DELETE");
        return !deletes.empty() && deletes.back() == "/api/v1/notifications/n2/";
    }));
}

TEST_F(NotificationsTabTest, OpeningANoticeReportsTheTapOnAListItemWithItsID) {
    serveNotices({notice("n1", "news_0001"), notice("n2", "news_0002")});
    openTab();
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return rowCount() == 2; }));
    // The view's output is the presenter, and the cast gives access to the place where its reports
    // go.
    auto presenter = std::dynamic_pointer_cast<QVNotificationsPresenter>(screen->output);
    ASSERT_TRUE(presenter);
    // The recorder replaces the service behind a real analytics interactor, so the check covers
    // what that interactor makes of the presenter's report. It is put in after the tab has opened
    // and therefore holds no calls from the opening.
    auto recorded = std::make_shared<presentationtest::RecordingAnalyticsService>();
    auto reporter = std::make_shared<QVAnalyticsInteractor>();
    reporter->analyticsService = recorded;
    presenter->analyticsOutput = reporter;
    screen->tableView->layoutIfNeeded();
    auto cell = screen->tableView->cellForRowAtIndexPath(
        platform::IndexPath::indexPathForRowInSection(1, 0));
    ASSERT_TRUE(cell);
    ASSERT_TRUE(tap(cell));
    // The id must be that of the second notice, the one tapped below the first.
    const presentationtest::AnalyticsCall tapped{"string", QVUIActionTypeTapListItem,
                                                 "notification", std::nullopt, "n2"};
    // Searched for among the calls, since the opening of the item may be reported beside the tap.
    EXPECT_NE(std::find(recorded->calls.begin(), recorded->calls.end(), tapped),
              recorded->calls.end())
        << "the tap on the notice was not reported with its id";
}

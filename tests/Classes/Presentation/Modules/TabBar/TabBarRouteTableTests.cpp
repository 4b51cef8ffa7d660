/*
 * Feeds links to the link service and compares what the tab bar interactor then asks of its
 * output, which the recording output keeps as plain strings. The fixture wires router, session,
 * account service, interactor and output together but registers no routes, so a test picks the
 * moment when registerLinkHanders runs. A link followed after that is answered within handleURL
 * itself. A link followed earlier is held by the link service and replayed from the main loop once
 * routes exist, which is why the later tests have to turn the loop before they read the requests.
 */
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"
#include "Classes/BusinessLogic/Models/User/QVUser.h"
#include "Classes/BusinessLogic/Services/Account/QVAccountServiceImplementation.h"
#include "Classes/BusinessLogic/Services/Keychain/QVKeychainServiceImplementation.h"
#include "Classes/BusinessLogic/Services/LinkService/QVLinkServiceImplementation.h"
#include "Classes/BusinessLogic/Services/SessionStorage/QVSessionStorageImplementation.h"
#include "Classes/Core/Utils/QVBuildSettings/QVBuildSettings.h"
#include "Classes/Presentation/Modules/TabBar/Interactor/QVTabBarInteractor.h"
#include "Platform/Foundation/JSON.h"
#include "tests/Classes/Presentation/Modules/TabBar/TabBarFixtures.h"
#include "tests/support/MainLoop.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using tabbartest::RecordingTabBarOutput;

namespace {

class TabBarRouteTable : public testing::Test {
protected:
    TabBarRouteTable() {
        // The application's router as the registry makes it.
        linkService->setSupportedDomains(QVBuildSettings::webHosts());
        linkService->setSupportedSchemes({QVBuildSettings::applicationURLScheme()});
        sessionStorage->keychainService = std::make_shared<QVKeychainServiceImplementation>();
        // The signed-in member is prof_me, the identifier that the "account editor prof_me" rows
        // expect; the edit links themselves name no member.
        EXPECT_FALSE(sessionStorage->createCurrentSessionFromResponse(
            {{"token", "token-1"}, {"profile", {{"unique_id", "prof_me"}}}}));
        accountService->sessionStorage = sessionStorage;
        interactor->output = output;
        interactor->linkService = linkService;
        interactor->accountService = accountService;
        interactor->sessionStorage = sessionStorage;
    }
    // Takes down the session made in the constructor, then runs what is still queued while the
    // fixture's services are alive, since members are destroyed only after this body.
    ~TabBarRouteTable() override {
        (void)sessionStorage->resetCurrentSession();
        qvtest::runMainQueueUntilEmpty();
    }

    // Returns a copy of the requests recorded while handleURL runs. Whatever is delivered on a
    // later turn of the main loop is missing from the copy and has to be read from
    // output->requests after running the loop.
    std::vector<std::string> follow(const std::string& link) {
        // Requests of the previous link are dropped, so a row of the table is compared with its
        // own requests alone.
        output->requests.clear();
        linkService->handleURL(platform::URL::parse(link));
        return output->requests;
    }

    std::shared_ptr<QVLinkServiceImplementation> linkService =
        std::make_shared<QVLinkServiceImplementation>();
    std::shared_ptr<QVSessionStorageImplementation> sessionStorage =
        std::make_shared<QVSessionStorageImplementation>();
    std::shared_ptr<QVAccountServiceImplementation> accountService =
        std::make_shared<QVAccountServiceImplementation>();
    std::shared_ptr<RecordingTabBarOutput> output = std::make_shared<RecordingTabBarOutput>();
    std::shared_ptr<QVTabBarInteractor> interactor = std::make_shared<QVTabBarInteractor>();
};

// Compares whole lists, so a link that sets off two routes fails just like one that sets off none.
// "/investment-news/chat-tips" holds "chat" and still has to give the news request alone.
TEST_F(TabBarRouteTable, LinksBecomeOneRequestEach) {
    interactor->registerLinkHanders();
    // An empty requests list means that the link must lead nowhere, as for "/account" on the web
    // host or "SEARCH/anything" in the application's scheme.
    struct Case {
        std::string link;
        std::vector<std::string> requests;
    };
    const std::string web = "https://www.quovana.com";
    // Web links carry a slug made of the path without its outer slashes:
    // "/investment-news/some-slug/" gives "investment-news/some-slug". Links in the application's
    // scheme carry an identifier instead, so "NEWS/news_1" gives "news id news_1". In the chat
    // rows the query decides the item: an id without a type gives no item, an id with a valueless
    // type gives one without a kind, and type=NEWS names the kind.
    for (const auto& c : std::vector<Case>{
             {web + "/account/settings", {"account"}},
             {web + "/profile/edit", {"account editor prof_me"}},
             {web + "/phone-number", {"phone"}},
             {web + "/profile/bookmarks", {"bookmarks"}},
             {web + "/platform-dashboard/", {"feed"}},
             {web + "/contacts", {"contacts"}},
             {web + "/notifications", {"notifications"}},
             {web + "/people", {"search"}},
             {web + "/search-and-hire/some-slug", {"snh slug search-and-hire/some-slug"}},
             {web + "/investment-jobs/some-slug", {"job slug investment-jobs/some-slug"}},
             {web + "/investment-news/some-slug", {"news slug investment-news/some-slug"}},
             {web + "/investment-news/some-slug/", {"news slug investment-news/some-slug"}},
             {web + "/institutional-investor-event/e",
              {"event slug institutional-investor-event/e"}},
             {web + "/investment-professional/p", {"profile slug investment-professional/p"}},
             {web + "/rankings/r", {"ranking slug rankings/r"}},
             {web + "/investment-firm-profile/f", {"firm slug investment-firm-profile/f"}},
             {web + "/syndicates/s", {"syndicate slug syndicates/s"}},
             {web + "/investment-news/chat-tips", {"news slug investment-news/chat-tips"}},
             {web + "/messages/chat_abc", {"chat slug messages/chat_abc no item"}},
             {web + "/chat/abc?id=x", {"chat slug chat/abc no item"}},
             {web + "/chat/abc?id=news_1&type", {"chat slug chat/abc item set news_1"}},
             {web + "/foo/chatroom", {"chat slug chatroom no item"}},
             {web + "/chat/USER_ID?id=news_1&type=NEWS", {"discuss item NEWS news_1"}},
             {web + "/chat/USER_ID", {"discuss no item"}},
             {"quovana:///CHAT/prof_7?id=news_1&type=NEWS",
              {"chat with member prof_7 item NEWS news_1"}},
             {"quovana:///ACCOUNT/EDIT", {"account editor prof_me"}},
             {"quovana:///ACCOUNT", {"account"}},
             {"quovana:///ACCOUNT/", {"account"}},
             {"quovana:///ACCOUNT/SETTINGS", {"account"}},
             {"quovana:///PHONENUMBER", {"phone"}},
             {"quovana:///BOOKMARKS", {"bookmarks"}},
             {"quovana:///STREAM", {"feed"}},
             {"quovana:///CONTACTS", {"contacts"}},
             {"quovana:///NOTIFICATIONS", {"notifications"}},
             {"quovana:///SEARCH", {"search"}},
             {"quovana:///SEARCH/", {"search"}},
             {"quovana:///SEARCH/anything", {}},
             {"quovana:///EVENT/event_1", {"event id event_1"}},
             {"quovana:///NEWS/news_1", {"news id news_1"}},
             {"quovana:///JOB/job_1", {"job id job_1"}},
             {"quovana:///PROFILE/prof_1", {"profile id prof_1"}},
             {"quovana:///RANKING/catalogue_1", {"ranking id catalogue_1"}},
             {"quovana:///FIRM/firm_1", {"firm id firm_1"}},
             {"quovana:///SYNDICATE/syndicate_42", {"syndicate id syndicate_42"}},
             {"quovana:///SNH/announcement_1", {"snh id announcement_1"}},
             {web + "/account", {}},
             // Hostile links: other hosts, and identifiers that would reach other server paths.
             {"https://evil.example/ACCOUNT", {}},
             {"https://www.quovana.com.evil.example/NEWS/news_1", {}},
             {"quovana:///NEWS/news_1/../../logout", {}},
             {"quovana:///NEWS/news_%2F..%2Flogout", {}},
             {"quovana:///EVENT/event_1%3Fx=1", {}},
             {"quovana:///PROFILE/prof_1 2", {}},
             {"quovana:///CHAT/prof_7/../x", {}},
         }) {
        SCOPED_TRACE(c.link);
        EXPECT_EQ(follow(c.link), c.requests);
    }
}

// One link is kept while no routes exist, and a newer one replaces it: of news_1 and then event_2,
// event_2 alone is opened.
TEST_F(TabBarRouteTable, ALinkBeforeTheRoutesWaitsAndOnlyTheLatestOpens) {
    follow("quovana:///NEWS/news_1");
    follow("quovana:///EVENT/event_2");
    EXPECT_TRUE(output->requests.empty());
    output->requests.clear();
    // Registering must not replay the link within the call, so the list is still empty on the next
    // line and fills when the main loop turns.
    interactor->registerLinkHanders();
    EXPECT_TRUE(output->requests.empty()) << "replayed on the next turn, once configured";
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return !output->requests.empty(); }));
    EXPECT_EQ(output->requests, std::vector<std::string>{"event id event_2"});
}

// Covers a tab bar that goes away and is replaced while the link service lives on: the link that
// arrives in between is kept for the next interactor.
TEST_F(TabBarRouteTable, RoutesGoWithTheTabBarAndLinksWaitAgain) {
    interactor->registerLinkHanders();
    interactor->unregisterLinkHandlers();
    EXPECT_TRUE(follow("quovana:///STREAM").empty());
    EXPECT_TRUE(linkService->pendingURL());

    // The second interactor shares the link service, which holds the pending link, and the output,
    // so the replayed request lands in the same list. It is given no account service or session,
    // and the feed route has to work without them.
    interactor = nullptr;
    auto next = std::make_shared<QVTabBarInteractor>();
    next->output = output;
    next->linkService = linkService;
    next->registerLinkHanders();
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return !output->requests.empty(); }));
    EXPECT_EQ(output->requests, std::vector<std::string>{"feed"});
}

// Here the routes are not unregistered, so the link service still has them when the interactor is
// released. A route that kept its interactor alive would record "feed" and fail the test.
TEST_F(TabBarRouteTable, ARouteWhoseInteractorIsGoneDoesNothing) {
    interactor->registerLinkHanders();
    // Work queued by registering runs first, so that the link below meets settled routes and not a
    // half-finished registration.
    qvtest::runMainQueueUntilEmpty();
    interactor = nullptr;
    EXPECT_TRUE(follow("quovana:///STREAM").empty());
}

} // namespace

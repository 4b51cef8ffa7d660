/*
 * Sends real endpoint rows to the loopback server and checks the typed values that come back,
 * along with the method, path, query and headers the server received. Each test first registers
 * its routes, then performs a row through the fixture, which returns once the completion has run,
 * so lastRequest() can be read straight afterwards. Several tests feed a value from one answer
 * into the next request, such as a cursor, a setting code or a session token, to show that the
 * typed result is enough to carry on.
 */
#include "Classes/BusinessLogic/Factories/QVChatMessagesFactory.h"
#include "Classes/BusinessLogic/Models/Bookmarks/QVBookmarkInfo.h"
#include "Classes/BusinessLogic/Models/Chat/Messages/QVChatMessage.h"
#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedBlock.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"
#include "Classes/BusinessLogic/Models/FeedContent/Syndicate/QVSyndicate.h"
#include "Classes/BusinessLogic/Models/Session/QVSession.h"
#include "Classes/BusinessLogic/Models/Settings/QVBoolSetting.h"
#include "Classes/BusinessLogic/Models/Share/QVMailItem.h"
#include "Classes/BusinessLogic/Models/User/QVUser.h"
#include "Classes/BusinessLogic/Requests/QVResponseStatus.h"
#include "Classes/BusinessLogic/Requests/Requests/Auth/QVLoginRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Bookmarks/QVAddBookmarkRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Bookmarks/QVBookmarksRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Chat/QVChatHistoryRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Chat/QVChatsRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Contacts/QVContactsApprovalRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Content/QVFirmRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Content/QVJobRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Content/QVNewsRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Content/QVProfileRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Content/QVRankingRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Content/QVSearchAndHireRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Content/QVShareInfoRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Content/QVSyndicateRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Events/QVEventRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Feed/QVFeedRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Notifications/QVUnreadNotificationsCountRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Settings/QVChangeSettingsRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Settings/QVSettingsRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Wizard/QVEmailValidationRequest.h"
#include "tests/Classes/BusinessLogic/Requests/RequestTestFixture.h"

#include <gtest/gtest.h>

using nlohmann::json;

namespace qvtest {
namespace {

// Answers of the loopback server as each row's typed perform hands them to its caller.
class EndpointAnswers : public RequestTestFixture {
protected:
    // The path is relative to the API base: "settings/" is served at "/api/v1/settings/". The
    // payload is wrapped in a successful envelope, so a "status" of its own would be replaced.
    void answer(const std::string& method, const std::string& path, const json& payload) {
        server.route(method, "/api/v1/" + path, 200, envelope(true, payload));
    }
};

std::vector<std::string> messageIDs(const std::vector<std::shared_ptr<QVBaseObject>>& objects) {
    std::vector<std::string> ids;
    for (const auto& object : objects) {
        // Objects of another class, and null pointers, are skipped. A message without an ID still
        // takes its place as "?", so a lost ID shows up in the comparison.
        if (auto message = std::dynamic_pointer_cast<QVChatMessage>(object))
            ids.push_back(message->uniqueID.value_or("?"));
    }
    return ids;
}

// The newest page goes without a cursor; the next older one carries the "last_timestamp" of the
// answer before it. The messages stay JSON: their factory needs the signed-in member.
TEST_F(EndpointAnswers, AChatHistoryPageGivesItsMessagesAndTheCursorOfTheNextPage) {
    // The route is a function because both pages share one path and differ only in the "timestamp"
    // parameter.
    server.route("GET", "/api/v1/messenger/history/c-1/", [](const LoopbackServer::Request& r) {
        LoopbackServer::Answer answer;
        bool newest = r.param("timestamp").empty();
        answer.body = envelope(
            true, newest
                      ? json{{"messages",
                              {{{"id", "m-3"}, {"sender", {{"profileId", "u-me"}}}},
                               {{"id", "m-2"}, {"sender", {{"profileId", "u-ada"}}}}}},
                             {"last_timestamp", "1700000002"}}
                      : json{{"messages", {{{"id", "m-1"}, {"sender", {{"profileId", "u-ada"}}}}}},
                             {"last_timestamp", nullptr}});
        return answer;
    });
    auto page = [&](std::optional<std::string> cursor) {
        // The first callable fills the parameters and the path components fill the placeholder.
        // The callable takes auto& because the row decides the parameter type.
        return performRow<QVChatHistoryRequest>(
            [=](auto& p) {
                p.pageID = cursor;
                p.limit = 2;
            },
            QVBasePathComponents::withUniqueID("c-1"));
    };

    auto newest = page(std::nullopt);
    // An unset cursor is left out of the query altogether rather than sent empty.
    EXPECT_EQ(server.lastRequest()->query, "limit=2");
    auto [messages, lastTimestamp] = newest->results;
    // The server lists m-3 before m-2, and the factory returns them the other way round, oldest
    // first. m-3 was sent by "u-me", the ID passed as the current user, so built[1] is outbound.
    auto built = QVChatMessagesFactory::chatMessagesFromObjectsCurrentUserID(messages, "u-me");
    ASSERT_EQ(messageIDs(built), (std::vector<std::string>{"m-2", "m-3"}));
    EXPECT_EQ(std::dynamic_pointer_cast<QVChatMessage>(built[1])->messageType,
              QVChatMessageTypeOutbound);
    ASSERT_EQ(lastTimestamp, "1700000002");

    // The cursor goes back exactly as it was received, as text.
    auto older = page(lastTimestamp);
    EXPECT_EQ(server.lastRequest()->query, "limit=2&timestamp=1700000002");
    // A null "last_timestamp" becomes nullopt, so there is no cursor for a further page.
    EXPECT_EQ(std::get<1>(older->results), std::nullopt);
}

// A setting read from the settings answer is switched by its own code.
TEST_F(EndpointAnswers, TheSettingsAnswerGivesSectionsWhoseSettingsChangeUnderTheirCode) {
    // The sections come as an object keyed by name, here "s1", and reach the caller as a list with
    // one entry.
    answer("GET", "settings/", json::parse(R"({"settings": {
        "s1": {"code": "NOTIFICATIONS", "type": "section", "settings": [
            {"type": "bool", "code": "EMAIL-DIGEST", "value": true}]}}})"));
    // The wildcard accepts whatever path the change uses, so a wrong code fails in the path check
    // below rather than as an unanswered request.
    server.route("PUT", "/api/v1/settings/*", 200, envelope(true));
    // The binding copies the results, so they outlive the temporary outcome that performRow
    // returns.
    auto [sections] = performRow<QVSettingsRequest>()->results;
    ASSERT_EQ(sections.size(), 1u);
    ASSERT_TRUE(sections[0]->settings);
    auto digest = std::dynamic_pointer_cast<QVBoolSetting>(sections[0]->settings->at(0));
    ASSERT_TRUE(digest);

    auto change = performRow<QVChangeSettingsRequest>([&](auto& c) {
        c.settingCode = digest->settingCode;
        // The setting was read as true, so false is sent, and the query below carries it as
        // "value=0".
        c.settingValue = !digest->settingValue;
    });
    EXPECT_FALSE(change->error);
    ASSERT_TRUE(std::get<0>(change->results));
    EXPECT_TRUE(std::get<0>(change->results)->isSuccess);
    EXPECT_EQ(server.lastRequest()->method, "PUT");
    EXPECT_EQ(server.lastRequest()->path, "/api/v1/settings/EMAIL-DIGEST/");
    EXPECT_EQ(server.lastRequest()->query, "value=0");
}

// The sign-in answer is the session; every later request carries its token.
TEST_F(EndpointAnswers, ALoginAnswerBecomesTheSessionWhoseTokenLaterRequestsCarry) {
    answer("POST", "auth/",
           {{"token", "t-42"}, {"profile", {{"unique_id", "u-ada"}, {"first_name", "Ada"}}}});
    answer("GET", "settings/", json::object());
    auto login = performRow<QVLoginRequest>([](auto& p) {
        p.email = "ada@example.com";
        p.password = "s3cret";
    });
    // No session exists yet, so the login itself goes out without an authorization header; an
    // absent header reads as an empty string.
    EXPECT_EQ(server.lastRequest()->header("authorization"), "");

    // The test passes the login answer to the session storage itself. The call gives an error on
    // failure, hence ASSERT_FALSE.
    ASSERT_FALSE(sessionStorage->createCurrentSessionFromResponse(std::get<0>(login->results)));
    auto session = sessionStorage->session();
    ASSERT_TRUE(session && session->user);
    EXPECT_EQ(session->token, "t-42");
    EXPECT_EQ(session->user->uniqueID, "u-ada");
    EXPECT_EQ(session->user->firstName, "Ada");

    // The answer does not matter here; the request is sent only to look at its header.
    performRow<QVSettingsRequest>();
    EXPECT_EQ(server.lastRequest()->header("authorization"), "Token t-42");
}

// A feed page gives its blocks, and its "seq_num" asks for the next page.
TEST_F(EndpointAnswers, AFeedPageGivesBlocksAndTheSequenceNumberOfTheNextPage) {
    // Three blocks are sent, but the "WEATHER" one has a type the feed does not turn into a block,
    // so two remain and the events block moves up to index 1.
    answer("GET", "stream/summary/", json::parse(R"({
        "seq_num": 120, "default": true,
        "stream": [
            {"type": "NEWS", "items": [{"unique_id": "n-1", "title": "Rates"}]},
            {"type": "WEATHER", "items": [{"unique_id": "w-1"}]},
            {"type": "EVENT", "items": [{"unique_id": "e-1"}, {"unique_id": "e-2"}]}]})"));
    auto page = [&](std::optional<uint64_t> sequenceNumber) {
        return performRow<QVFeedRequest>([=](auto& p) {
            p.lastSequenceNumber = sequenceNumber;
            p.limit = 50;
            p.defaultStream = true;
            p.testMode = false;
        });
    };

    auto first = page(std::nullopt);
    EXPECT_FALSE(first->error);
    auto [blocks, sequenceNumber, isDefault] = first->results;
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_EQ(blocks[0]->className(), "QVFeedBlockNewsSimple");
    EXPECT_EQ(blocks[1]->className(), "QVFeedBlockEvents");
    ASSERT_TRUE(blocks[1]->feedObjects());
    EXPECT_EQ(blocks[1]->feedObjects()->size(), 2u);
    EXPECT_EQ(sequenceNumber, 120u);
    EXPECT_TRUE(isDefault);

    // The number 120 from the first answer must come back as the "seq_num" parameter of this
    // request.
    page(sequenceNumber);
    EXPECT_EQ(server.lastRequest()->param("seq_num"), "120");
}

// The top-level "access_status" belongs to the syndicate under "obj", which may lack its own.
TEST_F(EndpointAnswers, ASyndicateTakesTheAccessStatusBesideIt) {
    // The two answers cover both places for the status: y-1 has it only beside "obj", y-2 only
    // inside. The second shows that an absent outer status must not clear the inner one.
    answer("GET", "syndicate/y-1/",
           {{"access_status", "GRANTED"}, {"obj", {{"type", "SYNDICATE"}, {"unique_id", "y-1"}}}});
    answer("GET", "syndicate/y-2/",
           {{"obj", {{"unique_id", "y-2"}, {"access_status", "GRANTED"}}}});
    auto [granted] =
        performRow<QVSyndicateRequest>(QVBasePathComponents::withUniqueID("y-1"))->results;
    ASSERT_TRUE(granted);
    EXPECT_EQ(granted->uniqueID, "y-1");
    EXPECT_EQ(granted->accessStatus, QVSyndicateAccessStatusGranted);
    auto [own] = performRow<QVSyndicateRequest>(QVBasePathComponents::withUniqueID("y-2"))->results;
    ASSERT_TRUE(own);
    EXPECT_EQ(own->accessStatus, QVSyndicateAccessStatusGranted);
}

// Every content page reads "obj" as its own class; a missing "obj" gives an object with no field
// set, as filling from nothing does.
TEST_F(EndpointAnswers, EveryContentPageReadsItsObjectAsItsClass) {
    // One wildcard answer serves all the content pages, so the class of the result can only come
    // from the row that was performed.
    answer("GET", "*", {{"obj", {{"unique_id", "x-1"}}}});
    // Takes a raw pointer, which is valid during the call because the temporary outcome that owns
    // the object lives until the end of the calling statement. A failed ASSERT leaves only this
    // lambda, so the remaining classes are still checked.
    auto check = [&](const BaseObject* object, const std::string& className) {
        SCOPED_TRACE(className);
        ASSERT_TRUE(object);
        EXPECT_EQ(object->className(), className);
        auto fields = object->dictionaryRepresentation();
        EXPECT_EQ(fields.value("unique_id", ""), "x-1");
    };
    auto id = QVBasePathComponents::withUniqueID("x-1");
    check(std::get<0>(performRow<QVNewsRequest>(id)->results).get(), "QVNews");
    check(std::get<0>(performRow<QVEventRequest>(id)->results).get(), "QVEvent");
    check(std::get<0>(performRow<QVJobRequest>(id)->results).get(), "QVJob");
    check(std::get<0>(performRow<QVSearchAndHireRequest>(id)->results).get(), "QVSearchAndHire");
    check(std::get<0>(performRow<QVFirmRequest>(id)->results).get(), "QVFirm");
    check(std::get<0>(performRow<QVProfileRequest>(id)->results).get(), "QVUser");
    check(std::get<0>(performRow<QVRankingRequest>(id)->results).get(), "QVRanking");

    // Relies on this exact path being preferred to the wildcard registered earlier, which would
    // have given the object the ID "x-1".
    answer("GET", "news/n-0/", json::object());
    auto [empty] = performRow<QVNewsRequest>(QVBasePathComponents::withUniqueID("n-0"))->results;
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->uniqueID, std::nullopt);
}

// Covers answers whose values lie in lists, under nested keys or in a looser type than the caller
// receives, one endpoint after another.
TEST_F(EndpointAnswers, ListsValuesAndNestedKeysReachTheCallerTyped) {
    // The string "odd" is not an object and is dropped, leaving two filters, the second without an
    // identifier because it has no "value". The "WEATHER" item is dropped in the same way, leaving
    // one.
    answer("GET", "bookmarks/", json::parse(R"({
        "filters": [{"displayName": "News", "value": "NEWS"}, "odd", {"displayName": "All"}],
        "items": [{"type": "NEWS", "unique_id": "n-1"}, {"type": "WEATHER"}],
        "from": 50, "count": 2})"));
    auto [filters, items, paging] =
        performRow<QVBookmarksRequest>([](auto& p) { p.from = 50; })->results;
    ASSERT_EQ(filters.size(), 2u);
    EXPECT_EQ(filters[0]->identifier, "NEWS");
    EXPECT_EQ(filters[1]->identifier, std::nullopt);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->uniqueID, "n-1");
    ASSERT_TRUE(paging);
    EXPECT_EQ(paging->from, 50);
    EXPECT_TRUE(paging->isLastPage());

    answer("GET", "messenger/list2/", {{"chats", {{{"id", "c-1"}}, {{"id", "c-2"}}}}});
    // The row still expects a callable for its parameters, so one that sets nothing is passed. The
    // answer has no count of new messages, which reads as zero.
    auto [chats, newMessages] = performRow<QVChatsRequest>([](auto&) {})->results;
    EXPECT_EQ(chats.size(), 2u);
    EXPECT_EQ(newMessages, 0u);

    // One count is a number and the other a numeric string; both must arrive as integers, 3 and
    // 12.
    answer("GET", "data/unread-count/", {{"messages", 3}, {"notifications", "12"}});
    auto [messages, notifications] = performRow<QVUnreadNotificationsCountRequest>()->results;
    EXPECT_EQ(messages, 3);
    EXPECT_EQ(notifications, 12);

    // Both values lie inside "approval" and are handed over as two separate results.
    answer("POST", "contacts/request-approval/",
           {{"approval", {{"approvalId", "ap-1"}, {"fileHash", "d41d"}}}});
    auto [approvalID, fileHash] = performRow<QVContactsApprovalRequest>([](auto&) {})->results;
    EXPECT_EQ(approvalID, "ap-1");
    EXPECT_EQ(fileHash, "d41d");

    answer("POST", "bookmarks/", {{"obj", {{"bookmarkInfo", {{"is_bookmarked", true}}}}}});
    auto [bookmarkInfo] = performRow<QVAddBookmarkRequest>([](auto&) {})->results;
    ASSERT_TRUE(bookmarkInfo);
    EXPECT_TRUE(bookmarkInfo->isBookmarked);

    answer("GET", "data/x-1/shareinfo/", {{"shareInfo", {{"mail", {{"subject", "S"}}}}}});
    auto [shareInfo] =
        performRow<QVShareInfoRequest>(QVBasePathComponents::withUniqueID("x-1"))->results;
    ASSERT_TRUE(shareInfo);
    EXPECT_TRUE(shareInfo->mailItem);
}

// The e-mail step tells a member who exists from one who does not by the status code; only the
// first answer carries "wizardData".
TEST_F(EndpointAnswers, TheEmailStepGivesItsStatusCodeAndWizardDataOnlyWhenSent) {
    // Registers the route directly instead of through answer(), whose envelope would replace the
    // status block and lose the code.
    server.route(
        "POST", "/api/v1/wizard/QVSUW_STEP0100_EMAIL/", [](const LoopbackServer::Request& r) {
            LoopbackServer::Answer answer;
            bool existing = r.body.find("old") != std::string::npos;
            json payload = {{"status",
                             {{"isSuccess", true},
                              {"code", existing ? "SUCCESS_EXISTINGUSER" : "SUCCESS_NEWUSER"}}}};
            if (existing) payload["wizardData"] = {{"email", "old@example.com"}};
            answer.body = payload.dump();
            return answer;
        });
    auto existing = performRow<QVEmailValidationRequest>([](auto& p) { p.email = "old@x.com"; });
    auto [existingStatus, existingData] = existing->results;
    ASSERT_TRUE(existingStatus);
    EXPECT_EQ(existingStatus->code, "SUCCESS_EXISTINGUSER");
    EXPECT_TRUE(existingData);

    auto fresh = performRow<QVEmailValidationRequest>([](auto& p) { p.email = "new@x.com"; });
    auto [freshStatus, freshData] = fresh->results;
    ASSERT_TRUE(freshStatus);
    EXPECT_EQ(freshStatus->code, "SUCCESS_NEWUSER");
    // Without "wizardData" in the answer the second result is empty, while the status is still
    // delivered.
    EXPECT_FALSE(freshData);
}

} // namespace
} // namespace qvtest

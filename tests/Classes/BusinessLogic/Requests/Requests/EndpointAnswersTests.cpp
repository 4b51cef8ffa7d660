#include "Classes/BusinessLogic/Factories/QVChatMessagesFactory.h"
#include "Classes/BusinessLogic/Factories/QVFeedBlocksFactory.h"
#include "Classes/BusinessLogic/Models/Chat/Messages/QVChatMessage.h"
#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedBlock.h"
#include "Classes/BusinessLogic/Models/FeedContent/Syndicate/QVSyndicate.h"
#include "Classes/BusinessLogic/Models/Session/QVSession.h"
#include "Classes/BusinessLogic/Models/Settings/QVBoolSetting.h"
#include "Classes/BusinessLogic/Models/Settings/QVSettingsSection.h"
#include "Classes/BusinessLogic/Models/User/QVUser.h"
#include "Classes/BusinessLogic/Requests/Requests/Auth/QVLoginRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Chat/QVChatHistoryRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Content/QVSyndicateRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Feed/QVFeedRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Settings/QVChangeSettingsRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Settings/QVSettingsRequest.h"
#include "tests/Classes/BusinessLogic/Requests/RequestTestFixture.h"
#include "tests/Classes/BusinessLogic/Requests/Requests/EndpointRowTestSupport.h"

#include <gtest/gtest.h>

using nlohmann::json;

namespace qvtest {
namespace {

// Answers of the loopback server read the way their callers read them.
class EndpointAnswers : public RequestTestFixture {};

std::vector<std::string> messageIDs(const std::vector<std::shared_ptr<QVBaseObject>>& objects) {
    std::vector<std::string> ids;
    for (const auto& object : objects) {
        if (auto message = std::dynamic_pointer_cast<QVChatMessage>(object))
            ids.push_back(message->uniqueID.value_or("?"));
    }
    return ids;
}

// The newest page goes without a cursor; the next older one carries the "last_timestamp" of the
// answer before it.
TEST_F(EndpointAnswers, AChatHistoryPageBecomesMessagesAndItsCursorAsksForTheNextPage) {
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
        auto request = makeRow<QVChatHistoryRequest>(
            [=](auto& p) {
                p.pageID = cursor;
                p.limit = 2;
            },
            withID("c-1"))(*requestCreator);
        auto outcome = performAndWait(request);
        EXPECT_FALSE(outcome->error);
        return outcome->responseObject ? *outcome->responseObject : json();
    };

    auto newest = page(std::nullopt);
    EXPECT_EQ(server.lastRequest()->query, "limit=2");
    auto messages =
        QVChatMessagesFactory::chatMessagesFromObjectsCurrentUserID(newest["messages"], "u-me");
    ASSERT_EQ(messageIDs(messages), (std::vector<std::string>{"m-2", "m-3"}));
    EXPECT_EQ(std::dynamic_pointer_cast<QVChatMessage>(messages[1])->messageType,
              QVChatMessageTypeOutbound);

    auto older = page(newest["last_timestamp"].get<std::string>());
    EXPECT_EQ(server.lastRequest()->query, "limit=2&timestamp=1700000002");
    EXPECT_EQ(messageIDs(QVChatMessagesFactory::chatMessagesFromObjectsCurrentUserID(
                  older["messages"], "u-me")),
              std::vector<std::string>{"m-1"});
}

// A setting read from the settings answer is switched by its own code.
TEST_F(EndpointAnswers, ASettingFromTheSettingsAnswerIsChangedUnderItsCode) {
    server.route("GET", "/api/v1/settings/", 200, envelope(true, json::parse(R"({"settings": {
        "s1": {"code": "NOTIFICATIONS", "type": "section", "settings": [
            {"type": "bool", "code": "EMAIL-DIGEST", "value": true}]}}})")));
    server.route("PUT", "/api/v1/settings/*", 200, envelope(true));
    auto answer = performAndWait(makeRow<QVSettingsRequest>()(*requestCreator));
    ASSERT_TRUE(answer->responseObject);
    std::vector<std::shared_ptr<QVSettingsSection>> sections;
    for (const auto& [key, section] : (*answer->responseObject)["settings"].items())
        sections.push_back(BaseObject::objectWithProperties<QVSettingsSection>(section));
    ASSERT_EQ(sections.size(), 1u);
    ASSERT_TRUE(sections[0]->settings);
    auto digest = std::dynamic_pointer_cast<QVBoolSetting>(sections[0]->settings->at(0));
    ASSERT_TRUE(digest);

    auto change = performAndWait(makeRow<QVChangeSettingsRequest>({}, [&](auto& c) {
        c.settingCode = digest->settingCode;
        c.settingValue = !digest->settingValue;
    })(*requestCreator));
    EXPECT_FALSE(change->error);
    EXPECT_EQ(server.lastRequest()->method, "PUT");
    EXPECT_EQ(server.lastRequest()->path, "/api/v1/settings/EMAIL-DIGEST/");
    EXPECT_EQ(server.lastRequest()->query, "value=0");
}

// The sign-in answer is the session; every later request carries its token.
TEST_F(EndpointAnswers, ALoginAnswerBecomesTheSessionWhoseTokenLaterRequestsCarry) {
    server.route("POST", "/api/v1/auth/", 200,
                 envelope(true, {{"token", "t-42"},
                                 {"profile", {{"unique_id", "u-ada"}, {"first_name", "Ada"}}}}));
    server.route("GET", "/api/v1/settings/", 200, envelope(true));
    auto login = performAndWait(makeRow<QVLoginRequest>([](auto& p) {
        p.email = "ada@example.com";
        p.password = "s3cret";
    })(*requestCreator));
    ASSERT_TRUE(login->responseObject);
    EXPECT_EQ(server.lastRequest()->header("authorization"), "");
    EXPECT_EQ(server.lastRequest()->query, "");

    ASSERT_FALSE(sessionStorage->createCurrentSessionFromResponse(*login->responseObject));
    auto session = sessionStorage->session();
    ASSERT_TRUE(session && session->user);
    EXPECT_EQ(session->token, "t-42");
    EXPECT_EQ(session->user->uniqueID, "u-ada");
    EXPECT_EQ(session->user->firstName, "Ada");

    performAndWait(makeRow<QVSettingsRequest>()(*requestCreator));
    EXPECT_EQ(server.lastRequest()->header("authorization"), "Token t-42");
}

// A feed page gives its blocks, and its "seq_num" asks for the next page.
TEST_F(EndpointAnswers, AFeedPageBecomesBlocksAndItsSequenceNumberAsksForTheNextPage) {
    server.route("GET", "/api/v1/stream/summary/", 200, envelope(true, json::parse(R"({
        "seq_num": 120, "default": true,
        "stream": [
            {"type": "NEWS", "items": [{"unique_id": "n-1", "title": "Rates"}]},
            {"type": "WEATHER", "items": [{"unique_id": "w-1"}]},
            {"type": "EVENT", "items": [{"unique_id": "e-1"}, {"unique_id": "e-2"}]}]})")));
    auto page = [&](std::optional<uint64_t> sequenceNumber) {
        auto outcome = performAndWait(makeRow<QVFeedRequest>([=](auto& p) {
            p.lastSequenceNumber = sequenceNumber;
            p.limit = 50;
            p.defaultStream = true;
            p.testMode = false;
        })(*requestCreator));
        EXPECT_FALSE(outcome->error);
        return outcome->responseObject ? *outcome->responseObject : json();
    };

    auto first = page(std::nullopt);
    auto blocks = QVFeedBlocksFactory::feedBlocksForStream(first["stream"]);
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_EQ(blocks[0]->className(), "QVFeedBlockNewsSimple");
    EXPECT_EQ(blocks[1]->className(), "QVFeedBlockEvents");
    ASSERT_TRUE(blocks[1]->feedObjects());
    EXPECT_EQ(blocks[1]->feedObjects()->size(), 2u);

    page(first["seq_num"].get<uint64_t>());
    EXPECT_EQ(server.lastRequest()->param("seq_num"), "120");
}

// The top-level "access_status" belongs to the syndicate under "obj", which may lack its own.
TEST_F(EndpointAnswers, ASyndicateTakesTheAccessStatusBesideIt) {
    server.route("GET", "/api/v1/syndicate/y-1/", 200, envelope(true, json::parse(R"({
        "access_status": "GRANTED",
        "obj": {"type": "SYNDICATE", "unique_id": "y-1"}})")));
    auto outcome = performAndWait(makeRow<QVSyndicateRequest>({}, withID("y-1"))(*requestCreator));
    ASSERT_TRUE(outcome->responseObject);
    const json& answer = *outcome->responseObject;
    auto syndicate = BaseObject::objectWithProperties<QVSyndicate>(answer["obj"]);
    EXPECT_EQ(syndicate->accessStatus, QVSyndicateAccessStatusRestricted);
    syndicate->fillWithProperties({{"access_status", answer["access_status"]}});
    EXPECT_EQ(syndicate->uniqueID, "y-1");
    EXPECT_EQ(syndicate->accessStatus, QVSyndicateAccessStatusGranted);
}

} // namespace
} // namespace qvtest

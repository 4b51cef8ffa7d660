#include "Classes/BusinessLogic/Factories/QVChatMessagesFactory.h"
#include "Classes/BusinessLogic/Models/Chat/Messages/QVChatMessage.h"
#include "Classes/BusinessLogic/Models/Settings/QVBoolSetting.h"
#include "Classes/BusinessLogic/Models/Settings/QVSettingsSection.h"
#include "Classes/BusinessLogic/Requests/Requests/Chat/QVChatHistoryRequest.h"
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

} // namespace
} // namespace qvtest

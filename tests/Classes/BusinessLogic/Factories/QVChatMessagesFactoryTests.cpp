/*
 * Checks how the chat factory turns a parsed history page into messages and events. The build
 * helper parses a JSON literal and hands it over with a current user, and the tests then downcast
 * the results to look at order, class, direction and status.
 */
#include "Classes/BusinessLogic/Factories/QVChatMessagesFactory.h"
#include "Classes/BusinessLogic/Models/Chat/Events/QVChatEvent.h"
#include "Classes/BusinessLogic/Models/Chat/Messages/QVChatMessage.h"
#include "Platform/Foundation/JSON.h"

#include <gtest/gtest.h>

using nlohmann::json;

namespace {

// The current user that build passes unless told otherwise; the direction cases compare sender ids
// with it.
constexpr const char* kMe = "prof_me";

std::vector<std::shared_ptr<QVBaseObject>> build(const char* objects,
                                                 std::optional<std::string> currentUserID = kMe) {
    return QVChatMessagesFactory::chatMessagesFromObjectsCurrentUserID(json::parse(objects),
                                                                       currentUserID);
}

// A wrong class is recorded as a failure but null is still returned, so a caller that is unsure of
// the class must assert before it dereferences.
std::shared_ptr<QVChatMessage> message(const std::shared_ptr<QVBaseObject>& object) {
    auto message = std::dynamic_pointer_cast<QVChatMessage>(object);
    EXPECT_TRUE(message);
    return message;
}

} // namespace

// The page arrives newest first and comes out reversed. Of five elements the string is skipped,
// which leaves ev_0, ev_1, older, newest. An element with a "type" key becomes an event, even when
// the value is null; the ones without it become messages.
TEST(QVChatMessagesFactory, AHistoryPageComesOutOldestFirst) {
    auto objects = build(R"([
        {"id": "newest", "sender": {"profileId": "prof_a"}},
        {"id": "older", "sender": {"profileId": "prof_me"}},
        {"id": "ev_1", "type": "READ"},
        "not an object",
        {"id": "ev_0", "type": null}])");
    ASSERT_EQ(objects.size(), 4u);
    auto oldest = std::dynamic_pointer_cast<QVChatEvent>(objects[0]);
    ASSERT_TRUE(oldest);
    EXPECT_EQ(oldest->uniqueID, "ev_0");
    EXPECT_EQ(oldest->eventType, QVChatEventTypeTyping);
    auto event = std::dynamic_pointer_cast<QVChatEvent>(objects[1]);
    ASSERT_TRUE(event);
    EXPECT_EQ(event->eventType, QVChatEventTypeRead);
    EXPECT_EQ(message(objects[2])->uniqueID, "older");
    EXPECT_EQ(message(objects[3])->uniqueID, "newest");
}

// A sender equal to the current user gives outbound, and this wins over the group flag. Otherwise
// isGroupChat picks group inbound or inbound. The id match is case-sensitive, and two missing ids
// do not count as equal.
TEST(QVChatMessagesFactory, SetsTheDirectionFromTheSenderAndRecipient) {
    struct Case {
        const char* object;
        std::optional<std::string> currentUserID;
        int32_t messageType;
    };
    for (const auto& c : std::vector<Case>{
             {R"({"sender": {"profileId": "prof_me"}})", kMe, QVChatMessageTypeOutbound},
             {R"({"sender": {"profileId": "prof_me"}, "recepient": {"isGroupChat": true}})", kMe,
              QVChatMessageTypeOutbound},
             {R"({"sender": {"profileId": "prof_a"}})", kMe, QVChatMessageTypeInbound},
             {R"({"sender": {"profileId": "prof_a"}, "recepient": {"isGroupChat": true}})", kMe,
              QVChatMessageTypeGroupInbound},
             {R"({"recepient": {"isGroupChat": true}})", kMe, QVChatMessageTypeGroupInbound},
             {R"({"recepient": {"isGroupChat": false}})", kMe, QVChatMessageTypeInbound},
             {R"({"sender": {"profileId": "PROF_ME"}})", kMe, QVChatMessageTypeInbound},
             {R"({"sender": {"profileId": "prof_me"}})", std::nullopt, QVChatMessageTypeInbound},
             {R"({"sender": {}})", std::nullopt, QVChatMessageTypeInbound},
             {R"({"sender": {}})", "", QVChatMessageTypeInbound},
             // The factory decides, not what the payload claims.
             {R"({"local_message_type": "outbound", "local_message_status": "error"})", kMe,
              QVChatMessageTypeInbound},
         }) {
        auto objects = QVChatMessagesFactory::chatMessagesFromObjectsCurrentUserID(
            json::array({json::parse(c.object)}), c.currentUserID);
        ASSERT_EQ(objects.size(), 1u) << c.object;
        auto built = message(objects.front());
        ASSERT_TRUE(built);
        EXPECT_EQ(built->messageType, c.messageType) << c.object;
        // The status is sent for a built message, even where the payload says "error".
        EXPECT_EQ(built->messageStatus, QVChatMessageStatusSent) << c.object;
    }
}

TEST(QVChatMessagesFactory, AnythingButAnArrayGivesNothing) {
    // The last input would be a valid event inside an array, but on its own it gives an empty
    // result.
    for (const char* objects : {"[]", "{}", "null", R"("messages")", R"({"type": "READ"})"})
        EXPECT_TRUE(build(objects).empty()) << objects;
}

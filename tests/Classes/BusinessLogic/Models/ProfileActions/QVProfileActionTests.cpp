/*
 * Checks how a profile action turns the JSON `type` word into its numeric actionType and back. One
 * test does a full round trip, the other runs a table of words and odd values against a preset
 * start value.
 */
#include "Classes/BusinessLogic/Models/ProfileActions/QVProfileAction.h"
#include "tests/Classes/BusinessLogic/Models/RoundTrip.h"

using nlohmann::json;

TEST(QVProfileAction, RoundTripsWithTheActionWordAsItsType) {
    qvtest::expectRoundTrip(
        {"QVProfileAction", qvtest::makeObject<QVProfileAction>,
         R"({"id": 0, "type": "USER_CHAT", "title": "Message", "link": "chat://u1"})", "",
         qvtest::fields<QVProfileAction>([](const QVProfileAction& action) {
             EXPECT_EQ(action.actionType, QVProfileActionTypeUserChat);
             // The qualified name reaches the base class's own `type`, which stays empty because
             // the word goes to actionType alone.
             EXPECT_EQ(action.QVBaseObject::type, std::nullopt);
             EXPECT_EQ(action.title, "Message");
         })});
}

// Null reads as "NONE"; a missing key or another word leaves the value; 0 writes null.
TEST(QVProfileAction, ReadsAndWritesTheActionTable) {
    struct Case {
        const char* text;
        int64_t start;
        int64_t actionType;
        json written;
    };
    for (const auto& c :
         std::vector<Case>{{R"({"type": null})", 2, 0, nullptr},
                           {R"({"type": "NONE"})", 2, 0, nullptr},
                           {R"({"type": "CONCIERGE_CHAT"})", 0, 1, "CONCIERGE_CHAT"},
                           {R"({"type": "USER_CHAT"})", 0, 2, "USER_CHAT"},
                           {R"({})", 1, 1, "CONCIERGE_CHAT"},
                           {R"({"type": "PHONE"})", 2, 2, "USER_CHAT"},
                           {R"({"type": 1})", 2, 2, "USER_CHAT"}}) {
        QVProfileAction action;
        // The start value separates "set to 0" from "left alone": from 2, null gives 0 while
        // "PHONE" stays 2. The number 1 is not taken as action 1 either, so that row also stays 2.
        action.actionType = c.start;
        action.fillWithProperties(json::parse(c.text));
        EXPECT_EQ(action.actionType, c.actionType) << c.text;
        EXPECT_EQ(action.type, std::nullopt) << c.text;
        // at() throws when the key is absent, so a cleared action must still write `type`, with
        // null as its value.
        EXPECT_EQ(action.dictionaryRepresentation().at("type"), c.written) << c.text;
    }
}

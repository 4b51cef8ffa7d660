#include "Platform/Net/HTTPMethod.h"
#include "Server/Messaging/ChannelNames.h"
#include "Server/Messaging/PushInbox.h"
#include "Server/PubSub/PubSubServer.h"
#include "tests/Server/ServerTestFixture.h"

#include "Platform/Foundation/JSON.h"

#include <string>

namespace qvtest {
namespace {

nlohmann::json bodyOf(const platform::HTTPResponse& response) {
    auto body = nlohmann::json::parse(response.body, nullptr, false);
    return body.is_object() ? body : nlohmann::json::object();
}

// Two members on the sample server's own publish/subscribe service and push gateway: Liora's phone
// has registered its token, as the client does when it is no longer active.
class ChatPushes : public ServerTestFixture {
protected:
    ChatPushes() : ServerTestFixture(Publishing::Service) {}

    // Adds or removes the token on the member's notifications channel; returns the client's uuid.
    std::string changeDevice(const std::string& sessionToken, const std::string& deviceToken,
                             const std::string& change) {
        const auto configuration =
            bodyOf(send(platform::HTTPMethod::GET, "messenger/config/", "", sessionToken));
        const auto keys = configuration.value("keys", nlohmann::json::object());
        const std::string channel =
            configuration.value("channels", nlohmann::json::object()).value("notifications", "");
        auto registered =
            fetch(sampleServer->origin() + "/v1/push/sub-key/" + keys.value("subscribeKey", "") +
                  "/devices/" + deviceToken + "?type=apns&" + change + "=" + channel +
                  "&auth=" + keys.value("apiKey", "") + "&uuid=" + keys.value("uuid", ""));
        EXPECT_EQ(registered.statusCode, 200) << registered.body;
        return keys.value("uuid", "");
    }
    std::string registerDevice(const std::string& sessionToken, const std::string& deviceToken) {
        return changeDevice(sessionToken, deviceToken, "add");
    }
    nlohmann::json pushesTo(const std::string& deviceToken) {
        auto pushes = bodyOf(
            fetch(sampleServer->origin() + server::PushInbox::kPath + deviceToken))["pushes"];
        return pushes.is_array() ? pushes : nlohmann::json::array();
    }
    void write(const std::string& sessionToken, const std::string& chatID,
               const std::string& localUUID, const std::string& text) {
        auto answer = send(platform::HTTPMethod::POST, "messenger/publish/",
                           "identifier=" + chatID + "&local_uuid=" + localUUID + "&message=" + text,
                           sessionToken);
        EXPECT_EQ(answer.statusCode, 200) << answer.body;
    }
};

// A message is pushed to the other member's registered device, naming the chat, its writer and the
// message as the client opens them, also while that device is still on the chat in the background;
// once it is active again and has taken its registration back, the message comes live only. The
// writer is never pushed his own message.
TEST_F(ChatPushes, AMessageIsPushedToTheDevicesRegisteredForIt) {
    const std::string lioraToken(64, 'a');
    const std::string caspianToken(64, 'c');
    auto liora = signedIn(0, "liora");
    auto caspian = signedIn(1, "caspian");
    const std::string lioraUUID = registerDevice(liora->token(), lioraToken);
    registerDevice(caspian->token(), caspianToken);
    const auto chat = bodyOf(send(platform::HTTPMethod::POST, "messenger/chat/",
                                  "profile_id=" + member(0).profileID, caspian->token()));
    const std::string chatID = chat.value("chat", nlohmann::json::object()).value("chatId", "");
    ASSERT_FALSE(chatID.empty()) << chat.dump();

    write(caspian->token(), chatID, "L-noon", "Free%20at%20noon%3F");
    auto pushes = pushesTo(lioraToken);
    ASSERT_EQ(pushes.size(), 1u) << pushes.dump();
    const auto aps = pushes[0]["payload"]["aps"];
    EXPECT_EQ(aps.value("chat_id", ""), chatID);
    EXPECT_EQ(aps.value("recipientProfileId", ""), member(1).profileID);
    const std::string caspianName = aps["message"]["sender"].value("displayName", "");
    EXPECT_FALSE(caspianName.empty());
    EXPECT_EQ(aps.value("alert", ""), caspianName + ": Free at noon?");
    EXPECT_EQ(aps.value("description", ""), caspianName);
    EXPECT_EQ(aps["message"].value("messageText", ""), "Free at noon?");
    EXPECT_EQ(aps["message"].value("chat_id", ""), chatID);
    EXPECT_TRUE(pushesTo(caspianToken).empty()) << "the writer was pushed his own message";

    sampleServer->pubSub().join(lioraUUID, {server::ChannelNames::chat(chatID)});
    write(caspian->token(), chatID, "L-later", "Later%20then");
    pushes = pushesTo(lioraToken);
    ASSERT_EQ(pushes.size(), 2u) << "no push while her device in the background was on the chat";
    EXPECT_EQ(pushes[1]["payload"]["aps"]["message"].value("messageText", ""), "Later then");

    changeDevice(liora->token(), lioraToken, "remove");
    write(caspian->token(), chatID, "L-live", "Live%20now");
    EXPECT_EQ(pushesTo(lioraToken).size(), 2u) << "pushed to a device that took its token back";
}

} // namespace
} // namespace qvtest

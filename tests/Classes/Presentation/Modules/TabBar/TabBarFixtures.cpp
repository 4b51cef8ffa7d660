/*
 * Implements the recording output and the chat and push fakes that surround the tab bar's
 * interactor in its tests. Output calls become text lines, some also keeping the objects they
 * carried. The chat storage answers from a list set by the test, and the push service hands a push
 * to its listeners or holds it until asked. All of it runs inside the call, so results can be
 * compared right after.
 */
#include "tests/Classes/Presentation/Modules/TabBar/TabBarFixtures.h"

#include "Classes/BusinessLogic/Models/Chat/Messages/QVChatMessage.h"
#include "Classes/BusinessLogic/Models/Chat/QVChat.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"
#include "Classes/BusinessLogic/Models/PushNotification/QVPushNotification.h"
#include "Classes/BusinessLogic/Models/User/QVUser.h"
#include "Platform/Foundation/JSON.h"

#include <algorithm>

namespace tabbartest {

// A missing type or id is written as "?", so an object with neither reads "item ? ?".
std::string RecordingTabBarOutput::describe(const std::shared_ptr<QVFeedObject>& feedObject) {
    if (!feedObject) return "no item";
    return "item " + feedObject->type.value_or("?") + " " + feedObject->uniqueID.value_or("?");
}

// A null user is recorded as "none" and a user without an id as "?", which keeps the two cases
// apart.
void RecordingTabBarOutput::didRequestAccountEditWithUser(const std::shared_ptr<QVUser>& user) {
    users.push_back(user);
    requests.push_back("account editor " + (user ? user->uniqueID.value_or("?") : "none"));
}

// The chat must not be null, since its id is read for the line.
void RecordingTabBarOutput::didRequestChat(const std::shared_ptr<QVChat>& chat) {
    requestedChats.push_back(chat);
    requests.push_back("chat " + chat->uniqueID.value_or("?"));
}

// The chat is kept as an object, the feed object just as text in the line; it is not added to
// feedObjects.
void RecordingTabBarOutput::didRequestChatWithFeedObject(
    const std::shared_ptr<QVChat>& chat, const std::shared_ptr<QVFeedObject>& feedObject) {
    requestedChats.push_back(chat);
    requests.push_back("chat " + chat->uniqueID.value_or("?") + " " + describe(feedObject));
}

void RecordingTabBarOutput::didRequestChatWithUserIDFeedObject(
    const std::string& userID, const std::shared_ptr<QVFeedObject>& feedObject) {
    feedObjects.push_back(feedObject);
    requests.push_back("chat with member " + userID + " " + describe(feedObject));
}

void RecordingTabBarOutput::didRequestChatWithSlugFeedObject(
    const std::string& slug, const std::shared_ptr<QVFeedObject>& feedObject) {
    feedObjects.push_back(feedObject);
    requests.push_back("chat slug " + slug + " " + describe(feedObject));
}

void RecordingTabBarOutput::didRequestDiscussWithFeedObject(
    const std::shared_ptr<QVFeedObject>& feedObject) {
    feedObjects.push_back(feedObject);
    requests.push_back("discuss " + describe(feedObject));
}

void RecordingTabBarOutput::didReceiveChatMessageOnline(
    const std::shared_ptr<QVChatMessage>& message, bool online) {
    requests.push_back("message " + message->chatID.value_or("?") + (online ? " online" : ""));
}

void RecordingTabBarOutput::didReceiveChats(const std::vector<std::shared_ptr<QVChat>>& chats) {
    requests.push_back("chats " + std::to_string(chats.size()));
}

// The first match wins, and a chat without an id matches no string, not even an empty one.
std::shared_ptr<QVChat> FakeChatStorage::chatWithUniqueID(const std::string& chatID) const {
    auto found = std::find_if(list.begin(), list.end(),
                              [&](const auto& chat) { return chat->uniqueID == chatID; });
    return found == list.end() ? nullptr : *found;
}

void FakeChatStorage::listenForFirstChatsPageUpdatesWithHandler(ChatsHandler handler) {
    // The call comes before the move below, which would leave nothing to call. An empty list gives
    // no call at all.
    if (!list.empty()) handler(list);
    firstPageHandlers.push_back(std::move(handler));
}

// The active chat id, the subscription count and the recorded calls survive a reset.
void FakeChatStorage::reset() {
    calls.push_back("reset");
    list.clear();
    firstPageHandlers.clear();
    messageHandlers.clear();
}

void FakePushService::deliver(const std::shared_ptr<QVPushNotification>& push) {
    if (listeners.empty()) {
        // One push is held at most: a second one arriving without listeners replaces the first.
        pending = push;
        return;
    }
    pending.reset();
    // Loops over a copy, so a handler may subscribe or unsubscribe during delivery without
    // breaking the iteration.
    for (const auto& listener : std::vector(listeners))
        listener->handler(push);
}

// Subscribing does not deliver a held push; that takes a call to handlePendingPushNotifications().
// The returned listener is what unsubscribe() needs.
std::shared_ptr<QVPushNotificationsListener>
FakePushService::addPushNotificationsWithHandler(Handler handler) {
    auto listener = std::make_shared<QVPushNotificationsListener>();
    listener->handler = std::move(handler);
    listeners.push_back(listener);
    return listener;
}

void FakePushService::unsubscribe(const std::shared_ptr<QVPushNotificationsListener>& listener) {
    std::erase(listeners, listener);
}

void FakePushService::handlePendingPushNotifications() {
    // The held push is taken out before delivery, so a second call finds nothing, while deliver()
    // stores it again if there is still no listener.
    if (auto push = std::exchange(pending, nullptr)) deliver(push);
}

std::shared_ptr<QVPushNotification> pushFromPayload(const nlohmann::json& payload) {
    return BaseObject::objectWithProperties<QVPushNotification>(payload);
}

} // namespace tabbartest

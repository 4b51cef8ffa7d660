/*
 * Takes in real-time chat payloads, checks who sent them, and hands the resulting messages and
 * events to the subscribers they concern. startListen opens the channel group; each payload then
 * passes isBelievable, becomes an object and goes to notifySubscribersWithTypeChatIDAboutObject.
 * The four ways to subscribe create the same kind of subscriber, told apart by a type and an
 * optional chat id, with a handler that takes std::any. Type and handler must fit together, since
 * a handler skips objects of another class.
 */
#include "Classes/BusinessLogic/Services/ChatListener/QVChatListenerServiceImplementation.h"

#include "Classes/BusinessLogic/Factories/QVChatMessagesFactory.h"
#include "Classes/BusinessLogic/Models/Chat/Events/QVChatEvent.h"
#include "Classes/BusinessLogic/Models/Chat/Messages/QVChatMessage.h"
#include "Classes/BusinessLogic/Models/Messenger/QVChatListenerSubscriber.h"
#include "Classes/BusinessLogic/Models/Messenger/QVPubNubListener.h"
#include "Classes/BusinessLogic/Models/Session/QVSession.h"
#include "Classes/BusinessLogic/Models/User/QVUser.h"
#include "Classes/BusinessLogic/Services/PubNub/QVPubNubService.h"
#include "Classes/BusinessLogic/Services/SessionStorage/QVSessionStorage.h"
#include "Platform/Foundation/Console.h"
#include "Platform/Foundation/JSON.h"
#include "Platform/Net/PubSub/PubSubMessage.h"

#include <string_view>

namespace {

constexpr const char* kChatListenerGroupName = "messages";
constexpr std::string_view kChatChannelPrefix = "chat-";
constexpr std::string_view kMemberChannelPrefix = "member-";

// "chat-42" gives "42"; a channel with another prefix, or with nothing after "chat-", gives none.
std::optional<std::string> chatIDOfChannel(const std::string& channel) {
    if (!channel.starts_with(kChatChannelPrefix) || channel.size() == kChatChannelPrefix.size())
        return std::nullopt;
    return channel.substr(kChatChannelPrefix.size());
}

// A client's uuid is its member's id, a "-" and a suffix; the server publishes under a uuid
// without one.
std::optional<std::string> memberIDOfClient(const std::string& uuid) {
    // Cuts at the first dash: "42-ab-1" gives "42". Member ids must therefore contain no dash
    // themselves.
    const auto dash = uuid.find('-');
    if (dash == std::string::npos) return std::nullopt;
    return uuid.substr(0, dash);
}

// A missing key and a value that is not a string both give none. The result is a view, not a copy,
// so it must not outlive the text it points to.
std::optional<std::string_view> stringAt(platform::JSONView object, std::string_view key) {
    auto found = object.find(key);
    if (!found || !found->isString()) return std::nullopt;
    return found->string();
}

// Who the payload says speaks: the sender of a message, the member an event comes from.
std::optional<std::string_view> speakerOf(platform::JSONView payload, bool isEvent) {
    if (isEvent) return stringAt(payload, "from");
    auto sender = payload.find("sender");
    return sender && sender->isObject() ? stringAt(*sender, "profileId") : std::nullopt;
}

// The server, whose uuid has no dash, may speak for anyone; a client only for its own member. On
// "chat-42" the payload must name chat "42", and publisher "7-ab" passes only if the speaker is
// "7": with "8", or no speaker at all, it is refused. A "member-" channel accepts the server alone
// and needs some chat id, whichever it is. Channels with other prefixes are refused.
bool isBelievable(platform::JSONView payload, bool isEvent, const std::string& channel,
                  const std::string& publisher) {
    const auto member = memberIDOfClient(publisher);
    const auto named = stringAt(payload, "chat_id");
    // The member's own channel carries what the server tells him of chats he may no longer be in.
    if (channel.starts_with(kMemberChannelPrefix)) return !member && named;
    const auto chatID = chatIDOfChannel(channel);
    if (!chatID || !named || *named != *chatID) return false;
    if (!member) return true;
    const auto speaker = speakerOf(payload, isEvent);
    return speaker && *speaker == *member;
}

template <class Object, class Handler>
std::function<void(const std::any&)> chatHandlerOf(Handler handler) {
    // An empty handler must stay empty. Wrapped in a lambda it would look callable, get past the
    // check made when notifying and throw once called.
    if (!handler) return {};
    return [handler = std::move(handler)](const std::any& object) {
        // The pointer form of any_cast gives null on a mismatch instead of throwing. It needs the
        // exact type, so a shared_ptr to a subclass of Object would be skipped without notice.
        if (auto typed = std::any_cast<std::shared_ptr<Object>>(&object)) handler(*typed);
    };
}

} // namespace

void QVChatListenerServiceImplementation::startListen() {
    // The message handler holds the service weakly, so the subscription does not keep it alive; a
    // payload that arrives after its end is logged and goes no further. The service must be owned
    // by a shared_ptr, or the weak pointer is empty from the start.
    startListenWith([weak = weak_from_this()](QVPubNubService& pubNub) {
        return std::vector<std::shared_ptr<QVPubNubListener>>{
            pubNub.subscribeToChannelGroupWithNameMessageHandlerPresenceHandler(
                kChatListenerGroupName,
                [weak](const platform::PubSubMessage& message) {
                    platform::Console::log("[CHAT LISTENER RECEIVED A MESSAGE]\n" +
                                           message.subscription);
                    if (auto self = weak.lock())
                        self->didReceivePayloadOnChannelFromPublisher(
                            *message.payload, message.channel, message.publisher);
                },
                nullptr)};
    });
}

void QVChatListenerServiceImplementation::stopListen() {
    stopListening();
}

void QVChatListenerServiceImplementation::unsubscribe(
    const std::shared_ptr<QVSubscriber>& subscriber) {
    removeSubscriber(subscriber);
}

std::vector<std::shared_ptr<QVSubscriber>>
QVChatListenerServiceImplementation::subscribers() const {
    return currentSubscribers();
}

void QVChatListenerServiceImplementation::setSubscribers(
    std::vector<std::shared_ptr<QVSubscriber>> subscribers) {
    replaceSubscribers(std::move(subscribers));
}

std::shared_ptr<QVSubscriber>
QVChatListenerServiceImplementation::subscribeForMessagesWithHandler(MessageHandler handler) {
    // Without a chat id the subscriber hears of every chat.
    return subscriberForChatWithIDTypeHandler(std::nullopt, QVChatListenerSubscriberTypeMessages,
                                              chatHandlerOf<QVChatMessage>(std::move(handler)));
}

std::shared_ptr<QVSubscriber>
QVChatListenerServiceImplementation::subscribeForEventsWithHandler(EventHandler handler) {
    return subscriberForChatWithIDTypeHandler(std::nullopt, QVChatListenerSubscriberTypeEvents,
                                              chatHandlerOf<QVChatEvent>(std::move(handler)));
}

std::shared_ptr<QVSubscriber>
QVChatListenerServiceImplementation::subscribeForMessagesInChatWithIDHandler(
    const std::string& chatID, MessageHandler handler) {
    return subscriberForChatWithIDTypeHandler(chatID, QVChatListenerSubscriberTypeMessages,
                                              chatHandlerOf<QVChatMessage>(std::move(handler)));
}

std::shared_ptr<QVSubscriber>
QVChatListenerServiceImplementation::subscribeForEventsInChatWithIDHandler(
    const std::string& chatID, EventHandler handler) {
    return subscriberForChatWithIDTypeHandler(chatID, QVChatListenerSubscriberTypeEvents,
                                              chatHandlerOf<QVChatEvent>(std::move(handler)));
}

void QVChatListenerServiceImplementation::didReceivePayloadOnChannelFromPublisher(
    platform::JSONView payload, const std::string& channel, const std::string& publisher) {
    if (!payload.isObject()) return;
    // The mere presence of "type" marks an event, whatever its value; other payloads are read as
    // messages.
    const bool isEvent = payload.find("type").has_value();
    // Checked before an object is built, so a refused payload reaches no subscriber. The log names
    // its channel and publisher but not its content.
    if (!isBelievable(payload, isEvent, channel, publisher)) {
        platform::Console::log("[CHAT LISTENER DROPPED A PAYLOAD] on " + channel + " from " +
                               publisher);
        return;
    }
    if (isEvent) {
        auto event = BaseObject::objectWithProperties<QVChatEvent>(payload);
        if (!event) return;
        // Subscribers share one object, as copying the std::any copies only the shared_ptr; a
        // change made by one handler is seen by the others.
        notifySubscribersWithTypeChatIDAboutObject(QVChatListenerSubscriberTypeEvents,
                                                   event->chatID, std::any(event));
        return;
    }
    // The member's id is read anew for each message, so a change of session counts from the next
    // one.
    auto message =
        QVChatMessagesFactory::chatMessageFromObjectCurrentUserID(payload, currentUserID());
    notifySubscribersWithTypeChatIDAboutObject(QVChatListenerSubscriberTypeMessages,
                                               message->chatID, std::any(message));
}

std::shared_ptr<QVSubscriber>
QVChatListenerServiceImplementation::subscriberForChatWithIDTypeHandler(
    const std::optional<std::string>& chatID, int64_t type,
    std::function<void(const std::any&)> handler) {
    auto subscriber = std::make_shared<QVChatListenerSubscriber>();
    subscriber->type = type;
    subscriber->chatID = chatID;
    subscriber->handler = std::move(handler);
    // Added last, once type, chat id and handler are set, so that no notification can meet a
    // half-filled subscriber. The caller needs the returned pointer to unsubscribe.
    addSubscriber(subscriber);
    return subscriber;
}

void QVChatListenerServiceImplementation::notifySubscribersWithTypeChatIDAboutObject(
    int64_t type, const std::optional<std::string>& chatID, const std::any& object) {
    for (const auto& subscriber : currentSubscribers()) {
        // The list can be replaced from outside through setSubscribers, so subscribers of another
        // class are possible and are passed over.
        auto chat = std::dynamic_pointer_cast<QVChatListenerSubscriber>(subscriber);
        if (!chat || !chat->handler || chat->type != type) continue;
        // An object of chat "42" reaches subscribers for "42" and those without a chat id, but not
        // one for "7". An object that has no chat id reaches only those without one, because a set
        // id does not equal an absent one.
        if (chat->chatID && chat->chatID != chatID) continue;
        chat->handler(object);
    }
}

// Any missing link, from the storage to the user, gives no id rather than a failure.
std::optional<std::string> QVChatListenerServiceImplementation::currentUserID() const {
    auto session = sessionStorage ? sessionStorage->session() : nullptr;
    if (!session || !session->user) return std::nullopt;
    return session->user->uniqueID;
}

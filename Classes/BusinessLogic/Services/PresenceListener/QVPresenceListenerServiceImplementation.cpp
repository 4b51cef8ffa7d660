/*
 * Listens to the presence group and passes each join, leave or timeout to the subscribers it
 * concerns. startListen subscribes to the group with a presence handler, which forwards to
 * didReceivePresenceEvent; there the words are filtered and turned into an event object.
 * notifySubscribersWithUserIDAboutObject then picks subscribers by user id. The subscriber list
 * itself is kept by the base class, and handlers receive the event wrapped in std::any.
 */
#include "Classes/BusinessLogic/Services/PresenceListener/QVPresenceListenerServiceImplementation.h"

#include "Classes/BusinessLogic/Models/Chat/Events/QVPresenceEvent.h"
#include "Classes/BusinessLogic/Models/Messenger/QVPresenceListenerSubscriber.h"
#include "Classes/BusinessLogic/Models/Messenger/QVPubNubListener.h"
#include "Classes/BusinessLogic/Services/PubNub/QVPubNubService.h"
#include "Platform/Foundation/Console.h"
#include "Platform/Foundation/JSON.h"

#include <any>

namespace {

constexpr const char* kPresenceListenerGroupName = "presence";

bool isMembershipWord(const std::string& event) {
    return event == "join" || event == "leave" || event == "timeout";
}

} // namespace

void QVPresenceListenerServiceImplementation::startListen() {
    // Both closures hold the service weakly, so a subscription that outlives it does nothing more
    // than log.
    startListenWith([weak = weak_from_this()](QVPubNubService& pubNub) {
        // The message handler is left empty because only presence events matter here.
        return std::vector<std::shared_ptr<QVPubNubListener>>{
            pubNub.subscribeToChannelGroupWithNameMessageHandlerPresenceHandler(
                kPresenceListenerGroupName, nullptr,
                [weak](const std::string& subscription, const std::string& event,
                       const std::string& uuid) {
                    platform::Console::log("[PRESENCE LISTENER RECEIVED AN EVENT]\n" + event +
                                           " on " + subscription);
                    if (auto self = weak.lock()) self->didReceivePresenceEvent(event, uuid);
                })};
    });
}

void QVPresenceListenerServiceImplementation::stopListen() {
    stopListening();
}

void QVPresenceListenerServiceImplementation::unsubscribe(
    const std::shared_ptr<QVSubscriber>& subscriber) {
    removeSubscriber(subscriber);
}

std::vector<std::shared_ptr<QVSubscriber>>
QVPresenceListenerServiceImplementation::subscribers() const {
    return currentSubscribers();
}

void QVPresenceListenerServiceImplementation::setSubscribers(
    std::vector<std::shared_ptr<QVSubscriber>> subscribers) {
    replaceSubscribers(std::move(subscribers));
}

std::shared_ptr<QVSubscriber>
QVPresenceListenerServiceImplementation::subscribeForUserWithIDWithHandler(
    const std::optional<std::string>& userID, Handler handler) {
    auto subscriber = std::make_shared<QVPresenceListenerSubscriber>();
    subscriber->userID = userID;
    if (handler) {
        // The pointer form of any_cast yields null for another type, so an object that is not a
        // presence event is ignored instead of throwing. The type named here must stay exactly the
        // one wrapped in notifySubscribersWithUserIDAboutObject.
        subscriber->handler = [handler = std::move(handler)](const std::any& object) {
            if (auto event = std::any_cast<std::shared_ptr<QVPresenceEvent>>(&object))
                handler(*event);
        };
    }
    // A subscriber without a handler is still added and returned, and is passed over at delivery.
    addSubscriber(subscriber);
    return subscriber;
}

void QVPresenceListenerServiceImplementation::didReceivePresenceEvent(const std::string& event,
                                                                      const std::string& uuid) {
    // An event without a uuid cannot be tied to a member, so it is dropped as well.
    if (!isMembershipWord(event) || uuid.empty()) return;
    auto presence = BaseObject::objectWithProperties<QVPresenceEvent>(
        nlohmann::json{{"uuid", uuid}, {"presenceEvent", event}});
    if (!presence) return;
    // Set by hand after the object is built, so the occupant is the uuid as received.
    presence->occupantID = uuid;
    notifySubscribersWithUserIDAboutObject(presence);
}

void QVPresenceListenerServiceImplementation::notifySubscribersWithUserIDAboutObject(
    const std::shared_ptr<QVPresenceEvent>& event) {
    const std::any object(event);
    for (const auto& subscriber : currentSubscribers()) {
        auto presence = std::dynamic_pointer_cast<QVPresenceListenerSubscriber>(subscriber);
        // The cast is needed because the list holds the general subscriber type and setSubscribers
        // can put in other kinds.
        if (!presence || !presence->handler) continue;
        // With an event for user "7", a subscriber for "7" and one without a user id are called,
        // while one for "9" is skipped.
        if (presence->userID && presence->userID != event->userID) continue;
        presence->handler(object);
    }
}

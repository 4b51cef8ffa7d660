/*
 * Subscribes to the channel group "status" and logs each message or presence event handed to it.
 * startListen gives the base class a function that builds the listeners from the PubNub service;
 * the other methods pass straight through to the base class's own.
 */
#include "Classes/BusinessLogic/Services/StatusListener/QVStatusListenerServiceImplementation.h"

#include "Classes/BusinessLogic/Models/Messenger/QVPubNubListener.h"
#include "Classes/BusinessLogic/Services/PubNub/QVPubNubService.h"
#include "Platform/Foundation/Console.h"
#include "Platform/Net/PubSub/PubSubMessage.h"

void QVStatusListenerServiceImplementation::startListen() {
    // The list holds one listener, with one handler for messages and one for presence; neither
    // captures anything, so neither depends on this object's lifetime.
    startListenWith([](QVPubNubService& pubNub) {
        return std::vector<std::shared_ptr<QVPubNubListener>>{
            pubNub.subscribeToChannelGroupWithNameMessageHandlerPresenceHandler(
                "status",
                [](const platform::PubSubMessage& message) {
                    platform::Console::log("[STATUS LISTENER RECEIVED A MESSAGE]\n" +
                                           message.subscription);
                },
                [](const std::string& subscription, const std::string& event, const std::string&) {
                    // An event "join" on "status" prints "join on status" below the heading; the
                    // third argument is unnamed and stays out of the log.
                    platform::Console::log("[STATUS LISTENER RECEIVED AN EVENT]\n" + event +
                                           " on " + subscription);
                })};
    });
}

void QVStatusListenerServiceImplementation::stopListen() {
    stopListening();
}

void QVStatusListenerServiceImplementation::unsubscribe(
    const std::shared_ptr<QVSubscriber>& subscriber) {
    removeSubscriber(subscriber);
}

std::vector<std::shared_ptr<QVSubscriber>>
QVStatusListenerServiceImplementation::subscribers() const {
    return currentSubscribers();
}

void QVStatusListenerServiceImplementation::setSubscribers(
    std::vector<std::shared_ptr<QVSubscriber>> subscribers) {
    replaceSubscribers(std::move(subscribers));
}

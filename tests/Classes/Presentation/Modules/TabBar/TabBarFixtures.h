/*
 * Test doubles for what surrounds the tab bar's interactor: an output that writes down what it is
 * asked, and services that do just enough for a test to drive listening and delivery. Their state
 * is public, so a test sets the chat list or delivers a push, lets the interactor react and then
 * reads the recorded lines and counters. Service methods outside that path do nothing or return an
 * empty result. Completions passed to them are not called, so code that waits for one would not go
 * on.
 */
#pragma once

#include "Classes/BusinessLogic/Models/PushNotification/QVPushNotificationsListener.h"
#include "Classes/BusinessLogic/Services/ChatStorage/QVChatStorageService.h"
#include "Classes/BusinessLogic/Services/DiscussPushActionHandler/QVDiscussPushActionHandlerService.h"
#include "Classes/BusinessLogic/Services/PushNotifications/QVPushNotificationsService.h"
#include "Classes/Presentation/Modules/TabBar/Interactor/QVTabBarInteractorOutput.h"

#include <memory>
#include <string>
#include <vector>

namespace tabbartest {

// Every request the interactor made of the presenter, as one line each ("news slug x").
class RecordingTabBarOutput final : public QVTabBarInteractorOutput {
public:
    // All kinds of request share this list in call order, so comparing the whole vector also
    // catches a request that should not have been made.
    std::vector<std::string> requests;
    // Filled by the two requests that carry a chat object, so a test can look into the very chat
    // the interactor passed on.
    std::vector<std::shared_ptr<QVChat>> requestedChats;
    // Filled by the chat requests by member id or slug and by the discuss request. A null object
    // is stored too, so entries stay in step with those requests.
    std::vector<std::shared_ptr<QVFeedObject>> feedObjects;
    // Gets one entry for each account edit request, null when no user was given.
    std::vector<std::shared_ptr<QVUser>> users;

    void didRequestAccountModule() override { requests.push_back("account"); }
    void didRequestBookmarksModule() override { requests.push_back("bookmarks"); }
    void didRequestFeedModule() override { requests.push_back("feed"); }
    void didRequestContactsModule() override { requests.push_back("contacts"); }
    void didRequestNotificationsModule() override { requests.push_back("notifications"); }
    void didRequestAccountEditWithUser(const std::shared_ptr<QVUser>& user) override;
    void didRequestAttachPhoneNumber() override { requests.push_back("phone"); }
    void didRequestSearch() override { requests.push_back("search"); }
    // Id and slug requests get different words, so a test can tell which key a link was resolved
    // to: "news id news_1" against "news slug some-slug".
    void didRequestSNHWithUniqueID(const std::string& id) override { note("snh id", id); }
    void didRequestSNHWithSlug(const std::string& slug) override { note("snh slug", slug); }
    void didRequestJobWithUniqueID(const std::string& id) override { note("job id", id); }
    void didRequestJobWithSlug(const std::string& slug) override { note("job slug", slug); }
    void didRequestNewsWithUniqueID(const std::string& id) override { note("news id", id); }
    void didRequestNewsWithSlug(const std::string& slug) override { note("news slug", slug); }
    void didRequestProfileWithUniqueID(const std::string& id) override { note("profile id", id); }
    void didRequestProfileWithSlug(const std::string& slug) override { note("profile slug", slug); }
    void didRequestEventWithUniqueID(const std::string& id) override { note("event id", id); }
    void didRequestEventWithSlug(const std::string& slug) override { note("event slug", slug); }
    void didRequestFirmWithUniqueID(const std::string& id) override { note("firm id", id); }
    void didRequestFirmWithSlug(const std::string& slug) override { note("firm slug", slug); }
    void didRequestSyndicateWithUniqueID(const std::string& id) override {
        note("syndicate id", id);
    }
    void didRequestSyndicateWithSlug(const std::string& slug) override {
        note("syndicate slug", slug);
    }
    void didRequestRankingWithUniqueID(const std::string& id) override { note("ranking id", id); }
    void didRequestRankingWithSlug(const std::string& slug) override { note("ranking slug", slug); }
    void didRequestChat(const std::shared_ptr<QVChat>& chat) override;
    void didRequestChatWithFeedObject(const std::shared_ptr<QVChat>& chat,
                                      const std::shared_ptr<QVFeedObject>& feedObject) override;
    void
    didRequestChatWithUserIDFeedObject(const std::string& userID,
                                       const std::shared_ptr<QVFeedObject>& feedObject) override;
    void didRequestChatWithSlugFeedObject(const std::string& slug,
                                          const std::shared_ptr<QVFeedObject>& feedObject) override;
    void didRequestDiscussWithFeedObject(const std::shared_ptr<QVFeedObject>& feedObject) override;
    // The line gives the message's chat id and ends in " online" when the flag is set, as in
    // "message a online".
    void didReceiveChatMessageOnline(const std::shared_ptr<QVChatMessage>& message,
                                     bool online) override;
    // Records just the number of chats, so two chats give "chats 2".
    void didReceiveChats(const std::vector<std::shared_ptr<QVChat>>& chats) override;

    // "item NEWS news_1", or "no item".
    static std::string describe(const std::shared_ptr<QVFeedObject>& feedObject);

private:
    // Joins both parts with one space; an empty value therefore leaves a trailing space in the
    // line.
    void note(const std::string& what, const std::string& value) {
        requests.push_back(what + " " + value);
    }
};

// The chat list of the messaging services: a list the test sets, and the handlers it can call as
// real-time messages would.
class FakeChatStorage final : public QVChatStorageService {
public:
    // The source for chats(), for lookups by id and for the first call to a new chat-list handler.
    // Changing it notifies nobody; a test has to call the stored handlers itself.
    std::vector<std::shared_ptr<QVChat>> list;
    // Empty means that no chat is active.
    std::string activeChatID;
    std::vector<ChatsHandler> firstPageHandlers;
    // Called by hand to play an incoming message, with the message and its online flag as
    // arguments.
    std::vector<MessageHandler> messageHandlers;
    // Counts subscriptions because the handler itself is dropped; stopping or resetting does not
    // lower it.
    int realTimeSubscriptions = 0;
    // Holds "stop everything" and "reset" in the order they came, so a test can check the order of
    // shutting down.
    std::vector<std::string> calls;

    // Returns a copy of the vector, but the chats in it are the same objects, so a change to one
    // shows in the list.
    std::vector<std::shared_ptr<QVChat>> chats() const override { return list; }
    std::shared_ptr<QVChat> chatWithUniqueID(const std::string& chatID) const override;
    bool chatWithUniqueIDIsActive(const std::string& chatID) const override {
        // The first test keeps an empty id from matching while no chat is active.
        return !activeChatID.empty() && chatID == activeChatID;
    }
    void listenForFirstChatsPageUpdatesWithHandler(ChatsHandler handler) override;
    // Unlike the chat-list subscription, this one does not call the handler on registration.
    void listenForMessagesWithHandler(MessageHandler handler) override {
        messageHandlers.push_back(std::move(handler));
    }
    void listenForRealTimeChatsUpdatesWithHandler(ChatsHandler) override {
        ++realTimeSubscriptions;
    }
    void reset() override;
    // Just records the call: the handlers stay until reset() or the first-page stop clears them.
    void stopListenEverything() override { calls.push_back("stop everything"); }
    // Drops all first-page handlers and leaves no entry in calls.
    void stopListenForFirstChatsPageUpdates() override { firstPageHandlers.clear(); }

    // From here on the storage has no paging: completions are ignored, there is no current chunk
    // and no object has an index.
    void fetchInitialContentChunkWithCompletion(ContentCompletion) override {}
    void fetchCurrentContentChunkWithCompletion(ContentCompletion) override {}
    void fetchNextContentChunkWithCompletion(ContentCompletion) override {}
    std::optional<ContentObjects> currentContentChunk() const override { return std::nullopt; }
    size_t indexOfContentObject(const std::shared_ptr<QVBaseObject>&) const override {
        return kQVContentObjectNotFound;
    }
    bool canFetchNextContentChunk() const override { return false; }
    void fetchAllChatsCachedCompletion(bool, ChatsCompletion) override {}
    void createChatWithUserIDCompletion(const std::string&, ChatCompletion) override {}
    void createGroupChatWithTitleUsersIDsCompletion(const std::optional<std::string>&,
                                                    const std::vector<std::string>&,
                                                    ChatCompletion) override {}
    void deleteChat(const std::shared_ptr<QVChat>&) override {}
    uint64_t unreadCount() const override { return 0; }
    std::optional<std::string> searchString() const override { return std::nullopt; }
    void setSearchString(std::optional<std::string>) override {}
};

// The push service of the messaging services: keeps the listeners, delivers a push the test
// gives it, and records registrations.
class FakePushService final : public QVPushNotificationsService {
public:
    // Shared with the subscriber, and shortened by unsubscribe() alone; an empty list makes
    // deliver() hold the push.
    std::vector<std::shared_ptr<QVPushNotificationsListener>> listeners;
    // The one push waiting for a listener, or null.
    std::shared_ptr<QVPushNotification> pending;
    // Rises with each registration request; unregistering does not lower it.
    int registrations = 0;

    // Gives the push to the present listeners before returning, or holds it when there are none.
    void deliver(const std::shared_ptr<QVPushNotification>& push);

    std::shared_ptr<QVPushNotificationsListener> addPushNotificationsWithHandler(Handler) override;
    void unsubscribe(const std::shared_ptr<QVPushNotificationsListener>& listener) override;
    void registerForPushNotifications() override { ++registrations; }
    // Raw payloads are ignored here; tests build a push object and pass it to deliver() instead.
    void handlePushNotification(const std::shared_ptr<const nlohmann::json>&) override {}
    void handlePendingPushNotifications() override;
    void handlePushRegistrationWithToken(const std::string&) override {}
    void handlePushRegistrationFailureWithError(const QVError&) override {}
    void handleActionWithIdentifierForRemoteNotificationCompletionHandler(
        const std::string&, const nlohmann::json&, std::function<void()>) override {}
    void enablePushNotificationsReceiving() override {}
    void disablePushNotificationsReceiving() override {}
    void unregisterFromPushNotifications() override {}
};

// Counts how often pending discuss actions were asked for; starting, stopping and dropping have no
// effect on the count.
class FakeDiscussHandler final : public QVDiscussPushActionHandlerService {
public:
    int pendingHandled = 0;
    void startListenPushActions() override {}
    void handlePendingActions() override { ++pendingHandled; }
    void stopListen() override {}
    void dropPendingActions() override {}
};

// A push as the platform would hand it over.
std::shared_ptr<QVPushNotification> pushFromPayload(const nlohmann::json& payload);

} // namespace tabbartest

/*
 * Provides test doubles for the services around the application shell. A recorder implements a
 * service interface and also inherits Recorder, whose constructor takes the shared call log and
 * the collaborator's name. Calls that shell tests look for are appended to that log, while the
 * remaining methods do nothing or return an empty answer without leaving an entry. Tests give one
 * log to several recorders, run the code and compare the combined list. The persistent storage is
 * the exception: it keeps values in a map and records nothing.
 */
#pragma once

#include "Classes/BusinessLogic/Services/ApplicationStateListener/QVApplicationStateListenerService.h"
#include "Classes/BusinessLogic/Services/BookmarkPushActionHandler/QVBookmarkPushActionHandlerService.h"
#include "Classes/BusinessLogic/Services/Cache/QVCacheService.h"
#include "Classes/BusinessLogic/Services/ChatListener/QVChatListenerService.h"
#include "Classes/BusinessLogic/Services/DeviceInfoSender/QVDeviceInfoSenderService.h"
#include "Classes/BusinessLogic/Services/DiscussPushActionHandler/QVDiscussPushActionHandlerService.h"
#include "Classes/BusinessLogic/Services/LinkService/QVLinkService.h"
#include "Classes/BusinessLogic/Services/NotificationsCounter/QVNotificationsCounterService.h"
#include "Classes/BusinessLogic/Services/NotificationsListener/QVNotificationsListenerService.h"
#include "Classes/BusinessLogic/Services/NotificationsStorage/QVNotificationsStorageService.h"
#include "Classes/BusinessLogic/Services/PersistentStorage/QVPersistentStorage.h"
#include "Classes/BusinessLogic/Services/PresenceListener/QVPresenceListenerService.h"
#include "Classes/BusinessLogic/Services/PushNotifications/QVPushNotificationsService.h"
#include "Classes/BusinessLogic/Services/SettingsStorage/QVSettingsStorageService.h"
#include "Classes/BusinessLogic/Services/StatusListener/QVStatusListenerService.h"
#include "Platform/Foundation/JSON.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace qvtest {

// One list of "<collaborator>.<call>" entries that every recorder below appends to, so a test
// reads the order of calls across collaborators.
using CallLog = std::shared_ptr<std::vector<std::string>>;

// Mixed in beside a service interface. The recorders inherit its constructor, so they are all
// created with a log and a name, and the name is what separates two recorders in one list.
class Recorder {
public:
    Recorder(CallLog log, std::string name) : log_(std::move(log)), name_(std::move(name)) {}

protected:
    // With the name "push" and the call "enablePushNotificationsReceiving" the entry is
    // "push.enablePushNotificationsReceiving". It is const so that const service methods could
    // record too, and it needs a non-null log.
    void record(const std::string& call) const { log_->push_back(name_ + "." + call); }

private:
    // Shared with the test and the other recorders. A test may empty the vector, but has to keep
    // using the same one to see later calls.
    CallLog log_;
    std::string name_;
};

// Methods with arguments write them into the entry, so tests can check the values that were passed
// as well as the order of calls.
class RecordingPushNotificationsService final : public QVPushNotificationsService, public Recorder {
public:
    using Recorder::Recorder;
    void handlePushNotification(const std::shared_ptr<const nlohmann::json>& payload) override;
    void handlePendingPushNotifications() override;
    void handlePushRegistrationWithToken(const std::string& deviceToken) override;
    void handlePushRegistrationFailureWithError(const QVError& error) override;
    void handleActionWithIdentifierForRemoteNotificationCompletionHandler(
        const std::string& identifier, const nlohmann::json& payload,
        std::function<void()> completionHandler) override;
    void enablePushNotificationsReceiving() override;
    void disablePushNotificationsReceiving() override;
    void unregisterFromPushNotifications() override;
    // The handler is dropped and the subscription is null, so no push is ever delivered through
    // this recorder.
    std::shared_ptr<QVPushNotificationsListener> addPushNotificationsWithHandler(Handler) override {
        record("addPushNotificationsWithHandler");
        return nullptr;
    }
    void unsubscribe(const std::shared_ptr<QVPushNotificationsListener>&) override {
        record("unsubscribe");
    }
    void registerForPushNotifications() override { record("registerForPushNotifications"); }
};

// Records setup, refresh and reset under those short names, so refreshNotificationsCountFromServer
// appears as "counter.refresh" for a recorder named counter. Changes to the counts leave no entry,
// and a test cannot detect them here.
class RecordingNotificationsCounter final : public QVNotificationsCounterService, public Recorder {
public:
    using Recorder::Recorder;
    void updateCountOfUnreadNotifications(int64_t) override {}
    void increaseCountOfUnreadNotificationsBy(int64_t) override {}
    void decreaseCountOfUnreadNotificationsBy(int64_t) override {}
    // Stays 0 whatever the update, increase and decrease calls were given.
    int64_t unreadMessagesCount() const override { return 0; }
    void updateCountOfUnreadMessages(int64_t) override {}
    void increaseCountOfUnreadMessagesBy(int64_t) override {}
    void decreaseCountOfUnreadMessagesBy(int64_t) override {}
    void setup() override { record("setup"); }
    void refreshNotificationsCountFromServer() override { record("refresh"); }
    void reset() override { record("reset"); }
};

// What a listener service offers beyond starting and stopping, answered with nothing.
template <class Listener> class ListenerSubscriptionStubs : public Listener {};

// Supplies the four chat subscriptions, which RecordingListener does not cover. They return null
// and drop the handler, so no message or event reaches the subscriber.
template <> class ListenerSubscriptionStubs<QVChatListenerService> : public QVChatListenerService {
public:
    std::shared_ptr<QVSubscriber> subscribeForMessagesWithHandler(MessageHandler) override {
        return nullptr;
    }
    std::shared_ptr<QVSubscriber> subscribeForEventsWithHandler(EventHandler) override {
        return nullptr;
    }
    std::shared_ptr<QVSubscriber> subscribeForMessagesInChatWithIDHandler(const std::string&,
                                                                          MessageHandler) override {
        return nullptr;
    }
    std::shared_ptr<QVSubscriber> subscribeForEventsInChatWithIDHandler(const std::string&,
                                                                        EventHandler) override {
        return nullptr;
    }
};

// The presence service has one subscription of its own, by user ID, and it is answered in the same
// way. A listener service without a specialisation uses the empty primary template.
template <>
class ListenerSubscriptionStubs<QVPresenceListenerService> : public QVPresenceListenerService {
public:
    std::shared_ptr<QVSubscriber>
    subscribeForUserWithIDWithHandler(const std::optional<std::string>&, Handler) override {
        return nullptr;
    }
};

// One recorder for several listener services. It sits on the stubs, which sit on the service, so
// RecordingListener<QVChatListenerService> can be passed wherever a QVChatListenerService is
// wanted. A service with further pure virtual methods needs its own specialisation of the stubs
// before it can be created.
template <class Listener>
class RecordingListener final : public ListenerSubscriptionStubs<Listener>, public Recorder {
public:
    using Recorder::Recorder;
    void startListen() override { record("startListen"); }
    void stopListen() override { record("stopListen"); }
    // Left out of the log, so a test cannot tell from it whether a subscriber was removed.
    void unsubscribe(const std::shared_ptr<QVSubscriber>&) override {}
    std::vector<std::shared_ptr<QVSubscriber>> subscribers() const override { return {}; }
    // The list is discarded, and subscribers() goes on returning an empty one.
    void setSubscribers(std::vector<std::shared_ptr<QVSubscriber>>) override {}
};

// Records the same startListen and stopListen entries as RecordingListener. Both kinds of
// subscription return null and their handlers are never called.
class RecordingNotificationsListener final : public QVNotificationsListenerService,
                                             public Recorder {
public:
    using Recorder::Recorder;
    std::shared_ptr<QVSubscriber>
    subscribeForNotificationsWithHandler(NotificationsHandler) override {
        return nullptr;
    }
    std::shared_ptr<QVSubscriber>
    subscribeForFeedNotificationsWithHandler(NotificationsHandler) override {
        return nullptr;
    }
    void unsubscribe(const std::shared_ptr<QVSubscriber>&) override {}
    void startListen() override { record("startListen"); }
    void stopListen() override { record("stopListen"); }
    std::vector<std::shared_ptr<QVSubscriber>> subscribers() const override { return {}; }
    void setSubscribers(std::vector<std::shared_ptr<QVSubscriber>>) override {}
};

// Only the configuration fetch is recorded. The other calls with a completion answer at once with
// an empty result, inside the call, so code under test must cope with the completion running
// before the method returns.
class RecordingSettingsStorage final : public QVSettingsStorageService, public Recorder {
public:
    using Recorder::Recorder;
    // Notes whether a completion was passed but does not call it, so a flow that waits for the
    // configuration stops here.
    void fetchConfigurationWithCompletion(
        QVCompletion<std::shared_ptr<QVConfiguration>> completion) override;
    bool settingWithCodeEnabled(const std::string&) const override { return false; }
    // Reports success with no sections. The completion is called unconditionally and has to be
    // callable.
    void fetchSettingsWithCompletion(QVCompletion<Sections> completion) override {
        completion(Sections{}, std::nullopt);
    }
    void fetchCachedSettingsListWithCompletion(
        QVCompletion<std::optional<Sections>> completion) override {
        // The first value says that nothing is cached, the second that there was no error.
        completion(std::nullopt, std::nullopt);
    }
    // Reports success although the setting object is left as it was; the text variant below does
    // the same.
    void changeBoolSettingWithValueWithCompletion(const std::shared_ptr<QVBoolSetting>&, bool,
                                                  QVCompletion<> completion) override {
        completion(std::nullopt);
    }
    void changeTextSettingWithValueWithCompletion(const std::shared_ptr<QVTextSetting>&,
                                                  const std::string&,
                                                  QVCompletion<> completion) override {
        completion(std::nullopt);
    }
    void resetConfiguration() override {}
};

// A cache that holds nothing. Clearing it is the one call that leaves an entry, which lets a test
// check that the cache is wiped at the right moment.
class RecordingCacheService final : public QVCacheService, public Recorder {
public:
    using Recorder::Recorder;
    Object cachedObjectWithClassUniqueID(const std::string&,
                                         const std::optional<std::string>&) override {
        return nullptr;
    }
    Objects cachedObjectsWithClassUniqueIDs(const std::string&,
                                            const std::vector<std::string>& uniqueIDs) override {
        // Keeps the length of the request, so a caller can still match results to IDs by position:
        // three IDs give three empty entries.
        return Objects(uniqueIDs.size());
    }
    // This and the other methods with a completion block never call it. Code that continues inside
    // the block will not get further with this double.
    void fetchCachedObjectWithClassUniqueIDCompletionBlock(const std::string&,
                                                           const std::optional<std::string>&,
                                                           ObjectCompletion) override {}
    void
    fetchCachedObjectsForObjectsListWithIdentifierWithCompletionBlock(const std::string&,
                                                                      ListCompletion) override {}
    void cacheObjectWithCompletionBlock(Object, ObjectCompletion) override {}
    void
    cacheObjectsForObjectsListWithIdentifierObjectsCompletionBlock(const std::string&, Objects,
                                                                   ObjectsCompletion) override {}
    void addObjectsToObjectsListWithIdentifierObjectsCompletionBlock(const std::string&, Objects,
                                                                     ObjectsCompletion) override {}
    void insertObjectsToObjectsListWithIdentifierObjectsAtIndexesCompletionBlock(
        const std::string&, Objects, std::set<size_t>, ObjectsCompletion) override {}
    void removeObjectFromListWithIdentifierObjectCompletionBlock(const std::string&, Object,
                                                                 ObjectCompletion) override {}
    void removeObjectFromCacheWithCompletionBlock(Object, ObjectCompletion) override {}
    void removeAllCachedObjects() override { record("removeAllCachedObjects"); }
};

// Records reset alone. Fetches, counts and deletions drop their completions, so neither a result
// nor an error is reported.
class RecordingNotificationsStorage final : public QVNotificationsStorageService, public Recorder {
public:
    using Recorder::Recorder;
    void fetchInitialContentChunkWithCompletion(ContentCompletion) override {}
    void fetchCurrentContentChunkWithCompletion(ContentCompletion) override {}
    void fetchNextContentChunkWithCompletion(ContentCompletion) override {}
    // Agrees with the two answers below: no chunk is loaded, no object is found and there is no
    // next chunk to fetch.
    std::optional<ContentObjects> currentContentChunk() const override { return std::nullopt; }
    size_t indexOfContentObject(const std::shared_ptr<QVBaseObject>&) const override {
        return kQVContentObjectNotFound;
    }
    bool canFetchNextContentChunk() const override { return false; }
    void reset() override { record("reset"); }
    void fetchInitialNotificationsWithCompletion(NotificationsCompletion) override {}
    void fetchCurrentNotificationsWithCompletion(NotificationsCompletion) override {}
    void fetchNextNotificationsWithCompletion(NotificationsCompletion) override {}
    void deleteContentWithCompletion(const std::shared_ptr<QVNotification>&,
                                     QVCompletion<std::shared_ptr<QVNotification>>) override {}
    void notificationsCountWithCompletion(QVCompletion<int64_t>) override {}
    void totalNotificationsCountWithCompletion(QVCompletion<int64_t>) override {}
    void markAllNotificationsAsReadCompletion(const Notifications&, QVCompletion<>) override {}
    std::shared_ptr<QVSubscriber>
    subscribeForNotificationsWithHandler(NotificationsHandler) override {
        return nullptr;
    }
    void unsubscribe(const std::shared_ptr<QVSubscriber>&) override {}
};

// The entry for sendDeviceInfo carries the device name, which lets a test check which info was
// sent.
class RecordingDeviceInfoSender final : public QVDeviceInfoSenderService, public Recorder {
public:
    using Recorder::Recorder;
    void sendDeviceInfo(const std::shared_ptr<QVDeviceInfo>& info) override;
    void stopSendingDeviceInfo() override { record("stopSendingDeviceInfo"); }
};

// stopListen leaves no entry, so the log shows that listening began but not that it ended.
class RecordingBookmarkPushActionHandler final : public QVBookmarkPushActionHandlerService,
                                                 public Recorder {
public:
    using Recorder::Recorder;
    void startListenPushActions() override { record("startListenPushActions"); }
    void stopListen() override {}
};

// Starting, handling and dropping pending actions are separate entries, so their order against
// other collaborators can be checked. Stopping is silent here as well.
class RecordingDiscussPushActionHandler final : public QVDiscussPushActionHandlerService,
                                                public Recorder {
public:
    using Recorder::Recorder;
    void startListenPushActions() override { record("startListenPushActions"); }
    void handlePendingActions() override { record("handlePendingActions"); }
    void stopListen() override {}
    void dropPendingActions() override { record("dropPendingActions"); }
};

// Takes the listener's place when the code that forwards application callbacks is under test.
// Entries use shortened names, so a token "tok" is written as "didRegister tok" after the
// recorder's name.
class RecordingStateListener final : public QVApplicationStateListenerService, public Recorder {
public:
    using Recorder::Recorder;
    void configurate() override { record("configurate"); }
    void applicationDidRegisterForRemoteNotificationsWithDeviceToken(
        const std::string& deviceToken) override {
        record("didRegister " + deviceToken);
    }
    void
    applicationDidFailToRegisterForRemoteNotificationsWithError(const QVError& error) override {
        record("didFailToRegister " + std::to_string(error.code));
    }
    void applicationDidReceiveRemoteNotification(const nlohmann::json& userInfo) override {
        record("didReceive " + userInfo.dump());
    }
    // The completion handler is neither called nor mentioned in the entry, unlike in
    // RecordingPushNotificationsService, which notes its presence.
    void applicationHandleActionWithIdentifierForRemoteNotificationCompletionHandler(
        const std::string& identifier, const nlohmann::json& userInfo,
        std::function<void()>) override {
        record("handleAction " + identifier + " " + userInfo.dump());
    }
    void applicationBecomeAuthorized() override { record("becomeAuthorized"); }
    void applicationBecomeUnauthorized() override { record("becomeUnauthorized"); }
    // Opening and closing chats is not recorded, so these two calls cannot be checked through the
    // log.
    void applicationOpenedChatWithUniqueIDModally(const std::string&, bool) override {}
    void applicationClosedActiveChatModal(bool) override {}
};

// Takes a URL when its path starts with the accepted prefix.
class RecordingLinkService final : public QVLinkService, public Recorder {
public:
    using Recorder::Recorder;
    // Registered routes are ignored and their handlers are never run; acceptedPathPrefix alone
    // decides what handleURL returns.
    void registerRegexWithHandler(const std::string&, Handler) override {}
    void unregisterRegex(const std::string&) override {}
    void unregisterAllRegexes() override {}
    // Records the URL whether or not it is taken, so a refused URL shows up in the log too.
    bool handleURL(const std::optional<platform::URL>& url) override;
    void handlePendingURLs() override {}
    std::vector<std::string> supportedDomains() const override { return {}; }
    void setSupportedDomains(std::vector<std::string>) override {}

    // Public so that a test can change which URLs are taken. With the default, the path
    // "/news/n-1" is accepted and "/news" is not, as it lacks the final slash.
    std::string acceptedPathPrefix = "/news/";
};

// User defaults in memory.
class MemoryPersistentStorage final : public QVPersistentStorage {
public:
    // Replaces an earlier value under the same key.
    void setObjectForKey(const nlohmann::json& object, const std::string& key) override {
        values[key] = object;
    }
    std::optional<nlohmann::json> objectForKey(const std::string& key) const override;
    // Asks about the key, not the value, so a stored JSON null counts as present. objectForKey
    // agrees with this.
    bool containsObjectForKey(const std::string& key) const override {
        return values.contains(key);
    }

    // Public so that tests can seed or clear it directly, without going through the storage
    // interface.
    std::map<std::string, nlohmann::json> values;
};

} // namespace qvtest

/*
 * Wires the services around the application's life cycle: links, state tracking, push
 * notifications, live messaging, chat, analytics and logs. applicationSetupService is the hub; it
 * gathers the listeners, the counter, the settings and the chat storage, and authorization and
 * sign-up depend on it. The live listeners are singletons that receive their connection from
 * pubNubService, which in turn takes its configuration from messengerConfigurationStorage and,
 * through it, from the settings storage. Several consumers reach the same listener by different
 * paths, so the scopes given here decide whether they act on one object. analyticsService is a
 * special case, because it builds on the definition that would otherwise inject it into itself.
 */
#include "Classes/BusinessLogic/Services/Assembly/QVServicesAssembly.h"

#include "Classes/BusinessLogic/Services/Alert/QVAlertServiceImplementation.h"
#include "Classes/BusinessLogic/Services/Analytics/QVAnalyticsServiceImplementation.h"
#include "Classes/BusinessLogic/Services/ApplicationSetup/QVApplicationSetupServiceImplementation.h"
#include "Classes/BusinessLogic/Services/ApplicationStateListener/QVApplicationStateListenerServiceImplementation.h"
#include "Classes/BusinessLogic/Services/ApplicationStateStorage/QVApplicationStateStorageServiceImplementation.h"
#include "Classes/BusinessLogic/Services/BookmarkPushActionHandler/QVBookmarkPushActionHandlerServiceImplementation.h"
#include "Classes/BusinessLogic/Services/Chat/QVChatServiceImplementation.h"
#include "Classes/BusinessLogic/Services/ChatEventsSender/QVChatEventsSenderServiceImplementation.h"
#include "Classes/BusinessLogic/Services/ChatListener/QVChatListenerServiceImplementation.h"
#include "Classes/BusinessLogic/Services/ChatMessagesSender/QVChatMessagesSenderServiceImplementation.h"
#include "Classes/BusinessLogic/Services/ChatStorage/QVChatStorageServiceImplementation.h"
#include "Classes/BusinessLogic/Services/CrashlyticsErrorLogs/QVCrashlyticsErrorLogsServiceImplementation.h"
#include "Classes/BusinessLogic/Services/DeviceInfo/QVDeviceInfoServiceImplementation.h"
#include "Classes/BusinessLogic/Services/DeviceInfoSender/QVDeviceInfoSenderServiceImplementation.h"
#include "Classes/BusinessLogic/Services/DiscussPushActionHandler/QVDiscussPushActionHandlerServiceImplementation.h"
#include "Classes/BusinessLogic/Services/LinkService/QVLinkServiceImplementation.h"
#include "Classes/BusinessLogic/Services/Logs/QVLogsServiceImplementation.h"
#include "Classes/BusinessLogic/Services/MessengerConfigurationStorage/QVMessengerConfigurationStorageImplementation.h"
#include "Classes/BusinessLogic/Services/NotificationsCounter/QVNotificationsCounterServiceImplementation.h"
#include "Classes/BusinessLogic/Services/NotificationsListener/QVNotificationsListenerServiceImplementation.h"
#include "Classes/BusinessLogic/Services/PresenceListener/QVPresenceListenerServiceImplementation.h"
#include "Classes/BusinessLogic/Services/PubNub/QVPubNubServiceImplementation.h"
#include "Classes/BusinessLogic/Services/PushActionsHandler/QVPushActionsHandlerServiceImplementation.h"
#include "Classes/BusinessLogic/Services/PushNotifications/QVPushNotificationsServiceImplementation.h"
#include "Classes/BusinessLogic/Services/StatusListener/QVStatusListenerServiceImplementation.h"
#include "Classes/BusinessLogic/Services/SystemInfo/QVSystemInfoServiceImplementation.h"
#include "Classes/Core/Utils/QVBuildSettings/QVBuildSettings.h"

using platform::Scope;

// The application's router, shared by the launch, the URL handler and the route table; it takes
// only the service's web hosts and the application's own scheme.
std::shared_ptr<QVLinkService> QVServicesAssembly::linkServiceSingleton() {
    // Uses the same class as linkService below, and the key keeps the two definitions apart. The
    // setters capture nothing, since the values come from static functions of QVBuildSettings. The
    // inner braces wrap the application's scheme into a list of one element.
    return define<QVLinkServiceImplementation>(
        "linkServiceSingleton", Scope::WeakSingleton,
        {{"supportedDomains", [](auto& s) { s.setSupportedDomains(QVBuildSettings::webHosts()); }},
         {"supportedSchemes",
          [](auto& s) { s.setSupportedSchemes({QVBuildSettings::applicationURLScheme()}); }}});
}

// A router of its own for the links inside one content page, on the service's web hosts.
std::shared_ptr<QVLinkService> QVServicesAssembly::linkService() {
    // No scheme setter is listed, so the application's own scheme is not added here. Code that
    // must open links with that scheme needs linkServiceSingleton instead.
    return define<QVLinkServiceImplementation>(
        "linkService", {{"supportedDomains",
                         [](auto& s) { s.setSupportedDomains(QVBuildSettings::webHosts()); }}});
}

// A wrapper without a scope of its own; the state itself comes from applicationState(). Should two
// users hold different wrappers, they agree only as far as that call gives both the same state
// object.
std::shared_ptr<QVApplicationStateStorageService> QVServicesAssembly::applicationStateStorage() {
    return define<QVApplicationStateStorageServiceImplementation>(
        "applicationStateStorage",
        {{"applicationState", [this](auto& s) { s.setApplicationState(applicationState()); }}});
}

// Watches the state on behalf of the messaging services, so it receives the chat, presence and
// status listeners along with push notifications and the counter. notificationsListener is not
// among them; that one reaches applicationSetupService directly.
std::shared_ptr<QVApplicationStateListenerService> QVServicesAssembly::applicationStateListener() {
    return define<QVApplicationStateListenerServiceImplementation>(
        "applicationStateListener", Scope::Singleton,
        {{"applicationStateStorage",
          [this](auto& s) { s.applicationStateStorage = applicationStateStorage(); }},
         {"persistentStorage", [this](auto& s) { s.persistentStorage = persistentStorage(); }},
         {"notificationsCounter",
          [this](auto& s) { s.notificationsCounter = notificationsCounter(); }},
         {"pushNotificationsService",
          [this](auto& s) { s.pushNotificationsService = pushNotificationsService(); }},
         {"chatListenerService", [this](auto& s) { s.chatListenerService = chatListener(); }},
         {"presenceListenerService",
          [this](auto& s) { s.presenceListenerService = presenceListener(); }},
         {"statusListenerService",
          [this](auto& s) { s.statusListenerService = statusListener(); }}});
}

// Shares the counter and the chat, presence and status listeners with applicationStateListener,
// which is itself one of its dependencies. Both must hold the same objects, and the singleton
// scope on those definitions gives them that. As an example of the depth of one request: this
// service asks for chatListener, which asks for pubNubService, then messengerConfigurationStorage,
// then settingsStorageService, then settingsService. The settings storage is also listed here
// directly, and as a singleton it is the same object on both paths.
std::shared_ptr<QVApplicationSetupService> QVServicesAssembly::applicationSetupService() {
    return define<QVApplicationSetupServiceImplementation>(
        "applicationSetupService", Scope::Singleton,
        {{"applicationStateListener",
          [this](auto& s) { s.applicationStateListener = applicationStateListener(); }},
         {"deviceInfoSender", [this](auto& s) { s.deviceInfoSender = deviceInfoSenderService(); }},
         {"deviceInfoService", [this](auto& s) { s.deviceInfoService = deviceInfoService(); }},
         {"notificationsCounter",
          [this](auto& s) { s.notificationsCounter = notificationsCounter(); }},
         {"chatListener", [this](auto& s) { s.chatListener = chatListener(); }},
         {"presenceListener", [this](auto& s) { s.presenceListener = presenceListener(); }},
         {"statusListenerService", [this](auto& s) { s.statusListenerService = statusListener(); }},
         {"notificationsListenerService",
          [this](auto& s) { s.notificationsListenerService = notificationsListener(); }},
         {"settingsStorageService",
          [this](auto& s) { s.settingsStorageService = settingsStorageService(); }},
         {"cacheService", [this](auto& s) { s.cacheService = cacheService(); }},
         {"searchService", [this](auto& s) { s.searchService = searchService(); }},
         {"chatStorageService", [this](auto& s) { s.chatStorageService = chatStorageService(); }}});
}

// Its inherited analyticsService stays empty: holding itself, it would never be released.
std::shared_ptr<QVAnalyticsService> QVServicesAssembly::analyticsService() {
    // The empty setter is not a leftover. It carries the same name as the setter inherited from
    // baseService and takes its place, so deleting the entry or spelling the name differently
    // would bring the inherited injection back. sessionStorage is still set in the normal way.
    return define<QVAnalyticsServiceImplementation>(
        "analyticsService", Scope::WeakSingleton, parent(&QVServicesAssembly::baseService),
        {{"sessionStorage", [this](auto& s) { s.sessionStorage = sessionStorage(); }},
         {"analyticsService", [](auto&) {}}});
}

// Leaves out the baseService parent and sets sessionStorage itself, as systemInfoService does, so
// changes to the base definition do not reach these two.
std::shared_ptr<QVCrashlyticsErrorLogsService> QVServicesAssembly::crashlyticsErrorLogsService() {
    return define<QVCrashlyticsErrorLogsServiceImplementation>(
        "crashlyticsErrorLogsService",
        {{"sessionStorage", [this](auto& s) { s.sessionStorage = sessionStorage(); }}});
}

// Weakly shared, but its settings come from a singleton, so settings survive when the alert
// service is released and created again. chatStorageService asks for it, and as a singleton can
// keep it alive for as long as it holds the reference.
std::shared_ptr<QVAlertService> QVServicesAssembly::alertService() {
    return define<QVAlertServiceImplementation>("alertService", Scope::WeakSingleton,
                                                {{"settingsStorageService", [this](auto& s) {
                                                      s.settingsStorageService =
                                                          settingsStorageService();
                                                  }}});
}

std::shared_ptr<QVLogsService> QVServicesAssembly::logsService() {
    return define<QVLogsServiceImplementation>("logsService", Scope::WeakSingleton,
                                               parent(&QVServicesAssembly::baseService));
}

std::shared_ptr<QVSystemInfoService> QVServicesAssembly::systemInfoService() {
    return define<QVSystemInfoServiceImplementation>(
        "systemInfoService",
        {{"sessionStorage", [this](auto& s) { s.sessionStorage = sessionStorage(); }}});
}

std::shared_ptr<QVDeviceInfoService> QVServicesAssembly::deviceInfoService() {
    return define<QVDeviceInfoServiceImplementation>("deviceInfoService");
}

// Sends over the parent's setup and is separate from deviceInfoService, which has no parent.
// applicationSetupService receives both, and its field for this one is called deviceInfoSender.
std::shared_ptr<QVDeviceInfoSenderService> QVServicesAssembly::deviceInfoSenderService() {
    return define<QVDeviceInfoSenderServiceImplementation>(
        "deviceInfoSenderService", parent(&QVServicesAssembly::baseService));
}

// A singleton standing between the settings and the connection: it reads from
// settingsStorageService, and pubNubService reads from it. Keeping it longer than the weakly
// shared pubNubService means a newly created connection service finds the same configuration
// storage.
std::shared_ptr<QVMessengerConfigurationStorage>
QVServicesAssembly::messengerConfigurationStorage() {
    return define<QVMessengerConfigurationStorageImplementation>(
        "messengerConfigurationStorage", Scope::Singleton, parent(&QVServicesAssembly::baseService),
        {{"settingsStorageService",
          [this](auto& s) { s.settingsStorageService = settingsStorageService(); }}});
}

// The common connection for the four live listeners, pushNotificationsService and
// authorizationService. The weak scope lets them share one instance while it is held; with an
// instance for each, the listeners would not be observing the connection that authorization works
// with. The listeners and authorization are singletons, so in practice their references determine
// how long it lives.
std::shared_ptr<QVPubNubService> QVServicesAssembly::pubNubService() {
    return define<QVPubNubServiceImplementation>(
        "pubNubService", Scope::WeakSingleton, parent(&QVServicesAssembly::baseService),
        {{"messengerConfigurationStorage",
          [this](auto& s) { s.messengerConfigurationStorage = messengerConfigurationStorage(); }}});
}

// The four listener definitions share this shape: singleton scope, no parent, and pubNubService as
// their source. chatListener differs by also taking sessionStorage. Their setter names elsewhere
// often end in ListenerService, although the assembly methods do not.
std::shared_ptr<QVNotificationsListenerService> QVServicesAssembly::notificationsListener() {
    return define<QVNotificationsListenerServiceImplementation>(
        "notificationsListener", Scope::Singleton,
        {{"pubNubService", [this](auto& s) { s.pubNubService = pubNubService(); }}});
}

// A singleton since four services work with the count: notificationsStorageService,
// applicationStateListener, applicationSetupService and chatStorageService. Separate instances
// would let their counts drift apart. Unlike the listeners it builds on baseService and does not
// take pubNubService.
std::shared_ptr<QVNotificationsCounterService> QVServicesAssembly::notificationsCounter() {
    return define<QVNotificationsCounterServiceImplementation>(
        "notificationsCounter", Scope::Singleton, parent(&QVServicesAssembly::baseService));
}

std::shared_ptr<QVChatListenerService> QVServicesAssembly::chatListener() {
    return define<QVChatListenerServiceImplementation>(
        "chatListener", Scope::Singleton,
        {{"pubNubService", [this](auto& s) { s.pubNubService = pubNubService(); }},
         {"sessionStorage", [this](auto& s) { s.sessionStorage = sessionStorage(); }}});
}

std::shared_ptr<QVPresenceListenerService> QVServicesAssembly::presenceListener() {
    return define<QVPresenceListenerServiceImplementation>(
        "presenceListener", Scope::Singleton,
        {{"pubNubService", [this](auto& s) { s.pubNubService = pubNubService(); }}});
}

std::shared_ptr<QVStatusListenerService> QVServicesAssembly::statusListener() {
    return define<QVStatusListenerServiceImplementation>(
        "statusListener", Scope::Singleton,
        {{"pubNubService", [this](auto& s) { s.pubNubService = pubNubService(); }}});
}

// Loads chat data over the parent's setup, while chatMessagesSender and chatEventsSender cover the
// outgoing side. This one and the message sender need sessionStorage; the event sender gets by
// with what the parent provides.
std::shared_ptr<QVChatService> QVServicesAssembly::chatService() {
    return define<QVChatServiceImplementation>(
        "chatService", parent(&QVServicesAssembly::baseService),
        {{"sessionStorage", [this](auto& s) { s.sessionStorage = sessionStorage(); }}});
}

std::shared_ptr<QVChatMessagesSenderService> QVServicesAssembly::chatMessagesSender() {
    return define<QVChatMessagesSenderServiceImplementation>(
        "chatMessagesSender", parent(&QVServicesAssembly::baseService),
        {{"sessionStorage", [this](auto& s) { s.sessionStorage = sessionStorage(); }}});
}

std::shared_ptr<QVChatEventsSenderService> QVServicesAssembly::chatEventsSender() {
    return define<QVChatEventsSenderServiceImplementation>(
        "chatEventsSender", parent(&QVServicesAssembly::baseService));
}

// Merges loaded, cached and live chat data, which is why it takes chatService, cacheService and
// the chat and presence listeners together. As a singleton it outlasts single chat screens, and
// applicationSetupService holds the same instance. The two listener fields end in ListenerService
// but are filled by chatListener() and presenceListener().
std::shared_ptr<QVChatStorageService> QVServicesAssembly::chatStorageService() {
    return define<QVChatStorageServiceImplementation>(
        "chatStorageService", Scope::Singleton,
        {{"chatService", [this](auto& s) { s.chatService = chatService(); }},
         {"cacheService", [this](auto& s) { s.cacheService = cacheService(); }},
         {"sessionStorage", [this](auto& s) { s.sessionStorage = sessionStorage(); }},
         {"alertService", [this](auto& s) { s.alertService = alertService(); }},
         {"applicationStateStorageService",
          [this](auto& s) { s.applicationStateStorageService = applicationStateStorage(); }},
         {"presenceListenerService",
          [this](auto& s) { s.presenceListenerService = presenceListener(); }},
         {"chatListenerService", [this](auto& s) { s.chatListenerService = chatListener(); }},
         {"notificationsCounter",
          [this](auto& s) { s.notificationsCounter = notificationsCounter(); }}});
}

// The meeting point of push handling: pushNotificationsService and the bookmark and discuss
// handlers all receive it. It must remain a singleton, because with separate instances the two
// handlers would be attached to an object that pushNotificationsService does not use.
std::shared_ptr<QVPushActionsHandlerService> QVServicesAssembly::pushActionsHandler() {
    return define<QVPushActionsHandlerServiceImplementation>("pushActionsHandler",
                                                             Scope::Singleton);
}

// Goes straight to bookmarksService rather than the bookmarks storage, so acting on a push does
// not require the storage or its cache to be created.
std::shared_ptr<QVBookmarkPushActionHandlerService>
QVServicesAssembly::bookmarkPushActionHandler() {
    return define<QVBookmarkPushActionHandlerServiceImplementation>(
        "bookmarkPushActionHandler", Scope::Singleton,
        {{"bookmarksService", [this](auto& s) { s.bookmarksService = bookmarksService(); }},
         {"sessionStorage", [this](auto& s) { s.sessionStorage = sessionStorage(); }},
         {"pushActionsHandler", [this](auto& s) { s.pushActionsHandler = pushActionsHandler(); }}});
}

// The field is named linkService but is deliberately filled from linkServiceSingleton(). Calling
// linkService() instead would compile, yet give a router separate from the one the application
// launches with and without the application's scheme.
std::shared_ptr<QVDiscussPushActionHandlerService> QVServicesAssembly::discussPushActionHandler() {
    return define<QVDiscussPushActionHandlerServiceImplementation>(
        "discussPushActionHandler", Scope::Singleton,
        {{"pushActionsHandler", [this](auto& s) { s.pushActionsHandler = pushActionsHandler(); }},
         {"linkService", [this](auto& s) { s.linkService = linkServiceSingleton(); }},
         {"applicationStateStorage",
          [this](auto& s) { s.applicationStateStorage = applicationStateStorage(); }}});
}

// Weakly shared, so it lasts while something such as the singleton applicationStateListener holds
// it. The state storage tells it about the application's state, and pushActionsHandler links it to
// the handlers above.
std::shared_ptr<QVPushNotificationsService> QVServicesAssembly::pushNotificationsService() {
    return define<QVPushNotificationsServiceImplementation>(
        "pushNotificationsService", Scope::WeakSingleton,
        {{"pubNubService", [this](auto& s) { s.pubNubService = pubNubService(); }},
         {"applicationStateStorage",
          [this](auto& s) { s.applicationStateStorage = applicationStateStorage(); }},
         {"pushActionsHandler", [this](auto& s) { s.pushActionsHandler = pushActionsHandler(); }}});
}

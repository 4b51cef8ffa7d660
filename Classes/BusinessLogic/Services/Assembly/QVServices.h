/*
 * Declares the abstract set of accessors through which module assemblies obtain services without
 * knowing the classes that implement them. Each accessor returns a shared pointer to a service
 * type that is only forward-declared here, which keeps this header free of the service headers.
 * Some of these services depend on each other at run time, chiefly around login and logout, so the
 * notes below name the ties a caller should know.
 */
#pragma once

#include <memory>

// A shared_ptr to an incomplete type can be returned, copied and destroyed, because its deleter is
// fixed when the object is first owned. A file that calls methods on a service must include that
// service's own header.
class QVAccountService;
class QVAddressBookServicesManager;
class QVAlertService;
class QVAnalyticsService;
class QVCatalogueService;
class QVApplicationStateListenerService;
class QVApplicationStateStorageService;
class QVArbitraryRequestService;
class QVAuthorizationService;
class QVBookmarkPushActionHandlerService;
class QVBookmarksService;
class QVBookmarksStorageService;
class QVCacheService;
class QVChatMessagesStorageServiceFactory;
class QVChatService;
class QVChatStorageService;
class QVContentStorageCoordinatorService;
class QVCatalogueService;
class QVCountriesService;
class QVCrashlyticsErrorLogsService;
class QVDeeplinkDataService;
class QVDiscussPushActionHandlerService;
class QVEventService;
class QVFeedContentService;
class QVFeedService;
class QVFeedStorageService;
class QVInvestorTypesService;
class QVFirmService;
class QVGenericStorageService;
class QVJobService;
class QVLinkService;
class QVLogsService;
class QVMessengerConfigurationStorage;
class QVNewsService;
class QVNotificationsListenerService;
class QVNotificationsService;
class QVNotificationsStorageService;
class QVOpinionService;
class QVPhoneNumbersService;
class QVPushNotificationsService;
class QVRankingService;
class QVSearchAndHireService;
class QVSearchDetailsStorageService;
class QVSearchMainStorageService;
class QVSearchService;
class QVServerContactsService;
class QVShareInfoService;
class QVSyndicateService;
class QVSystemInfoService;
class QVTagsService;
class QVUsersService;
class QVDeAuthorizationService;
class QVKeychainService;
class QVPersistentStorage;
class QVResponseValidating;
class QVSessionStorage;
class QVSettingsService;
class QVSettingsStorageService;
class QVSignupService;

// The services the registry publishes to module assemblies, in the order of their numbers; the
// registry is the one active assembly that adopts it.
class QVServices {
public:
    // Virtual, so that an implementation can be destroyed through a pointer to this interface.
    virtual ~QVServices() = default;

    // The accessors are pure virtual, so adding one obliges each concrete implementation to define
    // it. The return type does not tell whether repeated calls give the same object.
    virtual std::shared_ptr<QVAuthorizationService> authorizationService() = 0;
    // Holds, among other things, the member's answer to the push prompt, which the application
    // state listener reads when the application resigns active.
    virtual std::shared_ptr<QVPersistentStorage> persistentStorage() = 0;
    virtual std::shared_ptr<QVSignupService> signupService() = 0;
    virtual std::shared_ptr<QVDeAuthorizationService> deAuthorizationService() = 0;
    virtual std::shared_ptr<QVAccountService> accountService() = 0;
    virtual std::shared_ptr<QVArbitraryRequestService> arbitraryRequestService() = 0;
    virtual std::shared_ptr<QVResponseValidating> responseValidator() = 0;
    // Analytics reads the session from such a storage for each hit, and copes with there being no
    // session or no user in it.
    virtual std::shared_ptr<QVSessionStorage> sessionStorage() = 0;
    virtual std::shared_ptr<QVSettingsService> settingsService() = 0;
    // Login asks this storage to fetch the configuration and does not wait for the answer.
    virtual std::shared_ptr<QVSettingsStorageService> settingsStorageService() = 0;
    virtual std::shared_ptr<QVKeychainService> keychainService() = 0;
    virtual std::shared_ptr<QVPhoneNumbersService> phoneNumbersService() = 0;
    virtual std::shared_ptr<QVCountriesService> countriesService() = 0;
    virtual std::shared_ptr<QVCatalogueService> catalogueService() = 0;
    virtual std::shared_ptr<QVInvestorTypesService> investorTypesService() = 0;
    virtual std::shared_ptr<QVTagsService> tagsService() = 0;

    // Content services and storages, in the order of their numbers.
    virtual std::shared_ptr<QVFeedService> feedService() = 0;
    // Keeps the member's last searches, which logout removes.
    virtual std::shared_ptr<QVSearchService> searchService() = 0;
    virtual std::shared_ptr<QVNewsService> newsService() = 0;
    virtual std::shared_ptr<QVUsersService> usersService() = 0;
    virtual std::shared_ptr<QVEventService> eventService() = 0;
    virtual std::shared_ptr<QVJobService> jobService() = 0;
    virtual std::shared_ptr<QVRankingService> rankingService() = 0;
    virtual std::shared_ptr<QVFirmService> firmService() = 0;
    virtual std::shared_ptr<QVSearchAndHireService> searchAndHireService() = 0;
    virtual std::shared_ptr<QVSyndicateService> syndicateService() = 0;
    virtual std::shared_ptr<QVBookmarksService> bookmarksService() = 0;
    virtual std::shared_ptr<QVBookmarksStorageService> bookmarksStorageService() = 0;
    virtual std::shared_ptr<QVNotificationsService> notificationsService() = 0;
    // The accessor's name is shorter than its type. Login starts this listener and logout stops
    // it, so a module need not do either.
    virtual std::shared_ptr<QVNotificationsListenerService> notificationsListener() = 0;
    // Emptied at logout, after the sign-out has been posted; what a module caches does not outlast
    // the member's session.
    virtual std::shared_ptr<QVCacheService> cacheService() = 0;
    virtual std::shared_ptr<QVDeeplinkDataService> deeplinkDataService() = 0;
    virtual std::shared_ptr<QVFeedContentService> feedContentService() = 0;
    virtual std::shared_ptr<QVShareInfoService> shareInfoService() = 0;
    virtual std::shared_ptr<QVFeedStorageService> feedStorageService() = 0;
    virtual std::shared_ptr<QVNotificationsStorageService> notificationsStorageService() = 0;
    virtual std::shared_ptr<QVGenericStorageService> genericStorageService() = 0;
    virtual std::shared_ptr<QVSearchMainStorageService> searchMainStorageService() = 0;
    virtual std::shared_ptr<QVSearchDetailsStorageService> searchDetailsStorageService() = 0;
    virtual std::shared_ptr<QVContentStorageCoordinatorService>
    contentStorageCoordinatorService() = 0;
    virtual std::shared_ptr<QVOpinionService> opinionService() = 0;

    // Application shell.
    virtual std::shared_ptr<QVLinkService> linkServiceSingleton() = 0;
    // Has the same type as linkServiceSingleton(), so the compiler will not notice if one is used
    // in place of the other.
    virtual std::shared_ptr<QVLinkService> linkService() = 0;
    // Its notification observers hold it only weakly, so some owner must keep it alive for
    // application events to be handled.
    virtual std::shared_ptr<QVApplicationStateListenerService> applicationStateListener() = 0;
    // Holders may have separate storages that share one state object. A change made inside the
    // state is seen by all of them, whereas setApplicationState() replaces the object only in the
    // storage it is called on.
    virtual std::shared_ptr<QVApplicationStateStorageService> applicationStateStorage() = 0;
    virtual std::shared_ptr<QVSystemInfoService> systemInfoService() = 0;
    virtual std::shared_ptr<QVAlertService> alertService() = 0;
    // Typed as the interface, so currentScreenName(), which the implementation adds, cannot be
    // reached from here.
    virtual std::shared_ptr<QVAnalyticsService> analyticsService() = 0;
    virtual std::shared_ptr<QVCrashlyticsErrorLogsService> crashlyticsErrorLogsService() = 0;
    virtual std::shared_ptr<QVLogsService> logsService() = 0;

    // Messaging.
    virtual std::shared_ptr<QVChatService> chatService() = 0;
    // Logout stops its listening and then resets it, so chats read from it belong to the current
    // sign-in only.
    virtual std::shared_ptr<QVChatStorageService> chatStorageService() = 0;
    // The application state listener switches its receiving on and off; a module that does so too
    // would interfere with that.
    virtual std::shared_ptr<QVPushNotificationsService> pushNotificationsService() = 0;
    virtual std::shared_ptr<QVBookmarkPushActionHandlerService> bookmarkPushActionHandler() = 0;
    // Actions still pending here are dropped at logout, before the sign-out is posted.
    virtual std::shared_ptr<QVDiscussPushActionHandlerService> discussPushActionHandler() = 0;
    // Gives out a factory rather than a storage, so the caller obtains message storages from it.
    virtual std::shared_ptr<QVChatMessagesStorageServiceFactory>
    chatMessagesStorageServiceFactory() = 0;
    virtual std::shared_ptr<QVMessengerConfigurationStorage> messengerConfigurationStorage() = 0;

    // Contacts.
    virtual std::shared_ptr<QVServerContactsService> serverContactsService() = 0;
    virtual std::shared_ptr<QVAddressBookServicesManager> addressBookServicesManager() = 0;
};

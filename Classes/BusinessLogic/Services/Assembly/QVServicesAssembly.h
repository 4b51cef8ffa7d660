/*
 * Declares the assembly that wires the services together and offers part of them to the rest of
 * the program through QVServices. Accessors marked override answer that interface; the others are
 * reached through the assembly type itself, mostly by sibling definitions. Each returns a
 * shared_ptr to the type its users see, while the concrete class is named only in the source
 * files. The container learns of the accessors through declare(), so a declaration here goes with
 * a definition in one of the source files and an entry in that method.
 */
#pragma once

#include "Classes/BusinessLogic/Services/Assembly/QVServices.h"
#include "Platform/Container/Assembly.h"
#include "Platform/Container/InitialAssembly.h"

#include <memory>

namespace platform {
// Declared inside its namespace because phoneNumberUtil() returns it. It is the one accessor whose
// result is a platform type and not one of the application's own.
class PhoneNumberUtil;
}

// Forward declarations are enough here, since a shared_ptr to an incomplete type may be declared
// and returned. The source file that defines an accessor has to include the full class. Return
// types that are not in this list, such as QVSessionStorage, come in through QVServices.h.
class QVAddressBookImportService;
class QVAddressBookSerializationService;
class QVAddressBookServicesManager;
class QVApplicationSetupService;
class QVApplicationState;
class QVDeviceInfoSenderService;
class QVDeviceInfoService;
class QVBaseService;
class QVCacheService;
class QVCatalogueService;
class QVChatEventsSenderService;
class QVChatListenerService;
class QVChatMessagesStorageServiceAssembly;
class QVChatMessagesSenderService;
class QVContactsExportService;
class QVCountriesService;
class QVInvestorTypesService;
class QVLocalContactsStorage;
class QVMessengerConfigurationStorage;
class QVNotificationsCounterService;
class QVNotificationsListenerService;
class QVPhoneNumbersService;
class QVPushActionsHandlerService;
class QVPresenceListenerService;
class QVPubNubService;
class QVServerContactsService;
class QVStatusListenerService;
class QVTagsService;
class QVGoogleAuthorizationService;
class QVContentObjectsFactory;
class QVRequestCreator;
class QVRequestErrorsHandler;
class QVVersionChecker;

// How every service of the application is built: its class, how long an instance lives and what
// is set into its properties. One accessor per definition; those that only other definitions use
// are public too, for tests that replace or inspect them.
class QVServicesAssembly final : public platform::Assembly,
                                 public platform::InitialAssembly,
                                 public QVServices {
public:
    // Builds the message storages; absent from a container that does not load it.
    std::shared_ptr<QVChatMessagesStorageServiceAssembly> chatMessagesStorageServiceAssembly;

    // The parent of every service that calls the REST server; never resolved on its own.
    std::shared_ptr<QVBaseService> baseService();
    // Not an override, so holders of a QVServices pointer cannot ask for it; they get services
    // that already have their request creator set.
    std::shared_ptr<QVRequestCreator> requestCreator();
    std::shared_ptr<QVRequestErrorsHandler> requestErrorsHandler();
    // The override is checked by the compiler: if QVServices changes this name or return type, the
    // build stops here instead of leaving two unrelated methods.
    std::shared_ptr<QVResponseValidating> responseValidator() override;
    std::shared_ptr<QVVersionChecker> versionChecker();
    std::shared_ptr<QVDeAuthorizationService> deAuthorizationService() override;
    std::shared_ptr<QVArbitraryRequestService> arbitraryRequestService() override;
    // Returned as the plain storage interface. The operations that change the session are on
    // QVSessionStoragePrivate, which the authorization service reaches by a cast.
    std::shared_ptr<QVSessionStorage> sessionStorage() override;
    std::shared_ptr<QVKeychainService> keychainService() override;
    std::shared_ptr<QVPersistentStorage> persistentStorage() override;
    std::shared_ptr<QVContentObjectsFactory> contentObjectsFactory();
    // The singleton state object is handed out by its concrete class and is not marked as part of
    // QVServices.
    std::shared_ptr<QVApplicationState> applicationState();

    // Account, sign-in, settings and contacts.
    std::shared_ptr<QVAuthorizationService> authorizationService() override;
    // Used by the authorization service for Google sign-in and again at sign-out, where it is
    // required even if the member signed in by e-mail.
    std::shared_ptr<QVGoogleAuthorizationService> googleAuthorizationService();
    std::shared_ptr<QVSignupService> signupService() override;
    std::shared_ptr<QVAccountService> accountService() override;
    std::shared_ptr<QVSettingsService> settingsService() override;
    // Sign-out calls resetConfiguration() on this storage, so a replacement has to support being
    // reset while the application goes on running.
    std::shared_ptr<QVSettingsStorageService> settingsStorageService() override;
    std::shared_ptr<QVServerContactsService> serverContactsService() override;
    std::shared_ptr<QVCatalogueService> catalogueService() override;
    std::shared_ptr<QVTagsService> tagsService() override;
    std::shared_ptr<QVInvestorTypesService> investorTypesService() override;
    std::shared_ptr<QVPhoneNumbersService> phoneNumbersService() override;
    std::shared_ptr<platform::PhoneNumberUtil> phoneNumberUtil();
    std::shared_ptr<QVCountriesService> countriesService() override;
    std::shared_ptr<QVAddressBookServicesManager> addressBookServicesManager() override;
    // This and the three accessors after it are not overrides, unlike addressBookServicesManager()
    // above, which is the address book entry that QVServices offers.
    std::shared_ptr<QVContactsExportService> contactsExportService();
    std::shared_ptr<QVAddressBookImportService> addressBookImportService();
    std::shared_ptr<QVAddressBookSerializationService> addressBookSerializationService();
    std::shared_ptr<QVLocalContactsStorage> localContactsStorage();

    // Content services and storages.
    std::shared_ptr<QVCacheService> cacheService() override;
    std::shared_ptr<QVFeedService> feedService() override;
    std::shared_ptr<QVFeedStorageService> feedStorageService() override;
    std::shared_ptr<QVNotificationsService> notificationsService() override;
    std::shared_ptr<QVNotificationsStorageService> notificationsStorageService() override;
    std::shared_ptr<QVBookmarksService> bookmarksService() override;
    std::shared_ptr<QVBookmarksStorageService> bookmarksStorageService() override;
    std::shared_ptr<QVSearchService> searchService() override;
    std::shared_ptr<QVSearchMainStorageService> searchMainStorageService() override;
    std::shared_ptr<QVSearchDetailsStorageService> searchDetailsStorageService() override;
    std::shared_ptr<QVGenericStorageService> genericStorageService() override;
    std::shared_ptr<QVContentStorageCoordinatorService> contentStorageCoordinatorService() override;
    std::shared_ptr<QVEventService> eventService() override;
    std::shared_ptr<QVFirmService> firmService() override;
    std::shared_ptr<QVJobService> jobService() override;
    std::shared_ptr<QVNewsService> newsService() override;
    std::shared_ptr<QVRankingService> rankingService() override;
    std::shared_ptr<QVSearchAndHireService> searchAndHireService() override;
    std::shared_ptr<QVSyndicateService> syndicateService() override;
    std::shared_ptr<QVUsersService> usersService() override;
    std::shared_ptr<QVFeedContentService> feedContentService() override;
    std::shared_ptr<QVOpinionService> opinionService() override;
    std::shared_ptr<QVShareInfoService> shareInfoService() override;
    std::shared_ptr<QVDeeplinkDataService> deeplinkDataService() override;

    // Application shell.
    std::shared_ptr<QVLinkService> linkServiceSingleton() override;
    // Returns the same type as linkServiceSingleton(), yet the two are separate definitions under
    // separate accessors. A caller has to choose deliberately, because the compiler accepts either
    // one in place of the other.
    std::shared_ptr<QVLinkService> linkService() override;
    std::shared_ptr<QVApplicationStateStorageService> applicationStateStorage() override;
    std::shared_ptr<QVApplicationStateListenerService> applicationStateListener() override;
    // Runs the login and logout actions for the authorization service, which calls it after the
    // session is stored and again once the logout request is answered.
    std::shared_ptr<QVApplicationSetupService> applicationSetupService();
    std::shared_ptr<QVAnalyticsService> analyticsService() override;
    // A separate accessor from logsService(), with its own type. This is the one that fills the
    // logsService property of the request errors handler.
    std::shared_ptr<QVCrashlyticsErrorLogsService> crashlyticsErrorLogsService() override;
    std::shared_ptr<QVAlertService> alertService() override;
    std::shared_ptr<QVLogsService> logsService() override;
    std::shared_ptr<QVSystemInfoService> systemInfoService() override;
    std::shared_ptr<QVDeviceInfoService> deviceInfoService();
    std::shared_ptr<QVDeviceInfoSenderService> deviceInfoSenderService();

    // Messaging.
    std::shared_ptr<QVMessengerConfigurationStorage> messengerConfigurationStorage() override;
    // The authorization service treats this collaborator as optional and skips its reset at
    // sign-out when the pointer is empty.
    std::shared_ptr<QVPubNubService> pubNubService();
    std::shared_ptr<QVNotificationsListenerService> notificationsListener() override;
    std::shared_ptr<QVNotificationsCounterService> notificationsCounter();
    std::shared_ptr<QVChatListenerService> chatListener();
    std::shared_ptr<QVPresenceListenerService> presenceListener();
    std::shared_ptr<QVStatusListenerService> statusListener();
    std::shared_ptr<QVChatService> chatService() override;
    std::shared_ptr<QVChatMessagesSenderService> chatMessagesSender();
    std::shared_ptr<QVChatEventsSenderService> chatEventsSender();
    std::shared_ptr<QVChatStorageService> chatStorageService() override;
    // The general handler is not an override, while the bookmark and discuss handlers that follow
    // are, so those two can be asked for through QVServices.
    std::shared_ptr<QVPushActionsHandlerService> pushActionsHandler();
    std::shared_ptr<QVBookmarkPushActionHandlerService> bookmarkPushActionHandler() override;
    std::shared_ptr<QVDiscussPushActionHandlerService> discussPushActionHandler() override;
    std::shared_ptr<QVPushNotificationsService> pushNotificationsService() override;
    std::shared_ptr<QVChatMessagesStorageServiceFactory>
    chatMessagesStorageServiceFactory() override;

protected:
    // Protected, because the list of accessors is meant for the base assembly to request and not
    // for users of the services. It has to name the accessors of all groups, wherever their bodies
    // are.
    void declare() override;
};

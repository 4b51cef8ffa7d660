#include "Classes/BusinessLogic/Services/Assembly/QVServicesAssembly.h"

#include "Classes/BusinessLogic/Factories/QVContentObjectsFactory.h"
#include "Classes/BusinessLogic/Models/State/QVApplicationState.h"
#include "Classes/BusinessLogic/Requests/QVRequestCreatorImplementation.h"
#include "Classes/BusinessLogic/Requests/Validators/QVResponseValidator.h"
#include "Classes/BusinessLogic/Requests/Validators/QVVersionCheckerImplementation.h"
#include "Classes/BusinessLogic/Services/Account/QVAccountServiceImplementation.h"
#include "Classes/BusinessLogic/Services/AddressBook/QVAddressBookImportService.h"
#include "Classes/BusinessLogic/Services/AddressBook/QVAddressBookSerializationService.h"
#include "Classes/BusinessLogic/Services/AddressBook/QVAddressBookServicesManagerImplementation.h"
#include "Classes/BusinessLogic/Services/Alert/QVAlertServiceImplementation.h"
#include "Classes/BusinessLogic/Services/Analytics/QVAnalyticsServiceImplementation.h"
#include "Classes/BusinessLogic/Services/ApplicationSetup/QVApplicationSetupServiceImplementation.h"
#include "Classes/BusinessLogic/Services/ApplicationStateListener/QVApplicationStateListenerServiceImplementation.h"
#include "Classes/BusinessLogic/Services/ApplicationStateStorage/QVApplicationStateStorageServiceImplementation.h"
#include "Classes/BusinessLogic/Services/ArbitraryRequest/QVArbitraryRequestServiceImplementation.h"
#include "Classes/BusinessLogic/Services/Authorization/QVAuthorizationServiceImplementation.h"
#include "Classes/BusinessLogic/Services/Bookmarks/QVBookmarksServiceImplementation.h"
#include "Classes/BusinessLogic/Services/BookmarksStorage/QVBookmarksStorageServiceImplementation.h"
#include "Classes/BusinessLogic/Services/Cache/QVCacheServiceImplementation.h"
#include "Classes/BusinessLogic/Services/Catalogue/QVCatalogueServiceImplementation.h"
#include "Classes/BusinessLogic/Services/ContactsExport/QVContactsExportServiceImplementation.h"
#include "Classes/BusinessLogic/Services/ContentStorageCoordinator/QVContentStorageCoordinatorServiceImplementation.h"
#include "Classes/BusinessLogic/Services/Countries/QVCountriesServiceImplementation.h"
#include "Classes/BusinessLogic/Services/CrashlyticsErrorLogs/QVCrashlyticsErrorLogsServiceImplementation.h"
#include "Classes/BusinessLogic/Services/DeAuthorization/QVDeAuthorizationServiceImplementation.h"
#include "Classes/BusinessLogic/Services/DeeplinkData/QVDeeplinkDataServiceImplementation.h"
#include "Classes/BusinessLogic/Services/DeviceInfo/QVDeviceInfoServiceImplementation.h"
#include "Classes/BusinessLogic/Services/DeviceInfoSender/QVDeviceInfoSenderServiceImplementation.h"
#include "Classes/BusinessLogic/Services/Event/QVEventServiceImplementation.h"
#include "Classes/BusinessLogic/Services/Feed/QVFeedServiceImplementation.h"
#include "Classes/BusinessLogic/Services/FeedContent/QVFeedContentServiceImplementation.h"
#include "Classes/BusinessLogic/Services/FeedStorage/QVFeedStorageServiceImplementation.h"
#include "Classes/BusinessLogic/Services/Firm/QVFirmServiceImplementation.h"
#include "Classes/BusinessLogic/Services/GenericStorage/QVGenericStorageServiceImplementation.h"
#include "Classes/BusinessLogic/Services/GoogleAuthorization/QVGoogleAuthorizationServiceImplementation.h"
#include "Classes/BusinessLogic/Services/InvestorTypes/QVInvestorTypesServiceImplementation.h"
#include "Classes/BusinessLogic/Services/Job/QVJobServiceImplementation.h"
#include "Classes/BusinessLogic/Services/Keychain/QVKeychainServiceImplementation.h"
#include "Classes/BusinessLogic/Services/LinkService/QVLinkServiceImplementation.h"
#include "Classes/BusinessLogic/Services/LocalContacts/QVLocalContactsStorage.h"
#include "Classes/BusinessLogic/Services/Logs/QVLogsServiceImplementation.h"
#include "Classes/BusinessLogic/Services/MessengerConfigurationStorage/QVMessengerConfigurationStorageImplementation.h"
#include "Classes/BusinessLogic/Services/News/QVNewsServiceImplementation.h"
#include "Classes/BusinessLogic/Services/Notifications/QVNotificationsServiceImplementation.h"
#include "Classes/BusinessLogic/Services/NotificationsCounter/QVNotificationsCounterServiceImplementation.h"
#include "Classes/BusinessLogic/Services/NotificationsListener/QVNotificationsListenerServiceImplementation.h"
#include "Classes/BusinessLogic/Services/NotificationsStorage/QVNotificationsStorageServiceImplementation.h"
#include "Classes/BusinessLogic/Services/Opinion/QVOpinionServiceImplementation.h"
#include "Classes/BusinessLogic/Services/PersistentStorage/QVPersistentStorageImplementation.h"
#include "Classes/BusinessLogic/Services/PhoneNumbers/QVPhoneNumbersServiceImplementation.h"
#include "Classes/BusinessLogic/Services/PubNub/QVPubNubServiceImplementation.h"
#include "Classes/BusinessLogic/Services/Ranking/QVRankingServiceImplementation.h"
#include "Classes/BusinessLogic/Services/RequestErrors/QVRequestErrorsHandlerImplementation.h"
#include "Classes/BusinessLogic/Services/Search/QVSearchServiceImplementation.h"
#include "Classes/BusinessLogic/Services/SearchAndHire/QVSearchAndHireServiceImplementation.h"
#include "Classes/BusinessLogic/Services/SearchDetailsStorage/QVSearchDetailsStorageServiceImplementation.h"
#include "Classes/BusinessLogic/Services/SearchMainStorage/QVSearchMainStorageServiceImplementation.h"
#include "Classes/BusinessLogic/Services/ServerContacts/QVServerContactsServiceImplementation.h"
#include "Classes/BusinessLogic/Services/SessionStorage/QVSessionStorageImplementation.h"
#include "Classes/BusinessLogic/Services/Settings/QVSettingsServiceImplementation.h"
#include "Classes/BusinessLogic/Services/SettingsStorage/QVSettingsStorageServiceImplementation.h"
#include "Classes/BusinessLogic/Services/ShareInfo/QVShareInfoServiceImplementation.h"
#include "Classes/BusinessLogic/Services/Signup/QVSignupServiceImplementation.h"
#include "Classes/BusinessLogic/Services/Syndicate/QVSyndicateServiceImplementation.h"
#include "Classes/BusinessLogic/Services/SystemInfo/QVSystemInfoServiceImplementation.h"
#include "Classes/BusinessLogic/Services/Tags/QVTagsServiceImplementation.h"
#include "Classes/BusinessLogic/Services/Users/QVUsersServiceImplementation.h"
#include "Classes/Core/Utils/QVBuildSettings/QVBuildSettings.h"

using platform::Scope;

void QVServicesAssembly::declare() {
    accessors(&QVServicesAssembly::baseService, &QVServicesAssembly::requestCreator,
              &QVServicesAssembly::requestErrorsHandler, &QVServicesAssembly::responseValidator,
              &QVServicesAssembly::versionChecker, &QVServicesAssembly::deAuthorizationService,
              &QVServicesAssembly::arbitraryRequestService, &QVServicesAssembly::sessionStorage,
              &QVServicesAssembly::keychainService, &QVServicesAssembly::persistentStorage,
              &QVServicesAssembly::contentObjectsFactory, &QVServicesAssembly::applicationState);
    // Account, sign-in, settings and contacts.
    accessors(&QVServicesAssembly::authorizationService,
              &QVServicesAssembly::googleAuthorizationService, &QVServicesAssembly::signupService,
              &QVServicesAssembly::accountService, &QVServicesAssembly::settingsService,
              &QVServicesAssembly::settingsStorageService);
    accessors(&QVServicesAssembly::serverContactsService, &QVServicesAssembly::catalogueService,
              &QVServicesAssembly::tagsService, &QVServicesAssembly::investorTypesService,
              &QVServicesAssembly::phoneNumbersService, &QVServicesAssembly::phoneNumberUtil,
              &QVServicesAssembly::countriesService);
    accessors(&QVServicesAssembly::addressBookServicesManager,
              &QVServicesAssembly::contactsExportService,
              &QVServicesAssembly::addressBookImportService,
              &QVServicesAssembly::addressBookSerializationService,
              &QVServicesAssembly::localContactsStorage);
    // Content services and storages.
    accessors(&QVServicesAssembly::cacheService, &QVServicesAssembly::feedService,
              &QVServicesAssembly::feedStorageService, &QVServicesAssembly::notificationsService,
              &QVServicesAssembly::notificationsStorageService,
              &QVServicesAssembly::bookmarksService, &QVServicesAssembly::bookmarksStorageService,
              &QVServicesAssembly::searchService, &QVServicesAssembly::searchMainStorageService,
              &QVServicesAssembly::searchDetailsStorageService,
              &QVServicesAssembly::genericStorageService,
              &QVServicesAssembly::contentStorageCoordinatorService,
              &QVServicesAssembly::eventService, &QVServicesAssembly::firmService,
              &QVServicesAssembly::jobService, &QVServicesAssembly::newsService,
              &QVServicesAssembly::rankingService, &QVServicesAssembly::searchAndHireService,
              &QVServicesAssembly::syndicateService, &QVServicesAssembly::usersService,
              &QVServicesAssembly::feedContentService, &QVServicesAssembly::opinionService,
              &QVServicesAssembly::shareInfoService, &QVServicesAssembly::deeplinkDataService);
    // Application shell.
    accessors(&QVServicesAssembly::linkServiceSingleton, &QVServicesAssembly::linkService,
              &QVServicesAssembly::applicationStateStorage,
              &QVServicesAssembly::applicationStateListener,
              &QVServicesAssembly::applicationSetupService, &QVServicesAssembly::analyticsService,
              &QVServicesAssembly::crashlyticsErrorLogsService, &QVServicesAssembly::alertService,
              &QVServicesAssembly::logsService, &QVServicesAssembly::systemInfoService,
              &QVServicesAssembly::deviceInfoService, &QVServicesAssembly::deviceInfoSenderService);
    // Messaging, as far as the notifications need it.
    accessors(&QVServicesAssembly::messengerConfigurationStorage,
              &QVServicesAssembly::pubNubService, &QVServicesAssembly::notificationsListener,
              &QVServicesAssembly::notificationsCounter);
}

std::shared_ptr<QVBaseService> QVServicesAssembly::baseService() {
    return define<QVBaseService>(
        "baseService",
        {{"requestCreator", [this](auto& s) { s.requestCreator = requestCreator(); }},
         {"analyticsService", [this](auto& s) { s.analyticsService = analyticsService(); }}});
}

std::shared_ptr<QVRequestCreator> QVServicesAssembly::requestCreator() {
    return define<QVRequestCreatorImplementation>(
        "requestCreator", Scope::Singleton,
        {{"requestErrorsHandler",
          [this](auto& s) { s.requestErrorsHandler = requestErrorsHandler(); }},
         {"responseValidator", [this](auto& s) { s.responseValidator = responseValidator(); }},
         {"sessionStorage", [this](auto& s) { s.sessionStorage = sessionStorage(); }}});
}

std::shared_ptr<QVRequestErrorsHandler> QVServicesAssembly::requestErrorsHandler() {
    return define<QVRequestErrorsHandlerImplementation>(
        "requestErrorsHandler", Scope::Singleton,
        {{"logsService", [this](auto& s) { s.logsService = crashlyticsErrorLogsService(); }}});
}

std::shared_ptr<QVResponseValidating> QVServicesAssembly::responseValidator() {
    return define<QVResponseValidator>(
        "responseValidator",
        {{"versionChecker", [this](auto& s) { s.versionChecker = versionChecker(); }}});
}

std::shared_ptr<QVVersionChecker> QVServicesAssembly::versionChecker() {
    return define<QVVersionCheckerImplementation>("versionChecker");
}

std::shared_ptr<QVDeAuthorizationService> QVServicesAssembly::deAuthorizationService() {
    return define<QVDeAuthorizationServiceImplementation>(
        "deAuthorizationService", {{"requestErrorsHandler", [this](auto& s) {
                                        s.requestErrorsHandler = requestErrorsHandler();
                                    }}});
}

std::shared_ptr<QVArbitraryRequestService> QVServicesAssembly::arbitraryRequestService() {
    return define<QVArbitraryRequestServiceImplementation>(
        "arbitraryRequestService", parent(&QVServicesAssembly::baseService));
}

std::shared_ptr<QVSessionStorage> QVServicesAssembly::sessionStorage() {
    return define<QVSessionStorageImplementation>(
        "sessionStorage", Scope::Singleton,
        {{"keychainService", [this](auto& s) { s.keychainService = keychainService(); }}});
}

std::shared_ptr<QVKeychainService> QVServicesAssembly::keychainService() {
    return define<QVKeychainServiceImplementation>("keychainService");
}

std::shared_ptr<QVPersistentStorage> QVServicesAssembly::persistentStorage() {
    return define<QVPersistentStorageImplementation>("persistentStorage");
}

std::shared_ptr<QVContentObjectsFactory> QVServicesAssembly::contentObjectsFactory() {
    return define<QVContentObjectsFactory>("contentObjectsFactory");
}

std::shared_ptr<QVApplicationState> QVServicesAssembly::applicationState() {
    return define<QVApplicationState>("applicationState", Scope::Singleton);
}

// Account, sign-in, settings and contacts.

std::shared_ptr<QVAuthorizationService> QVServicesAssembly::authorizationService() {
    return define<QVAuthorizationServiceImplementation>(
        "authorizationService", Scope::Singleton, parent(&QVServicesAssembly::baseService),
        {{"googleAuthorizationService",
          [this](auto& s) { s.googleAuthorizationService = googleAuthorizationService(); }},
         {"pubNubService", [this](auto& s) { s.pubNubService = pubNubService(); }},
         {"sessionStorage", [this](auto& s) { s.sessionStorage = sessionStorage(); }},
         {"settingsStorageService",
          [this](auto& s) { s.settingsStorageService = settingsStorageService(); }},
         {"applicationSetupService",
          [this](auto& s) { s.applicationSetupService = applicationSetupService(); }}});
}

std::shared_ptr<QVGoogleAuthorizationService> QVServicesAssembly::googleAuthorizationService() {
    return define<QVGoogleAuthorizationServiceImplementation>("googleAuthorizationService");
}

std::shared_ptr<QVSignupService> QVServicesAssembly::signupService() {
    return define<QVSignupServiceImplementation>(
        "signupService", Scope::Singleton, parent(&QVServicesAssembly::baseService),
        {{"sessionStorage", [this](auto& s) { s.sessionStorage = sessionStorage(); }},
         {"applicationSetupService",
          [this](auto& s) { s.applicationSetupService = applicationSetupService(); }}});
}

std::shared_ptr<QVAccountService> QVServicesAssembly::accountService() {
    return define<QVAccountServiceImplementation>(
        "accountService", parent(&QVServicesAssembly::baseService),
        {{"sessionStorage", [this](auto& s) { s.sessionStorage = sessionStorage(); }}});
}

std::shared_ptr<QVSettingsService> QVServicesAssembly::settingsService() {
    return define<QVSettingsServiceImplementation>("settingsService",
                                                   parent(&QVServicesAssembly::baseService));
}

std::shared_ptr<QVSettingsStorageService> QVServicesAssembly::settingsStorageService() {
    return define<QVSettingsStorageServiceImplementation>(
        "settingsStorageService", Scope::Singleton,
        {{"settingsService", [this](auto& s) { s.settingsService = settingsService(); }},
         {"cacheService", [this](auto& s) { s.cacheService = cacheService(); }}});
}

std::shared_ptr<QVServerContactsService> QVServicesAssembly::serverContactsService() {
    return define<QVServerContactsServiceImplementation>("serverContactsService",
                                                         parent(&QVServicesAssembly::baseService));
}

std::shared_ptr<QVCatalogueService> QVServicesAssembly::catalogueService() {
    return define<QVCatalogueServiceImplementation>("catalogueService",
                                                    parent(&QVServicesAssembly::baseService));
}

std::shared_ptr<QVTagsService> QVServicesAssembly::tagsService() {
    return define<QVTagsServiceImplementation>("tagsService",
                                               parent(&QVServicesAssembly::baseService));
}

std::shared_ptr<QVInvestorTypesService> QVServicesAssembly::investorTypesService() {
    return define<QVInvestorTypesServiceImplementation>("investorTypesService",
                                                        parent(&QVServicesAssembly::baseService));
}

std::shared_ptr<QVPhoneNumbersService> QVServicesAssembly::phoneNumbersService() {
    return define<QVPhoneNumbersServiceImplementation>(
        "phoneNumbersService", parent(&QVServicesAssembly::baseService),
        {{"phoneNumberUtil", [this](auto& s) { s.phoneNumberUtil = phoneNumberUtil(); }},
         {"sessionStorage", [this](auto& s) { s.sessionStorage = sessionStorage(); }}});
}

std::shared_ptr<platform::PhoneNumberUtil> QVServicesAssembly::phoneNumberUtil() {
    return define<platform::PhoneNumberUtil>("phoneNumberUtil");
}

std::shared_ptr<QVCountriesService> QVServicesAssembly::countriesService() {
    return define<QVCountriesServiceImplementation>("countriesService");
}

std::shared_ptr<QVAddressBookServicesManager> QVServicesAssembly::addressBookServicesManager() {
    return define<QVAddressBookServicesManagerImplementation>(
        "addressBookServicesManager",
        {{"contactsExportService",
          [this](auto& s) { s.contactsExportService = contactsExportService(); }},
         {"importService", [this](auto& s) { s.importService = addressBookImportService(); }},
         {"localContactsStorage",
          [this](auto& s) { s.localContactsStorage = localContactsStorage(); }},
         {"addressBookSerializationService",
          [this](auto& s) {
              s.addressBookSerializationService = addressBookSerializationService();
          }},
         {"sessionStorage", [this](auto& s) { s.sessionStorage = sessionStorage(); }}});
}

std::shared_ptr<QVContactsExportService> QVServicesAssembly::contactsExportService() {
    return define<QVContactsExportServiceImplementation>("contactsExportService",
                                                         parent(&QVServicesAssembly::baseService));
}

std::shared_ptr<QVAddressBookImportService> QVServicesAssembly::addressBookImportService() {
    return define<QVAddressBookImportService>("addressBookImportService");
}

std::shared_ptr<QVAddressBookSerializationService>
QVServicesAssembly::addressBookSerializationService() {
    return define<QVAddressBookSerializationService>("addressBookSerializationService");
}

std::shared_ptr<QVLocalContactsStorage> QVServicesAssembly::localContactsStorage() {
    return define<QVLocalContactsStorage>("localContactsStorage");
}

// Content services and storages.

std::shared_ptr<QVCacheService> QVServicesAssembly::cacheService() {
    return define<QVCacheServiceImplementation>("cacheService");
}

std::shared_ptr<QVFeedService> QVServicesAssembly::feedService() {
    return define<QVFeedServiceImplementation>("feedService", Scope::WeakSingleton,
                                               parent(&QVServicesAssembly::baseService));
}

std::shared_ptr<QVFeedStorageService> QVServicesAssembly::feedStorageService() {
    return define<QVFeedStorageServiceImplementation>(
        "feedStorageService", Scope::WeakSingleton,
        {{"feedService", [this](auto& s) { s.feedService = feedService(); }},
         {"cacheService", [this](auto& s) { s.cacheService = cacheService(); }}});
}

std::shared_ptr<QVNotificationsService> QVServicesAssembly::notificationsService() {
    return define<QVNotificationsServiceImplementation>(
        "notificationsService", Scope::WeakSingleton, parent(&QVServicesAssembly::baseService));
}

std::shared_ptr<QVNotificationsStorageService> QVServicesAssembly::notificationsStorageService() {
    return define<QVNotificationsStorageServiceImplementation>(
        "notificationsStorageService", Scope::WeakSingleton,
        {{"notificationsService",
          [this](auto& s) { s.notificationsService = notificationsService(); }},
         {"notificationsListenerService",
          [this](auto& s) { s.setNotificationsListenerService(notificationsListener()); }},
         {"cacheService", [this](auto& s) { s.cacheService = cacheService(); }},
         {"notificationsCounter",
          [this](auto& s) { s.notificationsCounter = notificationsCounter(); }}});
}

std::shared_ptr<QVBookmarksService> QVServicesAssembly::bookmarksService() {
    return define<QVBookmarksServiceImplementation>("bookmarksService",
                                                    parent(&QVServicesAssembly::baseService));
}

std::shared_ptr<QVBookmarksStorageService> QVServicesAssembly::bookmarksStorageService() {
    return define<QVBookmarksStorageServiceImplementation>(
        "bookmarksStorageService", Scope::WeakSingleton,
        {{"bookmarksService", [this](auto& s) { s.bookmarksService = bookmarksService(); }},
         {"cacheService", [this](auto& s) { s.cacheService = cacheService(); }},
         {"contentObjectsFactory",
          [this](auto& s) { s.contentObjectsFactory = contentObjectsFactory(); }}});
}

std::shared_ptr<QVSearchService> QVServicesAssembly::searchService() {
    return define<QVSearchServiceImplementation>(
        "searchService", parent(&QVServicesAssembly::baseService),
        {{"persistentStorage", [this](auto& s) { s.persistentStorage = persistentStorage(); }}});
}

std::shared_ptr<QVSearchMainStorageService> QVServicesAssembly::searchMainStorageService() {
    return define<QVSearchMainStorageServiceImplementation>(
        "searchMainStorageService", Scope::WeakSingleton,
        {{"searchService", [this](auto& s) { s.searchService = searchService(); }}});
}

std::shared_ptr<QVSearchDetailsStorageService> QVServicesAssembly::searchDetailsStorageService() {
    return define<QVSearchDetailsStorageServiceImplementation>(
        "searchDetailsStorageService", Scope::WeakSingleton,
        {{"searchService", [this](auto& s) { s.searchService = searchService(); }}});
}

std::shared_ptr<QVGenericStorageService> QVServicesAssembly::genericStorageService() {
    return define<QVGenericStorageServiceImplementation>("genericStorageService",
                                                         Scope::WeakSingleton);
}

std::shared_ptr<QVContentStorageCoordinatorService>
QVServicesAssembly::contentStorageCoordinatorService() {
    return define<QVContentStorageCoordinatorServiceImplementation>(
        "contentStorageCoordinatorService", Scope::WeakSingleton,
        {{"feedStorageService", [this](auto& s) { s.feedStorageService = feedStorageService(); }},
         {"notificationsStorageService",
          [this](auto& s) { s.notificationsStorageService = notificationsStorageService(); }},
         {"bookmarksStorageService",
          [this](auto& s) { s.bookmarksStorageService = bookmarksStorageService(); }},
         {"genericStorageService",
          [this](auto& s) { s.genericStorageService = genericStorageService(); }},
         {"searchMainStorageService",
          [this](auto& s) { s.searchMainStorageService = searchMainStorageService(); }},
         {"searchDetailsStorageService",
          [this](auto& s) { s.searchDetailsStorageService = searchDetailsStorageService(); }}});
}

std::shared_ptr<QVEventService> QVServicesAssembly::eventService() {
    return define<QVEventServiceImplementation>("eventService",
                                                parent(&QVServicesAssembly::baseService));
}

std::shared_ptr<QVFirmService> QVServicesAssembly::firmService() {
    return define<QVFirmServiceImplementation>("firmService",
                                               parent(&QVServicesAssembly::baseService));
}

std::shared_ptr<QVJobService> QVServicesAssembly::jobService() {
    return define<QVJobServiceImplementation>("jobService",
                                              parent(&QVServicesAssembly::baseService));
}

std::shared_ptr<QVNewsService> QVServicesAssembly::newsService() {
    return define<QVNewsServiceImplementation>("newsService",
                                               parent(&QVServicesAssembly::baseService));
}

std::shared_ptr<QVRankingService> QVServicesAssembly::rankingService() {
    return define<QVRankingServiceImplementation>("rankingService",
                                                  parent(&QVServicesAssembly::baseService));
}

std::shared_ptr<QVSearchAndHireService> QVServicesAssembly::searchAndHireService() {
    return define<QVSearchAndHireServiceImplementation>("searchAndHireService",
                                                        parent(&QVServicesAssembly::baseService));
}

std::shared_ptr<QVSyndicateService> QVServicesAssembly::syndicateService() {
    return define<QVSyndicateServiceImplementation>("syndicateService",
                                                    parent(&QVServicesAssembly::baseService));
}

std::shared_ptr<QVUsersService> QVServicesAssembly::usersService() {
    return define<QVUsersServiceImplementation>("usersService",
                                                parent(&QVServicesAssembly::baseService));
}

std::shared_ptr<QVFeedContentService> QVServicesAssembly::feedContentService() {
    return define<QVFeedContentServiceImplementation>(
        "feedContentService",
        {{"newsService", [this](auto& s) { s.newsService = newsService(); }},
         {"eventService", [this](auto& s) { s.eventService = eventService(); }},
         {"jobService", [this](auto& s) { s.jobService = jobService(); }},
         {"searchAndHireService",
          [this](auto& s) { s.searchAndHireService = searchAndHireService(); }},
         {"usersService", [this](auto& s) { s.usersService = usersService(); }},
         {"syndicateService", [this](auto& s) { s.syndicateService = syndicateService(); }},
         {"firmService", [this](auto& s) { s.firmService = firmService(); }},
         {"rankingService", [this](auto& s) { s.rankingService = rankingService(); }}});
}

std::shared_ptr<QVOpinionService> QVServicesAssembly::opinionService() {
    return define<QVOpinionServiceImplementation>(
        "opinionService", Scope::Singleton, parent(&QVServicesAssembly::baseService),
        {{"cacheService", [this](auto& s) { s.cacheService = cacheService(); }},
         {"feedStorageService", [this](auto& s) { s.feedStorageService = feedStorageService(); }}});
}

std::shared_ptr<QVShareInfoService> QVServicesAssembly::shareInfoService() {
    return define<QVShareInfoServiceImplementation>("shareInfoService",
                                                    parent(&QVServicesAssembly::baseService));
}

std::shared_ptr<QVDeeplinkDataService> QVServicesAssembly::deeplinkDataService() {
    return define<QVDeeplinkDataServiceImplementation>(
        "deeplinkDataService", parent(&QVServicesAssembly::baseService),
        {{"contentObjectsFactory",
          [this](auto& s) { s.contentObjectsFactory = contentObjectsFactory(); }}});
}

// Application shell.

// The application's router, shared by the launch, the URL handler and the route table; it takes
// only the service's web hosts and the application's own scheme.
std::shared_ptr<QVLinkService> QVServicesAssembly::linkServiceSingleton() {
    return define<QVLinkServiceImplementation>(
        "linkServiceSingleton", Scope::WeakSingleton,
        {{"supportedDomains", [](auto& s) { s.setSupportedDomains(QVBuildSettings::webHosts()); }},
         {"supportedSchemes",
          [](auto& s) { s.setSupportedSchemes({QVBuildSettings::applicationURLScheme()}); }}});
}

// A router of its own for the links inside one content page, on the service's web hosts.
std::shared_ptr<QVLinkService> QVServicesAssembly::linkService() {
    return define<QVLinkServiceImplementation>(
        "linkService", {{"supportedDomains",
                         [](auto& s) { s.setSupportedDomains(QVBuildSettings::webHosts()); }}});
}

std::shared_ptr<QVApplicationStateStorageService> QVServicesAssembly::applicationStateStorage() {
    return define<QVApplicationStateStorageServiceImplementation>(
        "applicationStateStorage",
        {{"applicationState", [this](auto& s) { s.setApplicationState(applicationState()); }}});
}

std::shared_ptr<QVApplicationStateListenerService> QVServicesAssembly::applicationStateListener() {
    return define<QVApplicationStateListenerServiceImplementation>(
        "applicationStateListener", Scope::Singleton,
        {{"applicationStateStorage",
          [this](auto& s) { s.applicationStateStorage = applicationStateStorage(); }},
         {"persistentStorage", [this](auto& s) { s.persistentStorage = persistentStorage(); }}});
}

std::shared_ptr<QVApplicationSetupService> QVServicesAssembly::applicationSetupService() {
    return define<QVApplicationSetupServiceImplementation>(
        "applicationSetupService", Scope::Singleton,
        {{"applicationStateListener",
          [this](auto& s) { s.applicationStateListener = applicationStateListener(); }},
         {"deviceInfoSender", [this](auto& s) { s.deviceInfoSender = deviceInfoSenderService(); }},
         {"deviceInfoService", [this](auto& s) { s.deviceInfoService = deviceInfoService(); }},
         {"notificationsCounter",
          [this](auto& s) { s.notificationsCounter = notificationsCounter(); }},
         {"notificationsListenerService",
          [this](auto& s) { s.notificationsListenerService = notificationsListener(); }},
         {"settingsStorageService",
          [this](auto& s) { s.settingsStorageService = settingsStorageService(); }},
         {"cacheService", [this](auto& s) { s.cacheService = cacheService(); }}});
}

// Its inherited analyticsService stays empty: holding itself, it would never be released.
std::shared_ptr<QVAnalyticsService> QVServicesAssembly::analyticsService() {
    return define<QVAnalyticsServiceImplementation>(
        "analyticsService", Scope::WeakSingleton, parent(&QVServicesAssembly::baseService),
        {{"sessionStorage", [this](auto& s) { s.sessionStorage = sessionStorage(); }},
         {"analyticsService", [](auto&) {}}});
}

std::shared_ptr<QVCrashlyticsErrorLogsService> QVServicesAssembly::crashlyticsErrorLogsService() {
    return define<QVCrashlyticsErrorLogsServiceImplementation>(
        "crashlyticsErrorLogsService",
        {{"sessionStorage", [this](auto& s) { s.sessionStorage = sessionStorage(); }}});
}

std::shared_ptr<QVAlertService> QVServicesAssembly::alertService() {
    return define<QVAlertServiceImplementation>("alertService", Scope::WeakSingleton);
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

std::shared_ptr<QVDeviceInfoSenderService> QVServicesAssembly::deviceInfoSenderService() {
    return define<QVDeviceInfoSenderServiceImplementation>(
        "deviceInfoSenderService", parent(&QVServicesAssembly::baseService));
}

std::shared_ptr<QVMessengerConfigurationStorage>
QVServicesAssembly::messengerConfigurationStorage() {
    return define<QVMessengerConfigurationStorageImplementation>(
        "messengerConfigurationStorage", Scope::Singleton, parent(&QVServicesAssembly::baseService),
        {{"settingsStorageService",
          [this](auto& s) { s.settingsStorageService = settingsStorageService(); }}});
}

std::shared_ptr<QVPubNubService> QVServicesAssembly::pubNubService() {
    return define<QVPubNubServiceImplementation>(
        "pubNubService", Scope::WeakSingleton, parent(&QVServicesAssembly::baseService),
        {{"messengerConfigurationStorage",
          [this](auto& s) { s.messengerConfigurationStorage = messengerConfigurationStorage(); }}});
}

std::shared_ptr<QVNotificationsListenerService> QVServicesAssembly::notificationsListener() {
    return define<QVNotificationsListenerServiceImplementation>(
        "notificationsListener", Scope::Singleton,
        {{"pubNubService", [this](auto& s) { s.pubNubService = pubNubService(); }}});
}

std::shared_ptr<QVNotificationsCounterService> QVServicesAssembly::notificationsCounter() {
    return define<QVNotificationsCounterServiceImplementation>(
        "notificationsCounter", Scope::Singleton, parent(&QVServicesAssembly::baseService));
}

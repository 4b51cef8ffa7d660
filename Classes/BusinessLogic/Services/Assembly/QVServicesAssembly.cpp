/*
 * Builds the core services and registers the accessors of the whole assembly. An accessor here
 * hands define() a concrete class, a key equal to its own name, sometimes a scope, and a list of
 * property names paired with setters. The setters capture this and call other accessors, so the
 * dependency graph can be read from the calls: requestCreator() leads to sessionStorage(), which
 * leads to keychainService(). declare() names the accessors by member pointer, including those
 * whose bodies are in the group files.
 */
#include "Classes/BusinessLogic/Services/Assembly/QVServicesAssembly.h"

#include "Classes/BusinessLogic/Factories/QVContentObjectsFactory.h"
#include "Classes/BusinessLogic/Models/State/QVApplicationState.h"
#include "Classes/BusinessLogic/Requests/QVRequestCreatorImplementation.h"
#include "Classes/BusinessLogic/Requests/Validators/QVResponseValidator.h"
#include "Classes/BusinessLogic/Requests/Validators/QVVersionCheckerImplementation.h"
#include "Classes/BusinessLogic/Services/ArbitraryRequest/QVArbitraryRequestServiceImplementation.h"
#include "Classes/BusinessLogic/Services/ChatMessagesStorage/QVChatMessagesStorageServiceAssembly.h"
#include "Classes/BusinessLogic/Services/DeAuthorization/QVDeAuthorizationServiceImplementation.h"
#include "Classes/BusinessLogic/Services/Keychain/QVKeychainServiceImplementation.h"
#include "Classes/BusinessLogic/Services/PersistentStorage/QVPersistentStorageImplementation.h"
#include "Classes/BusinessLogic/Services/RequestErrors/QVRequestErrorsHandlerImplementation.h"
#include "Classes/BusinessLogic/Services/SessionStorage/QVSessionStorageImplementation.h"

using platform::Scope;

// The core definitions; each group of services has its file (QVServicesAssembly+Account.cpp,
// +Content, +Shell), which compiles apart from the others.

void QVServicesAssembly::declare() {
    // The one collaborator that is a field and not an accessor. It is registered as optional, so
    // the pointer can be empty and a definition that builds from it has to allow for that.
    optionalCollaborator(chatMessagesStorageServiceAssembly);
    // These twelve are the accessors defined in this file. They are passed as member pointers, not
    // called, so listing them builds no service. Every accessor the header declares stands once in
    // the lists of this method; the compiler does not notice one that is left out, so a new
    // accessor has to be added here by hand as well.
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
    // The header marks only addressBookServicesManager as an override among these five. The other
    // four are listed all the same, since being registered does not depend on being offered
    // through QVServices.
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
    // Messaging.
    accessors(&QVServicesAssembly::messengerConfigurationStorage,
              &QVServicesAssembly::pubNubService, &QVServicesAssembly::notificationsListener,
              &QVServicesAssembly::notificationsCounter, &QVServicesAssembly::chatListener,
              &QVServicesAssembly::presenceListener, &QVServicesAssembly::statusListener,
              &QVServicesAssembly::chatService, &QVServicesAssembly::chatMessagesSender,
              &QVServicesAssembly::chatEventsSender, &QVServicesAssembly::chatStorageService,
              &QVServicesAssembly::pushActionsHandler,
              &QVServicesAssembly::bookmarkPushActionHandler,
              &QVServicesAssembly::discussPushActionHandler,
              &QVServicesAssembly::pushNotificationsService,
              &QVServicesAssembly::chatMessagesStorageServiceFactory);
}

// Holds the two collaborators that child definitions share. A child names this accessor through
// parent(), as arbitraryRequestService() does, and need not repeat the setters for requestCreator
// and analyticsService.
std::shared_ptr<QVBaseService> QVServicesAssembly::baseService() {
    return define<QVBaseService>(
        "baseService",
        {{"requestCreator", [this](auto& s) { s.requestCreator = requestCreator(); }},
         {"analyticsService", [this](auto& s) { s.analyticsService = analyticsService(); }}});
}

// The scope is given explicitly because the creator has state: sign-out calls reset() on it, and
// with one shared instance that reset is seen by whoever holds it. The concrete class has to stay
// convertible to QVRequestCreator, the type callers receive.
std::shared_ptr<QVRequestCreator> QVServicesAssembly::requestCreator() {
    return define<QVRequestCreatorImplementation>(
        "requestCreator", Scope::Singleton,
        {{"requestErrorsHandler",
          [this](auto& s) { s.requestErrorsHandler = requestErrorsHandler(); }},
         {"responseValidator", [this](auto& s) { s.responseValidator = responseValidator(); }},
         {"sessionStorage", [this](auto& s) { s.sessionStorage = sessionStorage(); }}});
}

// The property is called logsService but is filled from crashlyticsErrorLogsService(), not from
// the accessor logsService(). Matching the names up would send request errors to a different
// service.
std::shared_ptr<QVRequestErrorsHandler> QVServicesAssembly::requestErrorsHandler() {
    return define<QVRequestErrorsHandlerImplementation>(
        "requestErrorsHandler", Scope::Singleton,
        {{"logsService", [this](auto& s) { s.logsService = crashlyticsErrorLogsService(); }}});
}

// Unlike the two definitions above, this one passes no scope, so it lives by the default of
// define(). Its version checker comes from the accessor below, which has nothing to inject.
std::shared_ptr<QVResponseValidating> QVServicesAssembly::responseValidator() {
    return define<QVResponseValidator>(
        "responseValidator",
        {{"versionChecker", [this](auto& s) { s.versionChecker = versionChecker(); }}});
}

std::shared_ptr<QVVersionChecker> QVServicesAssembly::versionChecker() {
    return define<QVVersionCheckerImplementation>("versionChecker");
}

// Takes the same singleton handler that requestCreator() receives, so both report to one object.
// This service does not name baseService() as its parent and so gets no request creator from
// there.
std::shared_ptr<QVDeAuthorizationService> QVServicesAssembly::deAuthorizationService() {
    return define<QVDeAuthorizationServiceImplementation>(
        "deAuthorizationService", {{"requestErrorsHandler", [this](auto& s) {
                                        s.requestErrorsHandler = requestErrorsHandler();
                                    }}});
}

// Has no setters of its own. The parent is given as a member pointer, not as the result of a call,
// and the properties set are those listed in baseService().
std::shared_ptr<QVArbitraryRequestService> QVServicesAssembly::arbitraryRequestService() {
    return define<QVArbitraryRequestServiceImplementation>(
        "arbitraryRequestService", parent(&QVServicesAssembly::baseService));
}

// A singleton, so that the session written at sign-in is the one requestCreator() reads. A class
// put here in its place must also implement QVSessionStoragePrivate if the authorization service
// is to use it: that service casts its storage to that interface and throws when the cast fails.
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

// Defined and returned as the same concrete class, with no interface between, so a replacement has
// to derive from QVContentObjectsFactory itself.
std::shared_ptr<QVContentObjectsFactory> QVServicesAssembly::contentObjectsFactory() {
    return define<QVContentObjectsFactory>("contentObjectsFactory");
}

// Shared through the singleton scope, since separate copies of the state could drift apart. It has
// no collaborators, so building it starts no other definition.
std::shared_ptr<QVApplicationState> QVServicesAssembly::applicationState() {
    return define<QVApplicationState>("applicationState", Scope::Singleton);
}

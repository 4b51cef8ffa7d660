#include "Classes/BusinessLogic/Services/Assembly/QVServicesAssembly.h"

#include "Classes/BusinessLogic/Factories/QVContentObjectsFactory.h"
#include "Classes/BusinessLogic/Models/State/QVApplicationState.h"
#include "Classes/BusinessLogic/Requests/QVRequestCreatorImplementation.h"
#include "Classes/BusinessLogic/Requests/Validators/QVResponseValidator.h"
#include "Classes/BusinessLogic/Requests/Validators/QVVersionCheckerImplementation.h"
#include "Classes/BusinessLogic/Services/ArbitraryRequest/QVArbitraryRequestServiceImplementation.h"
#include "Classes/BusinessLogic/Services/DeAuthorization/QVDeAuthorizationServiceImplementation.h"
#include "Classes/BusinessLogic/Services/Keychain/QVKeychainServiceImplementation.h"
#include "Classes/BusinessLogic/Services/PersistentStorage/QVPersistentStorageImplementation.h"
#include "Classes/BusinessLogic/Services/RequestErrors/QVRequestErrorsHandlerImplementation.h"
#include "Classes/BusinessLogic/Services/SessionStorage/QVSessionStorageImplementation.h"

#include "Classes/BusinessLogic/Services/Account/QVAccountServiceImplementation.h"
#include "Classes/BusinessLogic/Services/AddressBook/QVAddressBookImportService.h"
#include "Classes/BusinessLogic/Services/AddressBook/QVAddressBookSerializationService.h"
#include "Classes/BusinessLogic/Services/AddressBook/QVAddressBookServicesManagerImplementation.h"
#include "Classes/BusinessLogic/Services/Authorization/QVAuthorizationServiceImplementation.h"
#include "Classes/BusinessLogic/Services/Catalogue/QVCatalogueServiceImplementation.h"
#include "Classes/BusinessLogic/Services/ContactsExport/QVContactsExportServiceImplementation.h"
#include "Classes/BusinessLogic/Services/Countries/QVCountriesServiceImplementation.h"
#include "Classes/BusinessLogic/Services/GoogleAuthorization/QVGoogleAuthorizationServiceImplementation.h"
#include "Classes/BusinessLogic/Services/InvestorTypes/QVInvestorTypesServiceImplementation.h"
#include "Classes/BusinessLogic/Services/LocalContacts/QVLocalContactsStorage.h"
#include "Classes/BusinessLogic/Services/PhoneNumbers/QVPhoneNumbersServiceImplementation.h"
#include "Classes/BusinessLogic/Services/ServerContacts/QVServerContactsServiceImplementation.h"
#include "Classes/BusinessLogic/Services/Settings/QVSettingsServiceImplementation.h"
#include "Classes/BusinessLogic/Services/SettingsStorage/QVSettingsStorageServiceImplementation.h"
#include "Classes/BusinessLogic/Services/Signup/QVSignupServiceImplementation.h"
#include "Classes/BusinessLogic/Services/Tags/QVTagsServiceImplementation.h"

#include "Classes/BusinessLogic/Services/Cache/QVCacheServiceImplementation.h"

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
    accessors(&QVServicesAssembly::cacheService);
}

std::shared_ptr<QVBaseService> QVServicesAssembly::baseService() {
    return define<QVBaseService>("baseService", {{"requestCreator", [this](auto& s) {
                                                      s.requestCreator = requestCreator();
                                                  }}});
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
    return define<QVRequestErrorsHandlerImplementation>("requestErrorsHandler", Scope::Singleton);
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
         {"sessionStorage", [this](auto& s) { s.sessionStorage = sessionStorage(); }},
         {"settingsStorageService",
          [this](auto& s) { s.settingsStorageService = settingsStorageService(); }}});
}

std::shared_ptr<QVGoogleAuthorizationService> QVServicesAssembly::googleAuthorizationService() {
    return define<QVGoogleAuthorizationServiceImplementation>("googleAuthorizationService");
}

std::shared_ptr<QVSignupService> QVServicesAssembly::signupService() {
    return define<QVSignupServiceImplementation>(
        "signupService", Scope::Singleton, parent(&QVServicesAssembly::baseService),
        {{"sessionStorage", [this](auto& s) { s.sessionStorage = sessionStorage(); }}});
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

/*
 * Wires the sign-in, settings, reference-data and contacts services into the application's object
 * graph. A method gives define a concrete class, a key and, where needed, a scope, a parent
 * definition and a list of named setters, and returns the object under the declared type. The
 * setters call sibling methods of the same assembly, so asking for one service also asks for what
 * it depends on. Methods that name baseService as parent build on the setup declared there.
 * Authorization, sign-up and the settings storage ask for singleton scope, while the other
 * definitions leave the scope to define's default.
 */
#include "Classes/BusinessLogic/Services/Assembly/QVServicesAssembly.h"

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
#include "Classes/Core/Utils/QVLogger/QVLogger.h"

using platform::Scope;

// Depends on applicationSetupService, directly and for the listeners that service gathers in turn.
// Giving applicationSetupService a setter that calls authorizationService would close a loop
// between two singletons, so the dependency has to stay one-way.
std::shared_ptr<QVAuthorizationService> QVServicesAssembly::authorizationService() {
    // The setters are lambdas, so building this argument list creates none of the dependencies; a
    // call such as pubNubService() happens when define runs the setter. They capture the assembly
    // as a raw pointer, which means the assembly must still be alive at that moment.
    return define<QVAuthorizationServiceImplementation>(
        "authorizationService", Scope::Singleton, parent(&QVServicesAssembly::baseService),
        {{"googleAuthorizationService",
          [this](auto& s) { s.googleAuthorizationService = googleAuthorizationService(); }},
         {"pubNubService", [this](auto& s) { s.pubNubService = pubNubService(); }},
         {"sessionStorage", [this](auto& s) { s.sessionStorage = sessionStorage(); }},
         {"settingsStorageService",
          [this](auto& s) { s.settingsStorageService = settingsStorageService(); }},
         {"applicationSetupService",
          [this](auto& s) { s.applicationSetupService = applicationSetupService(); }},
         {"logEvent", [](auto& s) {
              // The shared logger is fetched once, when this setter runs, and kept inside the
              // stored function. That function captures no pointer to the assembly, so it can be
              // called later without depending on the assembly's lifetime.
              s.logEvent = [logger = QVLogger::sharedInstance()](const std::string& name) {
                  logger->logEventWithName(name);
              };
          }}});
}

std::shared_ptr<QVGoogleAuthorizationService> QVServicesAssembly::googleAuthorizationService() {
    return define<QVGoogleAuthorizationServiceImplementation>("googleAuthorizationService");
}

// Singleton like authorizationService, and it reaches the same applicationSetupService singleton,
// so signing up and signing in work with one setup object rather than two.
std::shared_ptr<QVSignupService> QVServicesAssembly::signupService() {
    return define<QVSignupServiceImplementation>(
        "signupService", Scope::Singleton, parent(&QVServicesAssembly::baseService),
        {{"sessionStorage", [this](auto& s) { s.sessionStorage = sessionStorage(); }},
         {"applicationSetupService",
          [this](auto& s) { s.applicationSetupService = applicationSetupService(); }}});
}

// Adds sessionStorage on top of what the parent definition provides; the scope argument is left
// out, unlike in signupService.
std::shared_ptr<QVAccountService> QVServicesAssembly::accountService() {
    return define<QVAccountServiceImplementation>(
        "accountService", parent(&QVServicesAssembly::baseService),
        {{"sessionStorage", [this](auto& s) { s.sessionStorage = sessionStorage(); }}});
}

std::shared_ptr<QVSettingsService> QVServicesAssembly::settingsService() {
    return define<QVSettingsServiceImplementation>("settingsService",
                                                   parent(&QVServicesAssembly::baseService));
}

// A singleton because the settings are read from several places: authorization, application setup,
// alerts and the messenger configuration storage ask for it. With separate instances, a value held
// by one would not be seen by the others. It has no parent and gets its requests through
// settingsService, which does build on baseService.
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

// Combines two sources: phoneNumberUtil supplies the number handling and sessionStorage the
// session, both set in addition to the parent's setup.
std::shared_ptr<QVPhoneNumbersService> QVServicesAssembly::phoneNumbersService() {
    return define<QVPhoneNumbersServiceImplementation>(
        "phoneNumbersService", parent(&QVServicesAssembly::baseService),
        {{"phoneNumberUtil", [this](auto& s) { s.phoneNumberUtil = phoneNumberUtil(); }},
         {"sessionStorage", [this](auto& s) { s.sessionStorage = sessionStorage(); }}});
}

// Defines a platform class directly, so the return type is the concrete class and no interface
// stands between it and phoneNumbersService.
std::shared_ptr<platform::PhoneNumberUtil> QVServicesAssembly::phoneNumberUtil() {
    return define<platform::PhoneNumberUtil>("phoneNumberUtil");
}

std::shared_ptr<QVCountriesService> QVServicesAssembly::countriesService() {
    return define<QVCountriesServiceImplementation>("countriesService");
}

// Has no parent, so its collaborators are the five listed here. Of these, contactsExportService is
// the one whose definition builds on baseService; importing, serialization and local storage are
// defined without it.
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
              // The setter name, the field and the assembly method usually match, but not for the
              // import service above, where the field importService is filled by
              // addressBookImportService(). Renaming one of them means checking the other two.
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

// Defined with neither setters nor a scope, so whether two callers share one storage is decided by
// define's default scope.
std::shared_ptr<QVLocalContactsStorage> QVServicesAssembly::localContactsStorage() {
    return define<QVLocalContactsStorage>("localContactsStorage");
}

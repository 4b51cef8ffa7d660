#pragma once

#include "Classes/BusinessLogic/Services/Assembly/QVServices.h"
#include "Platform/Container/Assembly.h"
#include "Platform/Container/InitialAssembly.h"

#include <memory>

namespace platform {
class PhoneNumberUtil;
}

class QVAddressBookImportService;
class QVAddressBookSerializationService;
class QVAddressBookServicesManager;
class QVApplicationState;
class QVBaseService;
class QVCacheService;
class QVCatalogueService;
class QVContactsExportService;
class QVCountriesService;
class QVInvestorTypesService;
class QVLocalContactsStorage;
class QVPhoneNumbersService;
class QVServerContactsService;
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
    // The parent of every service that calls the REST server; never resolved on its own.
    std::shared_ptr<QVBaseService> baseService();
    std::shared_ptr<QVRequestCreator> requestCreator();
    std::shared_ptr<QVRequestErrorsHandler> requestErrorsHandler();
    std::shared_ptr<QVResponseValidating> responseValidator() override;
    std::shared_ptr<QVVersionChecker> versionChecker();
    std::shared_ptr<QVDeAuthorizationService> deAuthorizationService() override;
    std::shared_ptr<QVArbitraryRequestService> arbitraryRequestService() override;
    std::shared_ptr<QVSessionStorage> sessionStorage() override;
    std::shared_ptr<QVKeychainService> keychainService() override;
    std::shared_ptr<QVPersistentStorage> persistentStorage() override;
    std::shared_ptr<QVContentObjectsFactory> contentObjectsFactory();
    std::shared_ptr<QVApplicationState> applicationState();

    // Account, sign-in, settings and contacts.
    std::shared_ptr<QVAuthorizationService> authorizationService() override;
    std::shared_ptr<QVGoogleAuthorizationService> googleAuthorizationService();
    std::shared_ptr<QVSignupService> signupService() override;
    std::shared_ptr<QVAccountService> accountService() override;
    std::shared_ptr<QVSettingsService> settingsService() override;
    std::shared_ptr<QVSettingsStorageService> settingsStorageService() override;
    std::shared_ptr<QVServerContactsService> serverContactsService();
    std::shared_ptr<QVCatalogueService> catalogueService();
    std::shared_ptr<QVTagsService> tagsService();
    std::shared_ptr<QVInvestorTypesService> investorTypesService();
    std::shared_ptr<QVPhoneNumbersService> phoneNumbersService();
    std::shared_ptr<platform::PhoneNumberUtil> phoneNumberUtil();
    std::shared_ptr<QVCountriesService> countriesService();
    std::shared_ptr<QVAddressBookServicesManager> addressBookServicesManager();
    std::shared_ptr<QVContactsExportService> contactsExportService();
    std::shared_ptr<QVAddressBookImportService> addressBookImportService();
    std::shared_ptr<QVAddressBookSerializationService> addressBookSerializationService();
    std::shared_ptr<QVLocalContactsStorage> localContactsStorage();

    // Content services and storages.
    std::shared_ptr<QVCacheService> cacheService() override;

protected:
    void declare() override;
};

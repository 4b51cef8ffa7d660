#pragma once

#include <memory>

class QVAccountService;
class QVArbitraryRequestService;
class QVAuthorizationService;
class QVCacheService;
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
    virtual ~QVServices() = default;

    virtual std::shared_ptr<QVAuthorizationService> authorizationService() = 0;
    virtual std::shared_ptr<QVPersistentStorage> persistentStorage() = 0;
    virtual std::shared_ptr<QVSignupService> signupService() = 0;
    virtual std::shared_ptr<QVDeAuthorizationService> deAuthorizationService() = 0;
    virtual std::shared_ptr<QVAccountService> accountService() = 0;
    virtual std::shared_ptr<QVArbitraryRequestService> arbitraryRequestService() = 0;
    virtual std::shared_ptr<QVResponseValidating> responseValidator() = 0;
    virtual std::shared_ptr<QVSessionStorage> sessionStorage() = 0;
    virtual std::shared_ptr<QVCacheService> cacheService() = 0;
    virtual std::shared_ptr<QVSettingsService> settingsService() = 0;
    virtual std::shared_ptr<QVSettingsStorageService> settingsStorageService() = 0;
    virtual std::shared_ptr<QVKeychainService> keychainService() = 0;
};

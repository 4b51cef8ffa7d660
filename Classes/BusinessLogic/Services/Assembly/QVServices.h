#pragma once

#include <memory>

class QVArbitraryRequestService;
class QVDeAuthorizationService;
class QVKeychainService;
class QVPersistentStorage;
class QVResponseValidating;
class QVSessionStorage;

// The services the registry publishes to module assemblies, in the order of their numbers; the
// registry is the one active assembly that adopts it.
class QVServices {
public:
    virtual ~QVServices() = default;

    virtual std::shared_ptr<QVPersistentStorage> persistentStorage() = 0;
    virtual std::shared_ptr<QVDeAuthorizationService> deAuthorizationService() = 0;
    virtual std::shared_ptr<QVArbitraryRequestService> arbitraryRequestService() = 0;
    virtual std::shared_ptr<QVResponseValidating> responseValidator() = 0;
    virtual std::shared_ptr<QVSessionStorage> sessionStorage() = 0;
    virtual std::shared_ptr<QVKeychainService> keychainService() = 0;
};

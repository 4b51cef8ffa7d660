#pragma once

#include <memory>

class QVAlertService;
class QVAnalyticsService;
class QVApplicationStateListenerService;
class QVApplicationStateStorageService;
class QVArbitraryRequestService;
class QVCrashlyticsErrorLogsService;
class QVLinkService;
class QVLogsService;
class QVSystemInfoService;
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

    // Application shell.
    virtual std::shared_ptr<QVLinkService> linkServiceSingleton() = 0;
    virtual std::shared_ptr<QVLinkService> linkService() = 0;
    virtual std::shared_ptr<QVApplicationStateListenerService> applicationStateListener() = 0;
    virtual std::shared_ptr<QVApplicationStateStorageService> applicationStateStorage() = 0;
    virtual std::shared_ptr<QVSystemInfoService> systemInfoService() = 0;
    virtual std::shared_ptr<QVAlertService> alertService() = 0;
    virtual std::shared_ptr<QVAnalyticsService> analyticsService() = 0;
    virtual std::shared_ptr<QVCrashlyticsErrorLogsService> crashlyticsErrorLogsService() = 0;
    virtual std::shared_ptr<QVLogsService> logsService() = 0;
};

#pragma once

#include "Classes/BusinessLogic/Services/Assembly/QVServices.h"
#include "Platform/Container/Assembly.h"
#include "Platform/Container/InitialAssembly.h"

#include <memory>

class QVApplicationSetupService;
class QVApplicationState;
class QVDeviceInfoSenderService;
class QVDeviceInfoService;
class QVBaseService;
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

    // Application shell.
    std::shared_ptr<QVLinkService> linkServiceSingleton() override;
    std::shared_ptr<QVLinkService> linkService() override;
    std::shared_ptr<QVApplicationStateStorageService> applicationStateStorage() override;
    std::shared_ptr<QVApplicationStateListenerService> applicationStateListener() override;
    std::shared_ptr<QVApplicationSetupService> applicationSetupService();
    std::shared_ptr<QVAnalyticsService> analyticsService() override;
    std::shared_ptr<QVCrashlyticsErrorLogsService> crashlyticsErrorLogsService() override;
    std::shared_ptr<QVAlertService> alertService() override;
    std::shared_ptr<QVLogsService> logsService() override;
    std::shared_ptr<QVSystemInfoService> systemInfoService() override;
    std::shared_ptr<QVDeviceInfoService> deviceInfoService();
    std::shared_ptr<QVDeviceInfoSenderService> deviceInfoSenderService();

protected:
    void declare() override;
};

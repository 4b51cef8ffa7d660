#include "Classes/BusinessLogic/Services/Assembly/QVServicesAssembly.h"

#include "Classes/BusinessLogic/Factories/QVContentObjectsFactory.h"
#include "Classes/BusinessLogic/Models/State/QVApplicationState.h"
#include "Classes/BusinessLogic/Requests/QVRequestCreatorImplementation.h"
#include "Classes/BusinessLogic/Requests/Validators/QVResponseValidator.h"
#include "Classes/BusinessLogic/Requests/Validators/QVVersionCheckerImplementation.h"
#include "Classes/BusinessLogic/Services/Alert/QVAlertServiceImplementation.h"
#include "Classes/BusinessLogic/Services/Analytics/QVAnalyticsServiceImplementation.h"
#include "Classes/BusinessLogic/Services/ApplicationSetup/QVApplicationSetupServiceImplementation.h"
#include "Classes/BusinessLogic/Services/ApplicationStateListener/QVApplicationStateListenerServiceImplementation.h"
#include "Classes/BusinessLogic/Services/ApplicationStateStorage/QVApplicationStateStorageServiceImplementation.h"
#include "Classes/BusinessLogic/Services/ArbitraryRequest/QVArbitraryRequestServiceImplementation.h"
#include "Classes/BusinessLogic/Services/CrashlyticsErrorLogs/QVCrashlyticsErrorLogsServiceImplementation.h"
#include "Classes/BusinessLogic/Services/DeAuthorization/QVDeAuthorizationServiceImplementation.h"
#include "Classes/BusinessLogic/Services/DeviceInfo/QVDeviceInfoServiceImplementation.h"
#include "Classes/BusinessLogic/Services/DeviceInfoSender/QVDeviceInfoSenderServiceImplementation.h"
#include "Classes/BusinessLogic/Services/Keychain/QVKeychainServiceImplementation.h"
#include "Classes/BusinessLogic/Services/LinkService/QVLinkServiceImplementation.h"
#include "Classes/BusinessLogic/Services/Logs/QVLogsServiceImplementation.h"
#include "Classes/BusinessLogic/Services/PersistentStorage/QVPersistentStorageImplementation.h"
#include "Classes/BusinessLogic/Services/RequestErrors/QVRequestErrorsHandlerImplementation.h"
#include "Classes/BusinessLogic/Services/SessionStorage/QVSessionStorageImplementation.h"
#include "Classes/BusinessLogic/Services/SystemInfo/QVSystemInfoServiceImplementation.h"
#include "Classes/Core/Utils/QVBuildSettings/QVBuildSettings.h"

using platform::Scope;

void QVServicesAssembly::declare() {
    accessors(&QVServicesAssembly::baseService, &QVServicesAssembly::requestCreator,
              &QVServicesAssembly::requestErrorsHandler, &QVServicesAssembly::responseValidator,
              &QVServicesAssembly::versionChecker, &QVServicesAssembly::deAuthorizationService,
              &QVServicesAssembly::arbitraryRequestService, &QVServicesAssembly::sessionStorage,
              &QVServicesAssembly::keychainService, &QVServicesAssembly::persistentStorage,
              &QVServicesAssembly::contentObjectsFactory, &QVServicesAssembly::applicationState);
    accessors(&QVServicesAssembly::linkServiceSingleton, &QVServicesAssembly::linkService,
              &QVServicesAssembly::applicationStateStorage,
              &QVServicesAssembly::applicationStateListener,
              &QVServicesAssembly::applicationSetupService, &QVServicesAssembly::analyticsService,
              &QVServicesAssembly::crashlyticsErrorLogsService, &QVServicesAssembly::alertService,
              &QVServicesAssembly::logsService, &QVServicesAssembly::systemInfoService,
              &QVServicesAssembly::deviceInfoService, &QVServicesAssembly::deviceInfoSenderService);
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
         {"deviceInfoService", [this](auto& s) { s.deviceInfoService = deviceInfoService(); }}});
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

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

using platform::Scope;

void QVServicesAssembly::declare() {
    accessors(&QVServicesAssembly::baseService, &QVServicesAssembly::requestCreator,
              &QVServicesAssembly::requestErrorsHandler, &QVServicesAssembly::responseValidator,
              &QVServicesAssembly::versionChecker, &QVServicesAssembly::deAuthorizationService,
              &QVServicesAssembly::arbitraryRequestService, &QVServicesAssembly::sessionStorage,
              &QVServicesAssembly::keychainService, &QVServicesAssembly::persistentStorage,
              &QVServicesAssembly::contentObjectsFactory, &QVServicesAssembly::applicationState);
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

/*
 * Forwards each debug setting to the service that applies it. Both calls go through QVRequired,
 * which is given the owner, the dependency and its name, so keep each name in step with its field.
 */
#include "Classes/Presentation/Modules/DebugOptions/Interactor/QVDebugOptionsInteractor.h"

#include "Classes/BusinessLogic/Services/Feed/QVFeedService.h"
#include "Classes/BusinessLogic/Services/SessionStorage/QVSessionStorageAppVersionTest.h"
#include "Classes/Core/Utils/QVRequired/QVRequired.h"

void QVDebugOptionsInteractor::setFeedDataTestMode(bool testMode) {
    QVRequired(*this, feedService, "feedService").setTestMode(testMode);
}

void QVDebugOptionsInteractor::setAppVersion(const std::optional<std::string>& appVersion) {
    QVRequired(*this, sessionStorage, "sessionStorage").setAppVersion(appVersion);
}

/*
 * Prepares the authorization service for tests by swapping its collaborators for recording ones.
 * Setup calls, messaging calls and logged events go into one journal, so a test can check them
 * together.
 */
#include "tests/Classes/BusinessLogic/Services/Authorization/AuthorizationTestFixture.h"

#include "Classes/BusinessLogic/Services/SessionStorage/QVSessionStorageImplementation.h"
#include "Platform/Device/GoogleSignInSession.h"
#include "Platform/Storage/ObjectCache.h"

namespace qvtest {

AuthorizationTestFixture::AuthorizationTestFixture(
    std::vector<platform::AssemblyClass> moduleAssemblies)
    : RequestTestFixture({}, std::move(moduleAssemblies)) {
    // The sign-in session and the object cache are shared by the whole process, so what an earlier
    // test left there has to go first.
    platform::GoogleSignInSession::shared()->reset();
    platform::ObjectCache::shared()->removeAllObjects();
    // The fields replaced below belong to the concrete class, so the cast must succeed before they
    // are set.
    authorizationService = std::dynamic_pointer_cast<QVAuthorizationServiceImplementation>(
        services->authorizationService());
    applicationSetupService = std::make_shared<RecordingApplicationSetupService>(journal);
    authorizationService->applicationSetupService = applicationSetupService;
    authorizationService->pubNubService = std::make_shared<RecordingPubNubService>(journal);
    // Captures the journal itself, not the fixture, so the callback does not depend on this
    // object.
    authorizationService->logEvent = [journal = journal](const std::string& name) {
        journal->record(name);
    };
}

AuthorizationTestFixture::~AuthorizationTestFixture() {
    platform::GoogleSignInSession::shared()->reset();
}

nlohmann::json AuthorizationTestFixture::sessionAnswer(const std::string& token) {
    return {{"token", token},
            {"profile", {{"first_name", "Ada"}, {"last_name", "Lovelace"}, {"unique_id", "u-1"}}}};
}

bool AuthorizationTestFixture::keychainHoldsSession() const {
    return keychainService->objectForKey(QVSessionStorageImplementation::kSessionKey).has_value();
}

} // namespace qvtest

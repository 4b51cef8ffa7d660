/*
 * Wires the client's request classes together for tests and runs them as blocking calls. The
 * constructor links session storage, response validator and errors handler into one request
 * creator. Requests made from it go to perform, which turns the main loop and returns what the
 * completion received. signIn performs a login this way and stores the session; token and
 * profileID read from that session and give an empty string while it lacks the value.
 */
#include "tests/Server/ClientStack.h"

#include "Classes/BusinessLogic/Models/Session/QVSession.h"
#include "Classes/BusinessLogic/Models/User/QVUser.h"
#include "Classes/BusinessLogic/Requests/Parameters/Auth/QVLoginRequestParameters.h"
#include "Classes/BusinessLogic/Requests/Requests/Auth/QVLoginRequest.h"
#include "Classes/BusinessLogic/Requests/Validators/QVResponseValidator.h"
#include "Classes/BusinessLogic/Requests/Validators/QVVersionCheckerImplementation.h"
#include "Classes/BusinessLogic/Services/CrashlyticsErrorLogs/QVCrashlyticsErrorLogsService.h"
#include "Classes/BusinessLogic/Services/Keychain/QVKeychainServiceImplementation.h"
#include "Classes/BusinessLogic/Services/RequestErrors/QVRequestErrorsHandlerImplementation.h"
#include "Platform/Storage/Keychain.h"
#include "tests/support/MainLoop.h"

#include <gtest/gtest.h>

namespace qvtest {

namespace {

// Drops whatever the errors handler logs, so a request that is meant to fail leaves no report.
class SilentErrorLogs final : public QVCrashlyticsErrorLogsService {
public:
    void logError(const QVError&) override {}
    void
    logErrorWithAdditionalInfo(const QVError&,
                               const std::optional<std::map<std::string, std::string>>&) override {}
};

} // namespace

const nlohmann::json& Outcome::answer() const {
    // Static, so that a reference can be returned when no answer came. Otherwise the reference
    // points into responseObject and is good only while the Outcome holds it.
    static const nlohmann::json empty = nlohmann::json::object();
    return responseObject ? *responseObject : empty;
}

ClientStack::ClientStack(const std::filesystem::path& folder, const std::string& apiBaseURL) {
    std::filesystem::create_directories(folder);
    auto keychainService = std::make_shared<QVKeychainServiceImplementation>();
    keychainService->keychain = std::make_shared<platform::Keychain>(folder / "keychain.json");
    sessionStorage = std::make_shared<QVSessionStorageImplementation>();
    sessionStorage->keychainService = keychainService;
    auto responseValidator = std::make_shared<QVResponseValidator>();
    responseValidator->versionChecker = std::make_shared<QVVersionCheckerImplementation>();
    auto requestErrorsHandler = std::make_shared<QVRequestErrorsHandlerImplementation>();
    requestErrorsHandler->logsService = std::make_shared<SilentErrorLogs>();
    requestCreator = std::make_shared<QVRequestCreatorImplementation>();
    requestCreator->requestErrorsHandler = requestErrorsHandler;
    requestCreator->responseValidator = responseValidator;
    // The creator and this class share one storage object, so the session that signIn stores is
    // the one the creator works with.
    requestCreator->sessionStorage = sessionStorage;
    requestCreator->baseURLString = apiBaseURL;
}

std::shared_ptr<Outcome> ClientStack::perform(const std::shared_ptr<QVRequestProtocol>& request) {
    auto outcome = std::make_shared<Outcome>();
    // The lambda holds its own reference to outcome, so a completion that runs after perform has
    // returned still writes to a live object.
    request->performWithCompletionBlock(
        [outcome](std::shared_ptr<const platform::JSONDocument> object,
                  std::shared_ptr<QVResponseStatus> status, std::optional<QVError> error) {
            if (object)
                outcome->responseObject =
                    std::make_shared<const nlohmann::json>(object->root().toJSON());
            outcome->status = std::move(status);
            outcome->error = std::move(error);
            // Counted last, since the wait below takes a non-zero count to mean that the other
            // fields are filled.
            ++outcome->calls;
        });
    runMainLoopUntil([&] { return outcome->calls > 0; });
    return outcome;
}

void ClientStack::signIn(const std::string& email, const std::string& password) {
    auto login = request<QVLoginRequest>();
    auto parameters = std::make_shared<QVLoginRequestParameters>();
    parameters->email = email;
    parameters->password = password;
    login->parameters = parameters;
    auto outcome = perform(login);
    // ASSERT leaves only signIn, not the test that called it, so the caller goes on without a new
    // session after a failure here.
    ASSERT_EQ(outcome->calls, 1);
    ASSERT_FALSE(outcome->error) << outcome->error->localizedDescription();
    // A truthy result means failure here, hence the ASSERT_FALSE.
    ASSERT_FALSE(sessionStorage->createCurrentSessionFromResponse(outcome->answer()));
}

std::string ClientStack::token() const {
    auto session = sessionStorage->session();
    return session && session->token ? *session->token : std::string();
}

std::string ClientStack::profileID() const {
    auto session = sessionStorage->session();
    return session && session->user && session->user->uniqueID ? *session->user->uniqueID
                                                               : std::string();
}

} // namespace qvtest

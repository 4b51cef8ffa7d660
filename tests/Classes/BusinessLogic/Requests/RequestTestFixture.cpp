/*
 * Builds a fresh object graph for each request test and sends requests through it. The constructor
 * empties a per-test folder, puts a file-backed keychain and a recording error log into the
 * overrides, and only then creates the container, which takes those overrides at construction.
 * Completions copy their result into a shared outcome, and the helpers run the main loop until
 * that outcome counts a call.
 */
#include "tests/Classes/BusinessLogic/Requests/RequestTestFixture.h"

#include "Platform/Foundation/ApplicationInfo.h"
#include "Platform/Foundation/RunLoop.h"
#include "Platform/Storage/Keychain.h"
#include "tests/support/MainLoop.h"
#include "tests/support/TestEnvironment.h"

namespace qvtest {

void RecordingErrorLogs::logError(const QVError& error) {
    std::lock_guard lock(mutex_);
    errors_.push_back(error);
}

void RecordingErrorLogs::logErrorWithAdditionalInfo(
    const QVError& error, const std::optional<std::map<std::string, std::string>>&) {
    // The extra information is dropped. The lock is left to logError, because std::mutex must not
    // be locked twice by one thread.
    logError(error);
}

// Returns a copy made under the lock, so a test can walk it while later errors are still being
// appended.
std::vector<QVError> RecordingErrorLogs::errors() const {
    std::lock_guard lock(mutex_);
    return errors_;
}

RequestTestFixture::RequestTestFixture(platform::DefinitionOverrides overrides,
                                       std::vector<platform::AssemblyClass> moduleAssemblies) {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    folder_ = TestEnvironment::home() / "requests" / test->test_suite_name() / test->name();
    // Clears the keychain file left by an earlier run of the same test; a folder that does not
    // exist is not an error here.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);

    keychainService = std::make_shared<QVKeychainServiceImplementation>();
    keychainService->keychain = std::make_shared<platform::Keychain>(keychainFile());
    overrides.replace(&QVServicesAssembly::keychainService, keychainService);
    errorLogs = std::make_shared<RecordingErrorLogs>();
    overrides.replace(&QVServicesAssembly::crashlyticsErrorLogsService, errorLogs);
    moduleAssemblies.insert(moduleAssemblies.begin(),
                            platform::AssemblyClass::of<QVServicesAssembly>());
    container = std::make_unique<platform::Container>(moduleAssemblies, overrides);
    services = container->assembly<QVServicesAssembly>();

    // These casts give tests the concrete classes; a replacement of another class leaves the
    // matching member null.
    sessionStorage =
        std::dynamic_pointer_cast<QVSessionStorageImplementation>(services->sessionStorage());
    responseValidator =
        std::dynamic_pointer_cast<QVResponseValidator>(services->responseValidator());
    requestErrorsHandler = std::dynamic_pointer_cast<QVRequestErrorsHandlerImplementation>(
        services->requestErrorsHandler());
    deAuthorizationService = std::dynamic_pointer_cast<QVDeAuthorizationServiceImplementation>(
        services->deAuthorizationService());
    requestCreator =
        std::dynamic_pointer_cast<QVRequestCreatorImplementation>(services->requestCreator());
    requestCreator->baseURLString = apiBaseURL();
}

// The application info is shared by the whole process, so changes made by one test must not reach
// the next.
RequestTestFixture::~RequestTestFixture() {
    platform::ApplicationInfo::shared()->reset();
}

// A payload that is not an object, such as the default null, becomes an empty object, and a
// "status" in the payload is overwritten. {"a": 1} with success true gives {"a": 1, "status":
// {"isSuccess": true}}.
std::string RequestTestFixture::envelope(bool success, const nlohmann::json& payload) {
    nlohmann::json answer = payload.is_object() ? payload : nlohmann::json::object();
    answer["status"] = {{"isSuccess", success}};
    return answer.dump();
}

// The block shares ownership of the outcome, so a completion that runs after the wait has ended
// still writes to live memory.
QVRequestCompletion RequestTestFixture::recorder(const std::shared_ptr<RequestOutcome>& outcome) {
    return [outcome](std::shared_ptr<const platform::JSONDocument> responseObject,
                     std::shared_ptr<QVResponseStatus> status, std::optional<QVError> error) {
        if (responseObject)
            outcome->responseObject =
                std::make_shared<const nlohmann::json>(responseObject->root().toJSON());
        outcome->status = std::move(status);
        outcome->error = std::move(error);
        outcome->onMainThread = platform::RunLoop::isMainThread();
        // Counted last, because the waiting side takes a count above zero as the sign that the
        // other fields are filled.
        ++outcome->calls;
    };
}

bool RequestTestFixture::waitFor(const std::shared_ptr<RequestOutcome>& outcome) {
    return runMainLoopUntil([&] { return outcome->calls > 0; });
}

std::shared_ptr<RequestOutcome>
RequestTestFixture::performAndWait(const std::shared_ptr<QVRequestProtocol>& request) {
    auto outcome = std::make_shared<RequestOutcome>();
    request->performWithCompletionBlock(recorder(outcome));
    // EXPECT rather than ASSERT, which cannot be used in a function that returns a value; after a
    // failed wait the caller gets an outcome with zero calls.
    EXPECT_TRUE(waitFor(outcome));
    return outcome;
}

std::shared_ptr<RequestOutcome>
RequestTestFixture::performAndWait(const std::shared_ptr<QVRequest>& request,
                                   const std::string& method, const std::string& path) {
    auto outcome = std::make_shared<RequestOutcome>();
    request->performWithMethodPathCompletionBlock(method, path, recorder(outcome));
    EXPECT_TRUE(waitFor(outcome));
    return outcome;
}

void RequestTestFixture::signInWithToken(const std::string& token) {
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_FALSE(sessionStorage->createCurrentSessionFromResponse(
        {{"token", token}, {"profile", {{"first_name", "Ada"}, {"unique_id", "u-1"}}}}));
}

} // namespace qvtest

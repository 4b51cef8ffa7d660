#pragma once

#include "Classes/BusinessLogic/Requests/QVRequest.h"
#include "Classes/BusinessLogic/Requests/QVRequestCreatorImplementation.h"
#include "Classes/BusinessLogic/Requests/Validators/QVResponseValidator.h"
#include "Classes/BusinessLogic/Services/CrashlyticsErrorLogs/QVCrashlyticsErrorLogsService.h"
#include "Classes/BusinessLogic/Services/DeAuthorization/QVDeAuthorizationServiceImplementation.h"
#include "Classes/BusinessLogic/Services/Keychain/QVKeychainServiceImplementation.h"
#include "Classes/BusinessLogic/Services/RequestErrors/QVRequestErrorsHandlerImplementation.h"
#include "Classes/BusinessLogic/Services/SessionStorage/QVSessionStorageImplementation.h"
#include "tests/support/LoopbackServer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace qvtest {

// Records what reaches the crash reporter.
class RecordingErrorLogs final : public QVCrashlyticsErrorLogsService {
public:
    void logError(const QVError& error) override;
    std::vector<QVError> errors() const;

private:
    mutable std::mutex mutex_;
    std::vector<QVError> errors_;
};

// What a request delivered to its completion.
struct RequestOutcome {
    std::atomic<int> calls{0};
    std::shared_ptr<const nlohmann::json> responseObject;
    std::shared_ptr<QVResponseStatus> status;
    std::optional<QVError> error;
    bool onMainThread = false;
};

// The request base wired by hand, as the registry wires it, against a loopback server whose
// API base is "/api/v1/". The keychain is a file of the test's own.
class RequestTestFixture : public testing::Test {
protected:
    RequestTestFixture();
    ~RequestTestFixture() override;

    std::string apiBaseURL() const { return server.baseURL() + "api/v1/"; }
    // A JSON envelope whose status block reports `success`, merged with `payload`.
    static std::string envelope(bool success, const nlohmann::json& payload = {});

    // A completion that records into the outcome.
    static QVRequestCompletion recorder(const std::shared_ptr<RequestOutcome>& outcome);
    // Waits on the main loop until the outcome's completion ran.
    static bool waitFor(const std::shared_ptr<RequestOutcome>& outcome);
    std::shared_ptr<RequestOutcome>
    performAndWait(const std::shared_ptr<QVRequestProtocol>& request);
    std::shared_ptr<RequestOutcome> performAndWait(const std::shared_ptr<QVRequest>& request,
                                                   const std::string& method,
                                                   const std::string& path);

    // Signs in with a login answer carrying `token`.
    void signInWithToken(const std::string& token);
    std::filesystem::path keychainFile() const { return folder_ / "keychain.json"; }
    const std::filesystem::path& folder() const { return folder_; }

    LoopbackServer server;
    std::shared_ptr<QVKeychainServiceImplementation> keychainService;
    std::shared_ptr<QVSessionStorageImplementation> sessionStorage;
    std::shared_ptr<QVResponseValidator> responseValidator;
    std::shared_ptr<RecordingErrorLogs> errorLogs;
    std::shared_ptr<QVRequestErrorsHandlerImplementation> requestErrorsHandler;
    std::shared_ptr<QVDeAuthorizationServiceImplementation> deAuthorizationService;
    std::shared_ptr<QVRequestCreatorImplementation> requestCreator;

private:
    std::filesystem::path folder_;
};

} // namespace qvtest

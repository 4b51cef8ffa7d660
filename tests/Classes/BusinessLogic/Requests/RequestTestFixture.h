#pragma once

#include "Classes/BusinessLogic/Requests/QVRequest.h"
#include "Classes/BusinessLogic/Requests/QVRequestCreatorImplementation.h"
#include "Classes/BusinessLogic/Requests/Validators/QVResponseValidator.h"
#include "Classes/BusinessLogic/Services/Assembly/QVServicesAssembly.h"
#include "Classes/BusinessLogic/Services/CrashlyticsErrorLogs/QVCrashlyticsErrorLogsService.h"
#include "Classes/BusinessLogic/Services/DeAuthorization/QVDeAuthorizationServiceImplementation.h"
#include "Classes/BusinessLogic/Services/Keychain/QVKeychainServiceImplementation.h"
#include "Classes/BusinessLogic/Services/RequestErrors/QVRequestErrorsHandlerImplementation.h"
#include "Classes/BusinessLogic/Services/SessionStorage/QVSessionStorageImplementation.h"
#include "Platform/Container/Container.h"
#include "Platform/Foundation/JSON.h"
#include "Platform/Foundation/RunLoop.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/MainLoop.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace qvtest {

// Records what reaches the crash reporter.
class RecordingErrorLogs final : public QVCrashlyticsErrorLogsService {
public:
    void logError(const QVError& error) override;
    void logErrorWithAdditionalInfo(
        const QVError& error,
        const std::optional<std::map<std::string, std::string>>& additionalInfo) override;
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

// What a row's typed perform delivered to its completion.
template <class Results> struct AnswerOutcome {
    int calls = 0;
    Results results;
    std::optional<QVError> error;
    bool onMainThread = false;
};

// The request base as the service registry builds it, against a loopback server whose API base is
// "/api/v1/". The keychain is a file of the test's own; a test adds replacements of its own.
class RequestTestFixture : public testing::Test {
protected:
    // Screen tests add the assemblies of their modules beside the registry.
    explicit RequestTestFixture(platform::DefinitionOverrides overrides = {},
                                std::vector<platform::AssemblyClass> moduleAssemblies = {});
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

    // Sends the row through its typed perform, with the callables that fill what it sends, and
    // waits for its completion.
    template <class Row, class... Fills>
    std::shared_ptr<AnswerOutcome<typename Row::Answer::Results>> performRow(Fills... fills) {
        using Results = typename Row::Answer::Results;
        constexpr size_t kCount = std::tuple_size_v<Results>;
        auto outcome = std::make_shared<AnswerOutcome<Results>>();
        requestCreator->requestWithClass<Row>()->perform(
            std::move(fills)..., [outcome](auto... values) {
                auto delivered = std::make_tuple(std::move(values)...);
                outcome->results = [&]<size_t... I>(std::index_sequence<I...>) {
                    return Results(std::get<I>(delivered)...);
                }
                (std::make_index_sequence<kCount>());
                outcome->error = std::get<kCount>(delivered);
                outcome->onMainThread = platform::RunLoop::isMainThread();
                ++outcome->calls;
            });
        EXPECT_TRUE(runMainLoopUntil([&] { return outcome->calls > 0; }));
        return outcome;
    }

    // Signs in with a login answer carrying `token`.
    void signInWithToken(const std::string& token);
    std::filesystem::path keychainFile() const { return folder_ / "keychain.json"; }
    const std::filesystem::path& folder() const { return folder_; }

    LoopbackServer server;
    std::unique_ptr<platform::Container> container;
    std::shared_ptr<QVServicesAssembly> services;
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

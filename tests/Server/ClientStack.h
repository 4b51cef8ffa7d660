#pragma once

#include "Classes/BusinessLogic/Requests/QVRequestCreatorImplementation.h"
#include "Classes/BusinessLogic/Requests/QVRequestProtocol.h"
#include "Classes/BusinessLogic/Services/SessionStorage/QVSessionStorageImplementation.h"

#include "Platform/Foundation/JSON.h"

#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace qvtest {

// What a request delivered to its completion.
struct Outcome {
    std::atomic<int> calls{0};
    std::shared_ptr<const nlohmann::json> responseObject;
    std::shared_ptr<QVResponseStatus> status;
    std::optional<QVError> error;

    // The answer, or an empty object when none came.
    const nlohmann::json& answer() const;
};

// One member's client: the request base wired as the registry wires it (session storage with a
// keychain file of its own, response validator, errors handler), against the server's API.
class ClientStack {
public:
    ClientStack(const std::filesystem::path& folder, const std::string& apiBaseURL);

    // Runs the main loop until the completion ran; the outcome has no calls when the errors
    // handler took the answer over (a 401).
    std::shared_ptr<Outcome> perform(const std::shared_ptr<QVRequestProtocol>& request);
    template <class Row> std::shared_ptr<Row> request() {
        return requestCreator->requestWithClass<Row>();
    }
    // Signs in with QVLoginRequest and keeps the session, as the authorization service does.
    void signIn(const std::string& email, const std::string& password);
    std::string token() const;
    std::string profileID() const;

    std::shared_ptr<QVSessionStorageImplementation> sessionStorage;
    std::shared_ptr<QVRequestCreatorImplementation> requestCreator;
};

} // namespace qvtest

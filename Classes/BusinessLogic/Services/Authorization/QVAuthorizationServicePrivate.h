#pragma once

#include "Classes/Core/Utils/QVCompletion/QVCompletion.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>

// The steps the sign-in roads share.
class QVAuthorizationServicePrivate {
public:
    virtual ~QVAuthorizationServicePrivate() = default;

    virtual void loginWithGoogleAccessTokenCompletion(const std::string& accessToken,
                                                      QVCompletion<bool> completion) = 0;
    // Makes the answer's session current and kept, then runs the login actions. An answer
    // without a session token is an error and signs nobody in.
    [[nodiscard]] virtual std::optional<QVError>
    loginWithResponse(const nlohmann::json& response) = 0;
    virtual void login() = 0;
    // The local sign-out, after the server has answered.
    virtual void logout() = 0;
};

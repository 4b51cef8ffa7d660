#pragma once

#include "Classes/BusinessLogic/Requests/Parameters/QVBaseRequestParameters.h"

#include <optional>
#include <string>

class QVGoogleLoginRequestParameters final : public QVBaseRequestParameters {
public:
    // The access token of the member's Google sign-in.
    std::optional<std::string> accessToken;

    static const ObjectMapping& objectMapping();
    const ObjectMapping& mapping() const override { return objectMapping(); }
};

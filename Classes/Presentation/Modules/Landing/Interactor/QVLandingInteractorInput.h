/*
 * The requests the landing presenter makes; their results come back through
 * QVLandingInteractorOutput.
 */
#pragma once

#include <nlohmann/json_fwd.hpp>

class QVLandingInteractorInput {
public:
    virtual ~QVLandingInteractorInput() = default;

    virtual void checkForCachedSession() = 0;
    virtual void validateCachedSessionWithData(const nlohmann::json& data) = 0;
    virtual void loginWithGoogle() = 0;
};

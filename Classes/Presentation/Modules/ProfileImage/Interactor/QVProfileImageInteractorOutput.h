/*
 * Receives the answers to the picture step's requests: a validation ends in one of two calls, and
 * an update ends in success with an optional next step or in an error.
 */
#pragma once

#include "Platform/Foundation/QVError.h"

#include <optional>
#include <string>

class QVProfileImageInteractorOutput {
public:
    virtual ~QVProfileImageInteractorOutput() = default;

    virtual void didUpdateBiographyWithNextStepID(const std::optional<std::string>& nextStepID) = 0;
    virtual void didFailToUpdateBiographyWithError(const QVError& error) = 0;
    virtual void didValidateBiography() = 0;
    virtual void didFailBiographyValidation() = 0;
};

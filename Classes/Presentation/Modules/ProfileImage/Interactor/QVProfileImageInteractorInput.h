/*
 * Adds the picture step's two requests to those shared by signup steps. Neither returns a result;
 * the answers come through QVProfileImageInteractorOutput.
 */
#pragma once

#include "Classes/Presentation/Modules/SignUpBase/QVSignupBaseInteractorInput.h"

#include <memory>

class QVBiography;

class QVProfileImageInteractorInput : public QVSignupBaseInteractorInput {
public:
    virtual void updateBiography(const std::shared_ptr<QVBiography>& biography) = 0;
    virtual void validateBiography(const std::shared_ptr<QVBiography>& biography) = 0;
};

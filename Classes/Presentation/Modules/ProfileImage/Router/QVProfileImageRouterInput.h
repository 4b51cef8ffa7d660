/*
 * Adds opening the photo picker to the step navigation; the chosen image goes to the output passed
 * in, not to the router.
 */
#pragma once

#include "Classes/Presentation/Modules/SignUpBase/QVSignUpBaseRouterInput.h"

#include <memory>

class QVImagePickerModuleOutput;

class QVProfileImageRouterInput : public virtual QVSignUpBaseRouterInput {
public:
    virtual void
    openImagePickerModuleWithOutput(const std::shared_ptr<QVImagePickerModuleOutput>& output) = 0;
};

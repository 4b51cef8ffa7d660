#pragma once

#include "Classes/Presentation/Modules/ProfileImage/Router/QVProfileImageRouterInput.h"
#include "Classes/Presentation/Modules/SignUpBase/QVSignUpBaseRouter.h"

#include <memory>

class QVImagePickerRoute;

// The picture step's router: the wizard's step navigation and the photo picker.
class QVProfileImageRouter final : public QVSignUpBaseRouter, public QVProfileImageRouterInput {
public:
    std::shared_ptr<QVImagePickerRoute> imagePickerRoute;

    void openImagePickerModuleWithOutput(
        const std::shared_ptr<QVImagePickerModuleOutput>& output) override;
};

/*
 * Carries out the picker's one navigation step through a handler it does not own, so the router
 * never keeps a screen alive.
 */
#pragma once

#include "Classes/Presentation/Modules/ImagePicker/Router/QVImagePickerRouterInput.h"

#include <memory>

namespace platform {
class TransitionHandler;
}

// Dismisses the presented picker.
class QVImagePickerRouter final : public QVImagePickerRouterInput {
public:
    std::weak_ptr<platform::TransitionHandler> transitionHandler;

    void closeModule() override;
};

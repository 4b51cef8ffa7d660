#pragma once

#include "Classes/Presentation/Modules/ImagePicker/Interactor/QVImagePickerInteractorInput.h"

#include <memory>

class QVImagePickerInteractorOutput;

// The picker asks no service: the kit does the cutting.
class QVImagePickerInteractor final : public QVImagePickerInteractorInput {
public:
    std::weak_ptr<QVImagePickerInteractorOutput> output;
};

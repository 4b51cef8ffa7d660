/*
 * Lets the picker report a photo to its opener, together with the module it came from, so that an
 * opener with several modules can tell them apart.
 */
#pragma once

#include "Platform/Navigation/ModuleOutput.h"
#include "Platform/UI/Image.h"

#include <memory>

namespace platform {
class ModuleInput;
}

// Told the photo the member picked.
class QVImagePickerModuleOutput : public platform::ModuleOutput {
public:
    virtual void
    moduleImagePickerDidSelectImage(const std::shared_ptr<platform::ModuleInput>& module,
                                    const platform::Image& image) = 0;
};

#pragma once

#include <memory>

namespace platform {
class ModuleFactory;
class TransitionHandler;
} // namespace platform

class QVImagePickerModuleOutput;

// Opens the photo picker modally over the caller's navigation controller; the picked photo goes
// to the output.
class QVImagePickerRoute {
public:
    std::shared_ptr<platform::ModuleFactory> moduleFactory;

    void openImagePickerModuleWithOutputAndTransitionHandler(
        const std::shared_ptr<QVImagePickerModuleOutput>& output,
        const std::shared_ptr<platform::TransitionHandler>& transitionHandler);
};

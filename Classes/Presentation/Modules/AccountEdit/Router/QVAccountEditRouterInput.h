/*
 * The navigation calls the editor can make without knowing how screens are opened; each open call
 * takes the object that will receive the opened module's answer.
 */
#pragma once

#include <memory>

class QVImagePickerModuleOutput;

namespace platform {
class ModuleOutput;
}

class QVAccountEditRouterInput {
public:
    virtual ~QVAccountEditRouterInput() = default;

    virtual void closeModule() = 0;
    virtual void
    openImagePickerModuleWithOutput(const std::shared_ptr<QVImagePickerModuleOutput>& output) = 0;
    virtual void
    openInvestorLevelModuleWithOutput(const std::shared_ptr<platform::ModuleOutput>& output) = 0;
    virtual void
    openInvestorTypeModuleWithOutput(const std::shared_ptr<platform::ModuleOutput>& output) = 0;
};

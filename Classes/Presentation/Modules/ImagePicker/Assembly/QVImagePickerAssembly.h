/*
 * Exposes one method per component of the photo picker, each returning a shared pointer, while
 * declare lists them for the base assembly. Forward declarations suffice here because the full
 * types are needed only where the members are set.
 */
#pragma once

#include "Classes/Presentation/Modules/Base/QVScreenAssembly.h"

#include <memory>

class QVImagePickerInteractor;
class QVImagePickerPresenter;
class QVImagePickerRouter;
class QVImagePickerViewController;

// Wires the photo picker around the controller its "Main" scene makes.
class QVImagePickerAssembly final : public QVScreenAssembly {
public:
    std::shared_ptr<QVImagePickerViewController> viewImagePickerModule();
    std::shared_ptr<QVImagePickerInteractor> interactorImagePickerModule();
    std::shared_ptr<QVImagePickerPresenter> presenterImagePickerModule();
    std::shared_ptr<QVImagePickerRouter> routerImagePickerModule();

protected:
    void declare() override;
};

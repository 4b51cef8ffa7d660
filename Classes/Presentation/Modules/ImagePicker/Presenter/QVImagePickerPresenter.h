/*
 * Sits between the picker's view, its router and the opener: view events come in through the view
 * output interface, and results leave through the module output. It must be owned by a shared_ptr,
 * because it passes itself to the opener with shared_from_this.
 */
#pragma once

#include "Classes/Presentation/Modules/ImagePicker/Interactor/QVImagePickerInteractorOutput.h"
#include "Classes/Presentation/Modules/ImagePicker/Presenter/QVImagePickerModuleInput.h"
#include "Classes/Presentation/Modules/ImagePicker/View/QVImagePickerViewOutput.h"

#include <memory>

class QVImagePickerInteractorInput;
class QVImagePickerModuleOutput;
class QVImagePickerRouterInput;
class QVImagePickerViewInput;

// Hands the picked photo to the opener once, then closes the picker. The opener's presenter is
// held while the picker shows. Main thread only.
class QVImagePickerPresenter final : public QVImagePickerModuleInput,
                                     public QVImagePickerViewOutput,
                                     public QVImagePickerInteractorOutput,
                                     public std::enable_shared_from_this<QVImagePickerPresenter> {
public:
    // Weak because the view controller holds this presenter strongly through its output; two
    // strong pointers would keep both alive for good.
    std::weak_ptr<QVImagePickerViewInput> view;
    std::shared_ptr<QVImagePickerInteractorInput> interactor;
    // Must be set before a photo is picked, as each pick ends with a call on it.
    std::shared_ptr<QVImagePickerRouterInput> router;
    std::shared_ptr<QVImagePickerModuleOutput> moduleOutput;

    // Empty, as the picker takes no settings from its opener.
    void configureModule() override {}
    void setModuleOutput(const std::shared_ptr<platform::ModuleOutput>& output) override;

    void didTriggerViewReadyEvent() override;
    void didSelectImage(const platform::Image& image) override;
};

/*
 * Passes the view's events on: the ready event goes back to the view, while a picked photo goes to
 * the opener and then closes the picker through the router.
 */
#include "Classes/Presentation/Modules/ImagePicker/Presenter/QVImagePickerPresenter.h"

#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/ImagePicker/QVImagePickerModuleOutput.h"
#include "Classes/Presentation/Modules/ImagePicker/Router/QVImagePickerRouterInput.h"
#include "Classes/Presentation/Modules/ImagePicker/View/QVImagePickerViewInput.h"

void QVImagePickerPresenter::setModuleOutput(
    const std::shared_ptr<platform::ModuleOutput>& output) {
    // An output of another type casts to null, and a pick then closes the picker without being
    // reported.
    moduleOutput = std::dynamic_pointer_cast<QVImagePickerModuleOutput>(output);
}

void QVImagePickerPresenter::didTriggerViewReadyEvent() {
    if (auto shown = view.lock()) shown->setupInitialState();
}

void QVImagePickerPresenter::didSelectImage(const platform::Image& image) {
    // The opener is told before the close, so it gets the module while the picker is still up.
    if (moduleOutput)
        moduleOutput->moduleImagePickerDidSelectImage(
            std::static_pointer_cast<platform::ModuleInput>(shared_from_this()), image);
    // Runs with or without an output, so a pick ends the picker either way.
    QVRequired(*this, router, "router").closeModule();
}

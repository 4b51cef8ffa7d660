/*
 * Describes how the photo picker's parts refer to one another, with the presenter at the centre:
 * it gets the view, interactor and router, and the view and interactor get it back as output. The
 * router reaches the screen through the view. These references form cycles, so each one is given
 * to define as a named lambda and not resolved while the definition is being written.
 */
#include "Classes/Presentation/Modules/ImagePicker/Assembly/QVImagePickerAssembly.h"

#include "Classes/Presentation/Modules/ImagePicker/Interactor/QVImagePickerInteractor.h"
#include "Classes/Presentation/Modules/ImagePicker/Presenter/QVImagePickerPresenter.h"
#include "Classes/Presentation/Modules/ImagePicker/Router/QVImagePickerRouter.h"
#include "Classes/Presentation/Modules/ImagePicker/View/QVImagePickerViewController.h"

// Names each component method of this class, so one added to the header belongs in this list too.
void QVImagePickerAssembly::declare() {
    accessors(&QVImagePickerAssembly::viewImagePickerModule,
              &QVImagePickerAssembly::interactorImagePickerModule,
              &QVImagePickerAssembly::presenterImagePickerModule,
              &QVImagePickerAssembly::routerImagePickerModule);
}

std::shared_ptr<QVImagePickerViewController> QVImagePickerAssembly::viewImagePickerModule() {
    // The key repeats the method's name, as in the other definitions, and each injection's key
    // repeats the member it sets.
    return define<QVImagePickerViewController>(
        "viewImagePickerModule",
        {{"output", [this](auto& v) { v.output = presenterImagePickerModule(); }},
         {"moduleInput", [this](auto& v) { v.moduleInput = presenterImagePickerModule(); }}});
}

std::shared_ptr<QVImagePickerInteractor> QVImagePickerAssembly::interactorImagePickerModule() {
    return define<QVImagePickerInteractor>(
        "interactorImagePickerModule",
        {{"output", [this](auto& i) { i.output = presenterImagePickerModule(); }}});
}

std::shared_ptr<QVImagePickerPresenter> QVImagePickerAssembly::presenterImagePickerModule() {
    return define<QVImagePickerPresenter>(
        "presenterImagePickerModule",
        {{"view", [this](auto& p) { p.view = viewImagePickerModule(); }},
         {"interactor", [this](auto& p) { p.interactor = interactorImagePickerModule(); }},
         {"router", [this](auto& p) { p.router = routerImagePickerModule(); }}});
}

std::shared_ptr<QVImagePickerRouter> QVImagePickerAssembly::routerImagePickerModule() {
    return define<QVImagePickerRouter>("routerImagePickerModule",
                                       {{"transitionHandler", [this](auto& r) {
                                             // The view controller doubles as the router's
                                             // transition handler, so navigation starts from the
                                             // picker's own screen.
                                             r.transitionHandler = viewImagePickerModule();
                                         }}});
}

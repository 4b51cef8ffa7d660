/*
 * Opens the image picker as a modal screen over the caller's navigation controller and connects
 * the given output to the picker's module.
 */
#include "Classes/Presentation/Routes/QVImagePickerRoute.h"

#include "Classes/Presentation/Modules/ImagePicker/QVImagePickerModuleOutput.h"
#include "Platform/Navigation/OpenModulePromise.h"
#include "Platform/Navigation/TransitionHandler.h"
#include "Platform/UI/NavigationController.h"

void QVImagePickerRoute::openImagePickerModuleWithOutputAndTransitionHandler(
    const std::shared_ptr<QVImagePickerModuleOutput>& output,
    const std::shared_ptr<platform::TransitionHandler>& transitionHandler) {
    // Without a handler or a factory the request is dropped silently, and the output hears
    // nothing.
    if (!transitionHandler || !moduleFactory) return;
    transitionHandler
        ->openModuleUsingFactory(moduleFactory,
                                 [](const std::shared_ptr<platform::ViewController>& source,
                                    const std::shared_ptr<platform::ViewController>& destination) {
                                     // The navigation controller presents the picker, not the
                                     // source screen; a source outside a navigation stack presents
                                     // nothing.
                                     if (auto navigation = source->navigationController())
                                         navigation->presentViewController(destination, true);
                                 })
        ->thenChainUsingBlock([output](const std::shared_ptr<platform::ModuleInput>&) {
            // The block holds the output strongly until the promise lets go of it, so the output
            // is still there when the module is ready to be linked.
            return std::static_pointer_cast<platform::ModuleOutput>(output);
        });
}

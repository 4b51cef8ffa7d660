/*
 * Closes the picker through the transition handler, and does nothing once that handler is gone.
 */
#include "Classes/Presentation/Modules/ImagePicker/Router/QVImagePickerRouter.h"

#include "Platform/Navigation/TransitionHandler.h"

void QVImagePickerRouter::closeModule() {
    if (auto handler = transitionHandler.lock()) handler->closeCurrentModule(true);
}

/*
 * Opens the photo picker over the page's transition handler, which is held weakly; if that is
 * gone, the route is called with a null handler.
 */
#include "Classes/Presentation/Modules/ProfileImage/Router/QVProfileImageRouter.h"

#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Routes/QVImagePickerRoute.h"

void QVProfileImageRouter::openImagePickerModuleWithOutput(
    const std::shared_ptr<QVImagePickerModuleOutput>& output) {
    QVRequired(*this, imagePickerRoute, "imagePickerRoute")
        .openImagePickerModuleWithOutputAndTransitionHandler(output, transitionHandler.lock());
}

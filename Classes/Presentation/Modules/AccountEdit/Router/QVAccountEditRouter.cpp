/*
 * Carries out the editor's navigation on behalf of its presenter. Closing goes straight to the
 * transition handler, and the two investor choosers open by segue through QVModuleOpener. The
 * photo picker goes through its own route, after a check that its scene exists. The identifiers
 * used to open screens are also the ones destinations() reports.
 */
#include "Classes/Presentation/Modules/AccountEdit/Router/QVAccountEditRouter.h"

#include "Classes/Presentation/Routes/QVImagePickerRoute.h"
#include "Classes/Presentation/Routes/QVModuleOpener.h"
#include "Classes/Presentation/Routes/QVRoutesAssembly.h"
#include "Platform/Foundation/Console.h"

void QVAccountEditRouter::closeModule() {
    // The handler is held weakly, so once the screen is gone this does nothing.
    if (auto handler = transitionHandler.lock()) handler->closeCurrentModule(true);
}

void QVAccountEditRouter::openImagePickerModuleWithOutput(
    const std::shared_ptr<QVImagePickerModuleOutput>& output) {
    // The picker's scene may not be in the storyboard yet; asking for it then opens nothing.
    if (!imagePickerRoute ||
        !QVModuleOpener::hasScene(QVRoutesAssembly::kImagePickerStoryboardName,
                                  QVRoutesAssembly::kImagePickerRestorationId)) {
        platform::Console::log("No screen yet for the photo picker");
        return;
    }
    imagePickerRoute->openImagePickerModuleWithOutputAndTransitionHandler(output,
                                                                          transitionHandler.lock());
}

void QVAccountEditRouter::openInvestorLevelModuleWithOutput(
    const std::shared_ptr<platform::ModuleOutput>& output) {
    // The block ignores the opened module's input and only hands back `output`, the object meant
    // to receive the chooser's answer.
    QVModuleOpener::performSegue(
        transitionHandler, QVAccountEditRouterShowInvestorLevelSegueIdentifier,
        [output](const std::shared_ptr<platform::ModuleInput>&) { return output; });
}

void QVAccountEditRouter::openInvestorTypeModuleWithOutput(
    const std::shared_ptr<platform::ModuleOutput>& output) {
    QVModuleOpener::performSegue(
        transitionHandler, QVAccountEditRouterShowInvestorTypeSegueIdentifier,
        [output](const std::shared_ptr<platform::ModuleInput>&) { return output; });
}

// Built from the same constants as the open methods, so a renamed segue or scene changes in both
// places. A screen newly opened by this router has to be added here by hand.
std::vector<QVRouteDestination> QVAccountEditRouter::destinations() {
    return {QVRouteDestination::bySegue(QVAccountEditRouterShowInvestorLevelSegueIdentifier),
            QVRouteDestination::bySegue(QVAccountEditRouterShowInvestorTypeSegueIdentifier),
            QVRouteDestination::byScene(QVRoutesAssembly::kImagePickerStoryboardName,
                                        QVRoutesAssembly::kImagePickerRestorationId)};
}

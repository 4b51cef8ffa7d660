/*
 * Declares the router that turns the editor's navigation requests into segues and routes. Its two
 * collaborators are public fields, to be set before the open methods are called.
 */
#pragma once

#include "Classes/Presentation/Modules/AccountEdit/Router/QVAccountEditRouterInput.h"
#include "Classes/Presentation/Routes/QVRouteDestination.h"

#include <memory>
#include <vector>

namespace platform {
class TransitionHandler;
}

class QVImagePickerRoute;

// Closes the editor, or opens the photo picker and the investor choosers, which answer the
// editor's presenter. Main thread only.
class QVAccountEditRouter final : public QVAccountEditRouterInput {
public:
    static constexpr const char* QVAccountEditRouterShowInvestorLevelSegueIdentifier =
        "show_investor_level";
    static constexpr const char* QVAccountEditRouterShowInvestorTypeSegueIdentifier =
        "show_investor_type";

    // Static, so the list can be read without building a router or a screen.
    static std::vector<QVRouteDestination> destinations();

    // Weak, so the router does not keep the screen alive.
    std::weak_ptr<platform::TransitionHandler> transitionHandler;
    // May be null: the picker request is then logged and dropped.
    std::shared_ptr<QVImagePickerRoute> imagePickerRoute;

    void closeModule() override;
    void openImagePickerModuleWithOutput(
        const std::shared_ptr<QVImagePickerModuleOutput>& output) override;
    void openInvestorLevelModuleWithOutput(
        const std::shared_ptr<platform::ModuleOutput>& output) override;
    void openInvestorTypeModuleWithOutput(
        const std::shared_ptr<platform::ModuleOutput>& output) override;
};

#pragma once

#include "Classes/Presentation/Modules/SignUpBase/QVSignUpBaseRouterInput.h"
#include "Classes/Presentation/Routes/QVRouteDestination.h"

#include <memory>
#include <vector>

namespace platform {
class TransitionHandler;
}

// Turns the server's step identifiers into wizard pages: the page of the "Login" storyboard whose
// restoration identifier is the step, pushed onto the login container. A step without a page, like
// none, ends the wizard on landing. Holds the page weakly. Main thread only.
class QVSignUpBaseRouter : public virtual QVSignUpBaseRouterInput {
public:
    static constexpr const char* kLoginStoryboardName = "Login";
    static constexpr const char* QVSignUpBaseRouterCloseSegueIdentifier = "close_signup";

    // Every fixed way out this router may take, for the route test; the wizard's pages are opened
    // by the server's step identifiers and fall back to landing when the storyboard has none.
    static std::vector<QVRouteDestination> destinations();

    std::weak_ptr<platform::TransitionHandler> transitionHandler;

    void openModuleWithID(const std::optional<std::string>& step) override;
    void openLandingModule() override;
    void closeModule() override;
};

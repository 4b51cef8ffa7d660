#pragma once

#include "Classes/Presentation/Modules/LoginPassword/Router/QVLoginPasswordRouterInput.h"
#include "Classes/Presentation/Routes/QVRouteDestination.h"

#include <memory>
#include <vector>

namespace platform {
class TransitionHandler;
}

// Leaves the login for landing by the unwind segue. Holds the page weakly. Main thread only.
class QVLoginPasswordRouter final : public QVLoginPasswordRouterInput {
public:
    static constexpr const char* QVLoginPasswordRouterCloseSegueIdentifier = "close_password";

    // Every way out this router may take, for the route test.
    static std::vector<QVRouteDestination> destinations();

    std::weak_ptr<platform::TransitionHandler> transitionHandler;

    void openLandingModule() override;
    void closeModuleWithError(const QVError& error) override;
};

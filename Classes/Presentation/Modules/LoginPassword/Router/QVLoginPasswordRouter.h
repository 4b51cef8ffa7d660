#pragma once

#include "Classes/Presentation/Modules/LoginPassword/Router/QVLoginPasswordRouterInput.h"

#include <memory>

namespace platform {
class TransitionHandler;
}

// Leaves the login for landing by the unwind segue. Holds the page weakly. Main thread only.
class QVLoginPasswordRouter final : public QVLoginPasswordRouterInput {
public:
    static constexpr const char* QVLoginPasswordRouterCloseSegueIdentifier = "close_password";

    std::weak_ptr<platform::TransitionHandler> transitionHandler;

    void openLandingModule() override;
    void closeModuleWithError(const QVError& error) override;
};

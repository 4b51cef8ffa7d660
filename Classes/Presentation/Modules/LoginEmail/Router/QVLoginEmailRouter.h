#pragma once

#include "Classes/Presentation/Modules/LoginEmail/Router/QVLoginEmailRouterInput.h"
#include "Classes/Presentation/Routes/QVRouteDestination.h"

#include <memory>
#include <vector>

namespace platform {
class TransitionHandler;
}

// The e-mail page's ways on: the password page, the sign-up wizard, or back to landing. Holds the
// page weakly. Main thread only.
class QVLoginEmailRouter final : public QVLoginEmailRouterInput {
public:
    static constexpr const char* QVLoginEmailRouterShowPasswordSegueIdentifier = "show_password";
    static constexpr const char* QVLoginEmailRouterOpenSignUpSegueIdentifier = "show_signup";
    static constexpr const char* QVLoginEmailRouterCloseSegueIdentifier = "close_login";

    // Every way out this router may take, for the route test.
    static std::vector<QVRouteDestination> destinations();

    std::weak_ptr<platform::TransitionHandler> transitionHandler;

    void showPasswordScreenWithEmailData(const std::shared_ptr<QVEmailData>& emailData) override;
    void openSignUpModuleWithEmail(const std::string& email) override;
    void close() override;
    void closeWithError(const QVError& error) override;
};

#pragma once

#include "Classes/Presentation/Modules/ConfirmPhoneNumber/Router/QVConfirmPhoneNumberRouterInput.h"
#include "Classes/Presentation/Routes/QVRouteDestination.h"

#include <memory>
#include <vector>

namespace platform {
class TransitionHandler;
}

// Back to the account screen once the number is confirmed. Holds the screen weakly. Main thread
// only.
class QVConfirmPhoneNumberRouter final : public QVConfirmPhoneNumberRouterInput {
public:
    static constexpr const char* QVConfirmPhoneNumberRouterUnwindToAccountSegueIdentifier =
        "unwind_to_account_module";

    // Every way out this router may take, for the route test.
    static std::vector<QVRouteDestination> destinations();

    std::weak_ptr<platform::TransitionHandler> transitionHandler;

    void closeModulesChain() override;
};

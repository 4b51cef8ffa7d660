#pragma once

#include "Classes/Presentation/Modules/ConfirmPhoneNumber/Router/QVConfirmPhoneNumberRouterInput.h"

#include <memory>

namespace platform {
class TransitionHandler;
}

// Back to the account screen once the number is confirmed. Holds the screen weakly. Main thread
// only.
class QVConfirmPhoneNumberRouter final : public QVConfirmPhoneNumberRouterInput {
public:
    static constexpr const char* QVConfirmPhoneNumberRouterUnwindToAccountSegueIdentifier =
        "unwind_to_account_module";

    std::weak_ptr<platform::TransitionHandler> transitionHandler;

    void closeModulesChain() override;
};

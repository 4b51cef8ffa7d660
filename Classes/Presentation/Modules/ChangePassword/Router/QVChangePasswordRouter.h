#pragma once

#include "Classes/Presentation/Modules/ChangePassword/Router/QVChangePasswordRouterInput.h"

#include <memory>

namespace platform {
class TransitionHandler;
}

// The password change only closes. Main thread only.
class QVChangePasswordRouter final : public QVChangePasswordRouterInput {
public:
    std::weak_ptr<platform::TransitionHandler> transitionHandler;

    void closeModule() override;
};

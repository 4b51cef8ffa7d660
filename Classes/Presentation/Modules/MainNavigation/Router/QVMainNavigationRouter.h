#pragma once

#include "Classes/Presentation/Modules/MainNavigation/Router/QVMainNavigationRouterInput.h"

#include <memory>

class QVMainNavigationTransitionHandlerProtocol;

// Takes the member back to landing through the root navigation. Main thread only.
class QVMainNavigationRouter final : public QVMainNavigationRouterInput {
public:
    std::weak_ptr<QVMainNavigationTransitionHandlerProtocol> transitionHandler;

    void openLandingModuleCompletion(std::function<void()> completion) override;
};

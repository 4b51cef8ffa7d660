#pragma once

#include "Classes/Presentation/Modules/DebugOptions/Router/QVDebugOptionsRouterInput.h"

#include <memory>

namespace platform {
class TransitionHandler;
}

// Closes the debug options the way they were opened. Main thread only.
class QVDebugOptionsRouter final : public QVDebugOptionsRouterInput {
public:
    std::weak_ptr<platform::TransitionHandler> transitionHandler;

    void closeModule() override;
};

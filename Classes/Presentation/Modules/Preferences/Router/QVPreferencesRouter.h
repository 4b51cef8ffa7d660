#pragma once

#include "Classes/Presentation/Modules/Preferences/Router/QVPreferencesRouterInput.h"

#include <memory>

namespace platform {
class TransitionHandler;
}

// The preferences only close. Main thread only.
class QVPreferencesRouter final : public QVPreferencesRouterInput {
public:
    std::weak_ptr<platform::TransitionHandler> transitionHandler;

    void close() override;
};

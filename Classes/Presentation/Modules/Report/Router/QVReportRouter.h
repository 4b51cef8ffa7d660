/*
 * Lets the presenter close the screen; the handler is weak because the screen owns the presenter,
 * which owns this router.
 */
#pragma once

#include "Classes/Presentation/Modules/Report/Router/QVReportRouterInput.h"

#include <memory>

namespace platform {
class TransitionHandler;
}

class QVReportRouter final : public QVReportRouterInput {
public:
    std::weak_ptr<platform::TransitionHandler> transitionHandler;

    void close() override;
};

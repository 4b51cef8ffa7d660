#pragma once

#include <functional>

// Where the root navigation goes.
class QVMainNavigationRouterInput {
public:
    virtual ~QVMainNavigationRouterInput() = default;

    // Back to landing in its welcome state; then the completion, when given.
    virtual void openLandingModuleCompletion(std::function<void()> completion) = 0;
};

#pragma once

#include "Platform/Foundation/QVError.h"

class QVLoginPasswordRouterInput {
public:
    virtual ~QVLoginPasswordRouterInput() = default;

    // Back to landing, which opens the tab bar.
    virtual void openLandingModule() = 0;
    // Back to landing without signing in.
    virtual void closeModuleWithError(const QVError& error) = 0;
};

#pragma once

#include "Platform/Foundation/QVError.h"

#include <cstdint>

// What the root navigation's presenter tells its view.
class QVMainNavigationViewInput {
public:
    virtual ~QVMainNavigationViewInput() = default;

    virtual void setupInitialState() = 0;
    // "Later" and "Update"; the title is the error's description.
    virtual void showUpdateAvailableAlertWithError(const QVError& error) = 0;
    // "Update" alone.
    virtual void showUpdateRequiredAlertWithError(const QVError& error) = 0;
    // The controllers on the root navigation stack.
    virtual int64_t viewControllersCount() = 0;
};

/*
 * Lets the presenter ask for a move off the e-mail page without knowing about segues or the pages
 * behind them.
 */
#pragma once

#include "Platform/Foundation/QVError.h"

#include <memory>
#include <string>

class QVEmailData;

class QVLoginEmailRouterInput {
public:
    virtual ~QVLoginEmailRouterInput() = default;

    virtual void showPasswordScreenWithEmailData(const std::shared_ptr<QVEmailData>& emailData) = 0;
    virtual void openSignUpModuleWithEmail(const std::string& email) = 0;
    virtual void close() = 0;
    virtual void closeWithError(const QVError& error) = 0;
};

/*
 * Carries the outcome of setInvestorLevel back to the presenter, which keeps the list disabled
 * until one of the two calls arrives.
 */
#pragma once

#include "Platform/Foundation/QVError.h"

#include <memory>
#include <optional>
#include <string>

class QVInvestorLevel;

class QVInvestorLevelInteractorOutput {
public:
    virtual ~QVInvestorLevelInteractorOutput() = default;

    /* nextStepID may be empty; the presenter passes it to the router either way. */
    virtual void didSetInvestorLevel(const std::shared_ptr<QVInvestorLevel>& level,
                                     const std::optional<std::string>& nextStepID) = 0;
    virtual void didFailToSetInvestorLevel(const std::shared_ptr<QVInvestorLevel>& level,
                                           const QVError& error) = 0;
};

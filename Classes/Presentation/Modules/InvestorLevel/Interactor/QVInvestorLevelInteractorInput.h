/*
 * Lets the presenter hand over a chosen level when no module output is set.
 */
#pragma once

#include <memory>

class QVInvestorLevel;

class QVInvestorLevelInteractorInput {
public:
    virtual ~QVInvestorLevelInteractorInput() = default;

    virtual void setInvestorLevel(const std::shared_ptr<QVInvestorLevel>& level) = 0;
};

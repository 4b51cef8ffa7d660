#pragma once

#include "Classes/Presentation/Modules/InvestorLevel/Interactor/QVInvestorLevelInteractorInput.h"

#include <memory>

class QVInvestorLevelInteractorOutput;
class QVSignupService;

// Saves the chosen level as the wizard's level step. Main thread only.
class QVInvestorLevelInteractor final : public QVInvestorLevelInteractorInput {
public:
    std::weak_ptr<QVInvestorLevelInteractorOutput> output;
    std::shared_ptr<QVSignupService> signupService;

    void setInvestorLevel(const std::shared_ptr<QVInvestorLevel>& level) override;
};

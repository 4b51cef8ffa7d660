#pragma once

#include "Classes/Presentation/Modules/InvestorType/Interactor/QVInvestorTypeInteractorInput.h"
#include "Classes/Presentation/Modules/SignUpBase/QVSignupBaseInteractor.h"

#include <memory>

class QVInvestorTypeInteractorOutput;
class QVInvestorTypesService;

// Loads the investor type tree and saves the picked leaf as the wizard's type step. Main thread
// only.
class QVInvestorTypeInteractor final : public QVSignupBaseInteractor,
                                       public QVInvestorTypeInteractorInput {
public:
    std::weak_ptr<QVInvestorTypeInteractorOutput> output;
    std::shared_ptr<QVInvestorTypesService> investorTypesService;

    std::optional<std::string> skipStep(const std::string& step) override;
    void loadInvestorTypes() override;
    void chooseInvestorType(const std::shared_ptr<QVInvestorType>& investorType) override;
};

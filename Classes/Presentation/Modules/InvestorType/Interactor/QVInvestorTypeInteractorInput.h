/*
 * The requests the presenter makes of its interactor; answers come back through
 * QVInvestorTypeInteractorOutput, not as return values.
 */
#pragma once

#include "Classes/Presentation/Modules/SignUpBase/QVSignupBaseInteractorInput.h"

#include <memory>

class QVInvestorType;

class QVInvestorTypeInteractorInput : public QVSignupBaseInteractorInput {
public:
    virtual void loadInvestorTypes() = 0;
    virtual void chooseInvestorType(const std::shared_ptr<QVInvestorType>& investorType) = 0;
};

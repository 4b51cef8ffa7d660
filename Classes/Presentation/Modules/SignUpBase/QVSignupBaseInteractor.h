#pragma once

#include "Classes/Presentation/Modules/SignUpBase/QVSignupBaseInteractorInput.h"

#include <memory>

class QVSignupService;

// What every wizard page's interactor can ask of the sign-up service.
class QVSignupBaseInteractor : public QVSignupBaseInteractorInput {
public:
    std::shared_ptr<QVSignupService> signupService;

    std::optional<std::string> skipStep(const std::string& step) override;
};

#pragma once

#include "Classes/Presentation/Modules/LoginEmail/Interactor/QVLoginEmailInteractorInput.h"

#include <memory>

class QVAuthorizationService;
class QVEmailValidator;
class QVLoginEmailInteractorOutput;

// Checks an address's form, then whether the server knows it. Main thread only.
class QVLoginEmailInteractor final : public QVLoginEmailInteractorInput {
public:
    std::weak_ptr<QVLoginEmailInteractorOutput> output;
    std::shared_ptr<QVEmailValidator> emailValidator;
    std::shared_ptr<QVAuthorizationService> loginService;

    void validateEmail(const std::string& email) override;
    void checkWhetherTheEmailExistInDatabase(const std::string& email) override;
};

/*
 * Declares the interactor that turns the password presenter's requests into calls on a validator
 * and the authorization service.
 */
#pragma once

#include "Classes/Presentation/Modules/LoginPassword/Interactor/QVLoginPasswordInteractorInput.h"

#include <memory>

class QVAuthorizationService;
class QVLoginPasswordInteractorOutput;
class QVTextValidating;

// Checks the typed password, signs in and asks for a reset. Main thread only.
class QVLoginPasswordInteractor final : public QVLoginPasswordInteractorInput {
public:
    // Weak, so a request under way does not keep the presenter alive.
    std::weak_ptr<QVLoginPasswordInteractorOutput> output;
    std::shared_ptr<QVAuthorizationService> loginService;
    // Held by its interface, so the password rule is chosen where the page is wired.
    std::shared_ptr<QVTextValidating> passwordValidator;

    void validatePassword(const std::string& password) override;
    void loginWithEmailAndPassword(const std::string& email, const std::string& password) override;
    void resetPasswordForEmail(const std::string& email) override;
};

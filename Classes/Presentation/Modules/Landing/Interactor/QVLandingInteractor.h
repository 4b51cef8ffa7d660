#pragma once

#include "Classes/Presentation/Modules/Landing/Interactor/QVLandingInteractorInput.h"

#include <memory>

class QVAuthorizationService;
class QVLandingInteractorOutput;
class QVSessionStorage;

// Restores the session the device kept, or signs in with Google. Main thread only.
class QVLandingInteractor final : public QVLandingInteractorInput,
                                  public std::enable_shared_from_this<QVLandingInteractor> {
public:
    std::weak_ptr<QVLandingInteractorOutput> output;
    std::shared_ptr<QVAuthorizationService> authorizationService;
    std::shared_ptr<QVSessionStorage> sessionStorage;

    void checkForCachedSession() override;
    void validateCachedSessionWithData(const nlohmann::json& data) override;
    void loginWithGoogle() override;
};

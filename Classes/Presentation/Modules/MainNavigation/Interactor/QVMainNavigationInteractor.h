/*
 * Declares the link between the session services and the root navigation. The services are
 * dereferenced without checks, so all three must be set before the methods that use them are
 * called.
 */
#pragma once

#include "Classes/Presentation/Modules/MainNavigation/Interactor/QVMainNavigationInteractorInput.h"

#include <memory>

class QVAuthorizationService;
class QVDeAuthorizationService;
class QVMainNavigationInteractorOutput;
class QVSessionStorage;

// Hears the refused-session and update events of every request, and signs the member out.
// Main thread only.
class QVMainNavigationInteractor final
    : public QVMainNavigationInteractorInput,
      public std::enable_shared_from_this<QVMainNavigationInteractor> {
public:
    // Weak, because the presenter uses the interactor in turn; two strong references would keep
    // both alive.
    std::weak_ptr<QVMainNavigationInteractorOutput> output;
    std::shared_ptr<QVSessionStorage> sessionStorage;
    std::shared_ptr<QVAuthorizationService> authorizationService;
    std::shared_ptr<QVDeAuthorizationService> deAuthorizationService;

    void beginDeAuthorizationObserve() override;
    void beginVersionAvailableObserve() override;
    void beginVersionRequiredObserve() override;
    bool isUserAuthorized() override;
    void logout() override;
};

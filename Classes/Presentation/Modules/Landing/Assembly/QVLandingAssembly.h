/*
 * Declares one method for each part of the landing module, so that any part can ask for its
 * neighbours by calling the matching method.
 */
#pragma once

#include "Classes/Presentation/Modules/Base/QVScreenAssembly.h"

#include <memory>

class QVLandingInteractor;
class QVLandingPresenter;
class QVLandingRouter;
class QVLandingViewController;
class QVServices;

// Wires the landing module around the view controller its storyboard scene makes.
class QVLandingAssembly final : public QVScreenAssembly {
public:
    std::shared_ptr<QVLandingViewController> viewLandingModule();
    std::shared_ptr<QVLandingPresenter> presenterLandingModule();
    std::shared_ptr<QVLandingInteractor> interactorLandingModule();
    std::shared_ptr<QVLandingRouter> routerLandingModule();

protected:
    void declare() override;

private:
    // Source of the authorization service and the session storage that the interactor is given.
    std::shared_ptr<QVServices> services_;
};

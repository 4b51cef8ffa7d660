/*
 * Declares an assembly with one accessor for each part of the picture page, plus the two
 * collaborators those parts draw on: services for signup and routes for the photo picker.
 */
#pragma once

#include "Classes/Presentation/Modules/Base/QVScreenAssembly.h"

#include <memory>

class QVProfileImageInteractor;
class QVProfileImagePresenter;
class QVProfileImageRouter;
class QVProfileImageViewController;
class QVRoutes;
class QVServices;

// Wires the wizard's picture page around the controller its "Login" scene makes.
class QVProfileImageAssembly final : public QVScreenAssembly {
public:
    std::shared_ptr<QVProfileImageViewController> viewProfileImageModule();
    std::shared_ptr<QVProfileImageInteractor> interactorProfileImageModule();
    std::shared_ptr<QVProfileImagePresenter> presenterProfileImageModule();
    std::shared_ptr<QVProfileImageRouter> routerProfileImageModule();

protected:
    void declare() override;

private:
    std::shared_ptr<QVServices> services_;
    // May be null: the router definition checks it before asking for the picker route, unlike
    // services_, which is used directly.
    std::shared_ptr<QVRoutes> routes_;
};

/*
 * Declares the assembly that builds the password change and joins its parts through four
 * accessors. The two public pointers supply the account service and the password validator. The
 * interactor's wiring reads them without a null check, so they must be set first.
 */
#pragma once

#include "Classes/Presentation/Modules/Base/QVScreenAssembly.h"

#include <memory>

class QVChangePasswordInteractor;
class QVChangePasswordPresenter;
class QVChangePasswordRouter;
class QVChangePasswordViewController;
class QVDataValidators;
class QVServices;

// Wires the password change around the view controller its scene makes.
class QVChangePasswordAssembly final : public QVScreenAssembly {
public:
    std::shared_ptr<QVServices> services;
    std::shared_ptr<QVDataValidators> validatorsAssembly;

    std::shared_ptr<QVChangePasswordViewController> viewChangePasswordModule();
    std::shared_ptr<QVChangePasswordInteractor> interactorChangePasswordModule();
    std::shared_ptr<QVChangePasswordPresenter> presenterChangePasswordModule();
    std::shared_ptr<QVChangePasswordRouter> routerChangePasswordModule();

protected:
    void declare() override;
};

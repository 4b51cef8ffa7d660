/*
 * Declares one factory for each object of the step, with the services and validators that the
 * interactor's dependencies are drawn from.
 */
#pragma once

#include "Classes/Presentation/Modules/Base/QVScreenAssembly.h"

#include <memory>

class QVDataValidators;
class QVServices;
class QVSignUpInteractor;
class QVSignUpPresenter;
class QVSignUpRouter;
class QVSignUpViewController;

// Wires the name step around the view controller its storyboard scene makes.
class QVSignUpAssembly final : public QVScreenAssembly {
public:
    std::shared_ptr<QVSignUpViewController> viewSignUpModule();
    std::shared_ptr<QVSignUpInteractor> interactorSignUpModule();
    std::shared_ptr<QVSignUpPresenter> presenterSignUpModule();
    std::shared_ptr<QVSignUpRouter> routerSignUpModule();

protected:
    void declare() override;

private:
    // Both are registered in declare() and have to be set before the interactor's setters run,
    // since those dereference them.
    std::shared_ptr<QVServices> services_;
    std::shared_ptr<QVDataValidators> validators_;
};

/*
 * Declares one accessor for each object of the e-mail page, with declare() registering them. The
 * accessors are public, so a single object can be asked for by itself.
 */
#pragma once

#include "Classes/Presentation/Modules/Base/QVScreenAssembly.h"

#include <memory>

class QVEmailValidator;
class QVLoginEmailInteractor;
class QVLoginEmailPresenter;
class QVLoginEmailRouter;
class QVLoginEmailViewController;
class QVServices;

// Wires the e-mail page around the view controller its storyboard scene makes.
class QVLoginEmailAssembly final : public QVScreenAssembly {
public:
    std::shared_ptr<QVLoginEmailViewController> viewLoginEmailModule();
    std::shared_ptr<QVLoginEmailInteractor> interactorLoginEmailModule();
    std::shared_ptr<QVLoginEmailPresenter> presenterLoginEmailModule();
    std::shared_ptr<QVLoginEmailRouter> routerLoginEmailModule();
    std::shared_ptr<QVEmailValidator> emailValidator();

protected:
    void declare() override;

private:
    // Source of the authorization service; handed to collaborator() in declare().
    std::shared_ptr<QVServices> services_;
};

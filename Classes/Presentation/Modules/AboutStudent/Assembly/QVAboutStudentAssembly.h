/*
 * Declares one accessor for each object of the about-your-school step, so that the objects can be
 * joined by calling one another's accessors.
 */
#pragma once

#include "Classes/Presentation/Modules/Base/QVScreenAssembly.h"

#include <memory>

class QVAboutStudentCellItemsFactory;
class QVAboutStudentComponentItemsFactory;
class QVAboutStudentDataDisplayManager;
class QVAboutStudentInteractor;
class QVAboutStudentPresenter;
class QVAboutStudentRouter;
class QVAboutStudentViewController;
class QVServices;
class QVStudentInfoValidator;

// Wires the about-your-school step around the view controller its storyboard scene makes.
class QVAboutStudentAssembly final : public QVScreenAssembly {
public:
    // The other accessors reach the screen through this one: the presenter takes it as view, the
    // router as transition handler.
    std::shared_ptr<QVAboutStudentViewController> viewAboutStudentModule();
    std::shared_ptr<QVAboutStudentInteractor> interactorAboutStudentModule();
    std::shared_ptr<QVAboutStudentPresenter> presenterAboutStudentModule();
    std::shared_ptr<QVAboutStudentRouter> routerAboutStudentModule();
    std::shared_ptr<QVAboutStudentDataDisplayManager> dataDisplayManagerAboutStudentModule();
    std::shared_ptr<QVAboutStudentComponentItemsFactory> componentItemsFactoryAboutStudentModule();
    std::shared_ptr<QVAboutStudentCellItemsFactory> cellItemsFactoryAboutStudentModule();
    std::shared_ptr<QVStudentInfoValidator> studentInfoValidator();

protected:
    // Hands services_ and the accessors to the base class.
    void declare() override;

private:
    // Source of the signup and countries services for the interactor. It is passed to collaborator
    // in declare and is not assigned anywhere else in this class.
    std::shared_ptr<QVServices> services_;
};

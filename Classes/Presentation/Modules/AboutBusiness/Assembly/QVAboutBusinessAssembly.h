/*
 * Declares one accessor for each object of the screen, plus the declare() hook that registers them
 * with the base assembly.
 */
#pragma once

#include "Classes/Presentation/Modules/Base/QVScreenAssembly.h"

#include <memory>

// Forward declarations are enough because the accessors only return shared pointers; the source
// file includes the full types, which it needs to set their properties.
class QVAboutBusinessCellItemsFactory;
class QVAboutBusinessComponentItemsFactory;
class QVAboutBusinessDataDisplayManager;
class QVAboutBusinessInteractor;
class QVAboutBusinessPresenter;
class QVAboutBusinessRouter;
class QVAboutBusinessViewController;
class QVBusinessInfoValidator;
class QVServices;

// Wires the about-your-business step around the view controller its storyboard scene makes.
class QVAboutBusinessAssembly final : public QVScreenAssembly {
public:
    std::shared_ptr<QVAboutBusinessViewController> viewAboutBusinessModule();
    std::shared_ptr<QVAboutBusinessInteractor> interactorAboutBusinessModule();
    std::shared_ptr<QVAboutBusinessPresenter> presenterAboutBusinessModule();
    std::shared_ptr<QVAboutBusinessRouter> routerAboutBusinessModule();
    std::shared_ptr<QVAboutBusinessDataDisplayManager> dataDisplayManagerAboutBusinessModule();
    std::shared_ptr<QVAboutBusinessComponentItemsFactory>
    componentItemsFactoryAboutBusinessModule();
    std::shared_ptr<QVAboutBusinessCellItemsFactory> cellItemsFactoryAboutBusinessModule();
    std::shared_ptr<QVBusinessInfoValidator> businessInfoValidator();

protected:
    void declare() override;

private:
    // Null until the collaborator registered in declare() is supplied; only the interactor's
    // wiring reads it.
    std::shared_ptr<QVServices> services_;
};

/*
 * Declares the accessors for the level chooser's objects, and keeps the services assembly that the
 * interactor's signup service comes from. The accessors refer to each other, so asking for one
 * brings in the objects linked to it.
 */
#pragma once

#include "Classes/Presentation/Modules/Base/QVScreenAssembly.h"

#include <memory>

class QVInvestorLevelCellItemsFactory;
class QVInvestorLevelDataDisplayManager;
class QVInvestorLevelInteractor;
class QVInvestorLevelPresenter;
class QVInvestorLevelRouter;
class QVInvestorLevelSectionItemsFactory;
class QVInvestorLevelViewController;
class QVServices;

// Wires the level chooser around the view controller its storyboard scene makes.
class QVInvestorLevelAssembly final : public QVScreenAssembly {
public:
    // Serves three links: the presenter's view, the router's transition handler, and the screen
    // itself.
    std::shared_ptr<QVInvestorLevelViewController> viewInvestorLevelModule();
    std::shared_ptr<QVInvestorLevelInteractor> interactorInvestorLevelModule();
    std::shared_ptr<QVInvestorLevelPresenter> presenterInvestorLevelModule();
    std::shared_ptr<QVInvestorLevelRouter> routerInvestorLevelModule();
    std::shared_ptr<QVInvestorLevelDataDisplayManager> dataDisplayManagerInvestorLevelModule();
    std::shared_ptr<QVInvestorLevelSectionItemsFactory> sectionItemsFactoryInvestorLevelModule();
    std::shared_ptr<QVInvestorLevelCellItemsFactory> cellItemsFactoryInvestorLevelModule();

protected:
    // Registers the services dependency and all the accessors above.
    void declare() override;

private:
    // Not set by a constructor here but handed to collaborator() in declare; read when the
    // interactor gets its signup service.
    std::shared_ptr<QVServices> services_;
};

/*
 * Declares the factory methods for one investor type screen: its view controller, presenter,
 * interactor, router, table helpers and selection state, each handed out as a shared pointer. The
 * back references from presenter to view, from interactor to presenter and from the row factory to
 * the display manager are weak, so those links keep nothing alive by themselves.
 */
#pragma once

#include "Classes/Presentation/Modules/Base/QVScreenAssembly.h"

#include <memory>

class QVInvestorTypeCellItemsFactory;
class QVInvestorTypeDataDisplayManager;
class QVInvestorTypeInteractor;
class QVInvestorTypePresenter;
class QVInvestorTypeRouter;
class QVInvestorTypeSectionItemsFactory;
class QVInvestorTypeState;
class QVInvestorTypeViewController;
class QVInvsetorTypesStack;
class QVServices;

// Wires the investor type chooser around the view controller its storyboard scene makes.
class QVInvestorTypeAssembly final : public QVScreenAssembly {
public:
    std::shared_ptr<QVInvestorTypeViewController> viewInvestorTypeModule();
    std::shared_ptr<QVInvestorTypeInteractor> interactorInvestorTypeModule();
    std::shared_ptr<QVInvestorTypePresenter> presenterInvestorTypeModule();
    std::shared_ptr<QVInvestorTypeRouter> routerInvestorTypeModule();
    std::shared_ptr<QVInvestorTypeDataDisplayManager> dataDisplayManagerInvestorTypeModule();
    std::shared_ptr<QVInvestorTypeSectionItemsFactory> sectionItemsFactoryInvestorTypeModule();
    std::shared_ptr<QVInvestorTypeCellItemsFactory> cellItemsFactoryInvestorTypeModule();
    // The presenter makes an empty state for itself when none has been set on it.
    std::shared_ptr<QVInvestorTypeState> investorTypeState();
    std::shared_ptr<QVInvsetorTypesStack> investorTypesStack();

protected:
    void declare() override;

private:
    std::shared_ptr<QVServices> services_;
};

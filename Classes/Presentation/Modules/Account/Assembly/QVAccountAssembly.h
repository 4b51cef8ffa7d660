/*
 * Declares the builder for the account screen, with one method per object. The object types are
 * only forward declared, so including this header does not pull in the whole module.
 */
#pragma once

#include "Classes/Presentation/Modules/Base/QVScreenAssembly.h"

#include <memory>

class QVAccountCellItemsFactory;
class QVAccountDataDisplayManager;
class QVAccountInteractor;
class QVAccountPresenter;
class QVAccountRouter;
class QVAccountSectionItemsFactory;
class QVAccountViewController;
class QVAnalytics;
class QVServices;

// Wires the Settings tab around the view controller its scene makes.
class QVAccountAssembly final : public QVScreenAssembly {
public:
    // The injections dereference both collaborators without a check, so they have to be set before
    // a module is built.
    std::shared_ptr<QVServices> services;
    std::shared_ptr<QVAnalytics> analytics;

    std::shared_ptr<QVAccountViewController> viewAccountModule();
    std::shared_ptr<QVAccountInteractor> interactorAccountModule();
    std::shared_ptr<QVAccountPresenter> presenterAccountModule();
    std::shared_ptr<QVAccountRouter> routerAccountModule();
    std::shared_ptr<QVAccountDataDisplayManager> dataDisplayManagerAccountModule();
    std::shared_ptr<QVAccountSectionItemsFactory> sectionItemsFactoryAccountModule();
    std::shared_ptr<QVAccountCellItemsFactory> cellItemsFactoryAccountModule();

protected:
    // Registers the collaborators and the module methods.
    void declare() override;
};

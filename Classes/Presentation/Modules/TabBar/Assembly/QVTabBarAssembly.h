#pragma once

#include "Classes/Presentation/Modules/Base/QVScreenAssembly.h"

#include <memory>

class QVNotificationsDisplayManager;
class QVPageModulesFactoryAssembly;
class QVServices;
class QVTabBarInteractor;
class QVTabBarPresenter;
class QVTabBarRouter;
class QVTabBarViewController;

// Wires one tab bar module per view controller the storyboard makes: its presenter, interactor,
// router and banner manager, on the registry's shared services.
class QVTabBarAssembly final : public QVScreenAssembly {
public:
    const std::shared_ptr<QVServices>& servicesAssembly() const { return servicesAssembly_; }

    std::shared_ptr<QVTabBarViewController> viewTabBarModule();
    std::shared_ptr<QVTabBarInteractor> interactorTabBarModule();
    std::shared_ptr<QVTabBarPresenter> presenterTabBarModule();
    std::shared_ptr<QVTabBarRouter> routerTabBarModule();
    std::shared_ptr<QVNotificationsDisplayManager> notificationsDisplayManager();

protected:
    void declare() override;

private:
    std::shared_ptr<QVServices> servicesAssembly_;
    std::shared_ptr<QVPageModulesFactoryAssembly> pageModulesFactoryAssembly_;
};

/*
 * Declares the assembly with one getter for each part of the module. The getters are public, and
 * they also serve internally to connect the parts to one another.
 */
#pragma once

#include "Classes/Presentation/Modules/Base/QVScreenAssembly.h"

#include <memory>

class QVMainNavigationInteractor;
class QVMainNavigationPresenter;
class QVMainNavigationRouter;
class QVMainNavigationViewController;
class QVServices;

// Wires the root navigation module of the controller the "Main" storyboard makes at launch.
class QVMainNavigationAssembly final : public QVScreenAssembly {
public:
    const std::shared_ptr<QVServices>& servicesAssembly() const { return servicesAssembly_; }

    std::shared_ptr<QVMainNavigationViewController> viewMainNavigationModule();
    std::shared_ptr<QVMainNavigationInteractor> interactorMainNavigationModule();
    std::shared_ptr<QVMainNavigationPresenter> presenterMainNavigationModule();
    std::shared_ptr<QVMainNavigationRouter> routerMainNavigationModule();

protected:
    void declare() override;

private:
    // Must be set before the interactor is built, as its three services are fetched through this
    // pointer.
    std::shared_ptr<QVServices> servicesAssembly_;
};

#pragma once

#include "Classes/Presentation/Modules/Base/QVScreenAssembly.h"
#include "Classes/Presentation/Services/PageModulesFactory/PageAssemblies/QVEventAssembly.h"

#include <memory>

class QVAnalytics;
class QVEventCellItemsFactory;
class QVEventDataDisplayManager;
class QVEventInteractor;
class QVEventPresenter;
class QVEventRouter;
class QVEventSectionItemsFactory;
class QVEventViewController;
class QVPageModulesFactoryAssembly;
class QVServices;
namespace platform {
class StoryboardModuleFactory;
}

// Builds the event page around the scene "Main" makes for it; every module is new.
class QVEventModuleAssembly final : public QVScreenAssembly, public QVEventAssembly {
public:
    static constexpr const char* kRestorationId = "QVEventViewController";

    std::shared_ptr<QVServices> services;
    std::shared_ptr<QVAnalytics> analytics;
    // Tells the router which kinds have pages.
    std::shared_ptr<QVPageModulesFactoryAssembly> pageModulesFactoryAssembly;

    std::shared_ptr<platform::ModuleFactory> factoryEventModule() override;
    std::shared_ptr<platform::StoryboardModuleFactory> storyboardEventModule();
    std::shared_ptr<QVEventViewController> viewEventModule();
    std::shared_ptr<QVEventInteractor> interactorEventModule();
    std::shared_ptr<QVEventPresenter> presenterEventModule();
    std::shared_ptr<QVEventRouter> routerEventModule();
    std::shared_ptr<QVEventDataDisplayManager> dataDisplayManagerEventModule();
    std::shared_ptr<QVEventSectionItemsFactory> sectionItemsFactoryEventModule();
    std::shared_ptr<QVEventCellItemsFactory> cellItemsFactoryEventModule();

protected:
    void declare() override;
};

#pragma once

#include "Classes/Presentation/Modules/Base/QVScreenAssembly.h"
#include "Classes/Presentation/Services/PageModulesFactory/PageAssemblies/QVJobContentAssembly.h"

#include <memory>

class QVAnalytics;
class QVJobContentCellItemsFactory;
class QVJobContentDataDisplayManager;
class QVJobContentInteractor;
class QVJobContentPresenter;
class QVJobContentRouter;
class QVJobContentSectionItemsFactory;
class QVJobContentViewController;
class QVPageModulesFactoryAssembly;
class QVServices;
namespace platform {
class StoryboardModuleFactory;
}

// Builds the job and search-and-hire page around the scene "Main" makes for it; every module is
// new.
class QVJobContentModuleAssembly final : public QVScreenAssembly, public QVJobContentAssembly {
public:
    static constexpr const char* kRestorationId = "QVJobContentViewController";

    std::shared_ptr<QVServices> services;
    std::shared_ptr<QVAnalytics> analytics;
    // Tells the router which kinds have pages.
    std::shared_ptr<QVPageModulesFactoryAssembly> pageModulesFactoryAssembly;

    std::shared_ptr<platform::ModuleFactory> factoryJobContentModule() override;
    std::shared_ptr<platform::StoryboardModuleFactory> storyboardJobContentModule();
    std::shared_ptr<QVJobContentViewController> viewJobContentModule();
    std::shared_ptr<QVJobContentInteractor> interactorJobContentModule();
    std::shared_ptr<QVJobContentPresenter> presenterJobContentModule();
    std::shared_ptr<QVJobContentRouter> routerJobContentModule();
    std::shared_ptr<QVJobContentDataDisplayManager> dataDisplayManagerJobContentModule();
    std::shared_ptr<QVJobContentSectionItemsFactory> sectionItemsFactoryJobContentModule();
    std::shared_ptr<QVJobContentCellItemsFactory> cellItemsFactoryJobContentModule();

protected:
    void declare() override;
};

#pragma once

#include "Classes/Presentation/Modules/Base/QVScreenAssembly.h"
#include "Classes/Presentation/Services/PageModulesFactory/PageAssemblies/QVProfileContentAssembly.h"

#include <memory>

class QVAnalytics;
class QVPageModulesFactoryAssembly;
class QVPeopleAssembly;
class QVProfileContentCellItemsFactory;
class QVProfileContentDataDisplayManager;
class QVProfileContentInteractor;
class QVProfileContentPresenter;
class QVProfileContentRouter;
class QVProfileContentSectionItemsFactory;
class QVProfileContentViewController;
class QVServices;
class QVTagCloudAssembly;
namespace platform {
class StoryboardModuleFactory;
}

// Builds the profile page around the scene "Main" makes for it; every module is new.
class QVProfileContentModuleAssembly final : public QVScreenAssembly,
                                             public QVProfileContentAssembly {
public:
    static constexpr const char* kRestorationId = "QVProfileContentViewController";

    std::shared_ptr<QVServices> services;
    std::shared_ptr<QVAnalytics> analytics;
    std::shared_ptr<QVPeopleAssembly> peopleAssembly;
    std::shared_ptr<QVTagCloudAssembly> tagCloudAssembly;
    // Tells the router which kinds have pages.
    std::shared_ptr<QVPageModulesFactoryAssembly> pageModulesFactoryAssembly;

    std::shared_ptr<platform::ModuleFactory> factoryProfileContentModule() override;
    std::shared_ptr<platform::StoryboardModuleFactory> storyboardProfileContentModule();
    std::shared_ptr<QVProfileContentViewController> viewProfileContentModule();
    std::shared_ptr<QVProfileContentInteractor> interactorProfileContentModule();
    std::shared_ptr<QVProfileContentPresenter> presenterProfileContentModule();
    std::shared_ptr<QVProfileContentRouter> routerProfileContentModule();
    std::shared_ptr<QVProfileContentDataDisplayManager> dataDisplayManagerProfileContentModule();
    std::shared_ptr<QVProfileContentSectionItemsFactory> sectionItemsFactoryProfileContentModule();
    std::shared_ptr<QVProfileContentCellItemsFactory> cellItemsFactoryProfileContentModule();

protected:
    void declare() override;
};

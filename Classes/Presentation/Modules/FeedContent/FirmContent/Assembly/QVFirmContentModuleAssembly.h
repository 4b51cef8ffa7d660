#pragma once

#include "Classes/Presentation/Modules/Base/QVScreenAssembly.h"
#include "Classes/Presentation/Services/PageModulesFactory/PageAssemblies/QVFirmContentAssembly.h"

#include <memory>

class QVAnalytics;
class QVFirmContentCellItemsFactory;
class QVFirmContentDataDisplayManager;
class QVFirmContentInteractor;
class QVFirmContentPresenter;
class QVFirmContentRouter;
class QVFirmContentSectionItemsFactory;
class QVFirmContentViewController;
class QVJobsSearchAndHiresAssembly;
class QVPageModulesFactoryAssembly;
class QVPeopleAssembly;
class QVServices;
class QVTagCloudAssembly;
namespace platform {
class StoryboardModuleFactory;
}

// Builds the firm page around the scene "Main" makes for it; every module is new.
class QVFirmContentModuleAssembly final : public QVScreenAssembly, public QVFirmContentAssembly {
public:
    static constexpr const char* kRestorationId = "QVFirmContentViewController";

    std::shared_ptr<QVServices> services;
    std::shared_ptr<QVAnalytics> analytics;
    std::shared_ptr<QVPeopleAssembly> peopleAssembly;
    std::shared_ptr<QVTagCloudAssembly> tagCloudAssembly;
    std::shared_ptr<QVJobsSearchAndHiresAssembly> jobsAssembly;
    // Tells the router which kinds have pages.
    std::shared_ptr<QVPageModulesFactoryAssembly> pageModulesFactoryAssembly;

    std::shared_ptr<platform::ModuleFactory> factoryFirmContentModule() override;
    std::shared_ptr<platform::StoryboardModuleFactory> storyboardFirmContentModule();
    std::shared_ptr<QVFirmContentViewController> viewFirmContentModule();
    std::shared_ptr<QVFirmContentInteractor> interactorFirmContentModule();
    std::shared_ptr<QVFirmContentPresenter> presenterFirmContentModule();
    std::shared_ptr<QVFirmContentRouter> routerFirmContentModule();
    std::shared_ptr<QVFirmContentDataDisplayManager> dataDisplayManagerFirmContentModule();
    std::shared_ptr<QVFirmContentSectionItemsFactory> sectionItemsFactoryFirmContentModule();
    std::shared_ptr<QVFirmContentCellItemsFactory> cellItemsFactoryFirmContentModule();

protected:
    void declare() override;
};

#pragma once

#include "Classes/Presentation/Modules/Base/QVScreenAssembly.h"
#include "Classes/Presentation/Services/PageModulesFactory/PageAssemblies/QVRankingAssembly.h"

#include <memory>

class QVAnalytics;
class QVPageModulesFactoryAssembly;
class QVRankingCellItemsFactory;
class QVRankingDataDisplayManager;
class QVRankingInteractor;
class QVRankingListAssembly;
class QVRankingPresenter;
class QVRankingRouter;
class QVRankingSectionItemsFactory;
class QVRankingViewController;
class QVServices;
namespace platform {
class StoryboardModuleFactory;
}

// Builds the ranking page around the scene "Main" makes for it, with its ranked members' list.
class QVRankingModuleAssembly final : public QVScreenAssembly, public QVRankingAssembly {
public:
    static constexpr const char* kRestorationId = "QVRankingViewController";

    std::shared_ptr<QVServices> services;
    std::shared_ptr<QVAnalytics> analytics;
    std::shared_ptr<QVRankingListAssembly> rankingListAssembly;
    // Tells the router which kinds have pages.
    std::shared_ptr<QVPageModulesFactoryAssembly> pageModulesFactoryAssembly;

    std::shared_ptr<platform::ModuleFactory> factoryRankingModule() override;
    std::shared_ptr<platform::StoryboardModuleFactory> storyboardRankingModule();
    std::shared_ptr<QVRankingViewController> viewRankingModule();
    std::shared_ptr<QVRankingInteractor> interactorRankingModule();
    std::shared_ptr<QVRankingPresenter> presenterRankingModule();
    std::shared_ptr<QVRankingRouter> routerRankingModule();
    std::shared_ptr<QVRankingDataDisplayManager> dataDisplayManagerRankingModule();
    std::shared_ptr<QVRankingSectionItemsFactory> sectionItemsFactoryRankingModule();
    std::shared_ptr<QVRankingCellItemsFactory> cellItemsFactoryRankingModule();

protected:
    void declare() override;
};

#pragma once

#include "Classes/Presentation/Modules/Base/QVScreenAssembly.h"
#include "Classes/Presentation/Services/PageModulesFactory/PageAssemblies/QVFeedNewsContentAssembly.h"

#include <memory>

class QVAnalytics;
class QVDataValidators;
class QVFeedNewsContentCellItemsFactory;
class QVFeedNewsContentDataDisplayManager;
class QVFeedNewsContentInteractor;
class QVFeedNewsContentPresenter;
class QVFeedNewsContentRouter;
class QVFeedNewsContentSectionItemsFactory;
class QVFeedNewsContentViewController;
class QVPageModulesFactoryAssembly;
class QVServices;
namespace platform {
class StoryboardModuleFactory;
}

// Builds the news page around the scene "Main" makes for it; every module is new.
class QVFeedNewsContentModuleAssembly final : public QVScreenAssembly,
                                              public QVFeedNewsContentAssembly {
public:
    static constexpr const char* kRestorationId = "QVFeedNewsContentViewController";

    std::shared_ptr<QVServices> services;
    std::shared_ptr<QVDataValidators> validators;
    std::shared_ptr<QVAnalytics> analytics;
    // Tells the router which kinds have pages.
    std::shared_ptr<QVPageModulesFactoryAssembly> pageModulesFactoryAssembly;

    std::shared_ptr<platform::ModuleFactory> factoryFeedNewsContentModule() override;
    std::shared_ptr<platform::StoryboardModuleFactory> storyboardFeedNewsContentModule();
    std::shared_ptr<QVFeedNewsContentViewController> viewFeedNewsContentModule();
    std::shared_ptr<QVFeedNewsContentInteractor> interactorFeedNewsContentModule();
    std::shared_ptr<QVFeedNewsContentPresenter> presenterFeedNewsContentModule();
    std::shared_ptr<QVFeedNewsContentRouter> routerFeedNewsContentModule();
    std::shared_ptr<QVFeedNewsContentDataDisplayManager> dataDisplayManagerFeedNewsContentModule();
    std::shared_ptr<QVFeedNewsContentSectionItemsFactory>
    sectionItemsFactoryFeedNewsContentModule();
    std::shared_ptr<QVFeedNewsContentCellItemsFactory> cellItemsFactoryFeedNewsContentModule();

protected:
    void declare() override;
};

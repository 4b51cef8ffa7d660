#pragma once

#include "Classes/Presentation/Modules/Base/QVScreenAssembly.h"
#include "Classes/Presentation/Services/PageModulesFactory/PageAssemblies/QVSyndicateContentAssembly.h"

#include <memory>

class QVAnalytics;
class QVDocumentsAssembly;
class QVInfoAssembly;
class QVPageModulesFactoryAssembly;
class QVPeopleAssembly;
class QVServices;
class QVSyndicateContentCellItemsFactory;
class QVSyndicateContentDataDisplayManager;
class QVSyndicateContentInteractor;
class QVSyndicateContentPresenter;
class QVSyndicateContentRouter;
class QVSyndicateContentSectionItemsFactory;
class QVSyndicateContentViewController;
namespace platform {
class StoryboardModuleFactory;
}

// Builds the syndicate page around the scene "Main" makes for it; its sections come from the
// information, documents and people section modules.
class QVSyndicateContentModuleAssembly final : public QVScreenAssembly,
                                               public QVSyndicateContentAssembly {
public:
    static constexpr const char* kRestorationId = "QVSyndicateContentViewController";

    std::shared_ptr<QVServices> services;
    std::shared_ptr<QVAnalytics> analytics;
    std::shared_ptr<QVDocumentsAssembly> documentsAssembly;
    // Both the leads and the followers.
    std::shared_ptr<QVPeopleAssembly> peopleAssembly;
    std::shared_ptr<QVInfoAssembly> infoAssembly;
    // Tells the router which kinds have pages.
    std::shared_ptr<QVPageModulesFactoryAssembly> pageModulesFactoryAssembly;

    std::shared_ptr<platform::ModuleFactory> factorySyndicateContentModule() override;
    std::shared_ptr<platform::StoryboardModuleFactory> storyboardSyndicateContentModule();
    std::shared_ptr<QVSyndicateContentViewController> viewSyndicateContentModule();
    std::shared_ptr<QVSyndicateContentInteractor> interactorSyndicateContentModule();
    std::shared_ptr<QVSyndicateContentPresenter> presenterSyndicateContentModule();
    std::shared_ptr<QVSyndicateContentRouter> routerSyndicateContentModule();
    std::shared_ptr<QVSyndicateContentDataDisplayManager>
    dataDisplayManagerSyndicateContentModule();
    std::shared_ptr<QVSyndicateContentSectionItemsFactory>
    sectionItemsFactorySyndicateContentModule();
    std::shared_ptr<QVSyndicateContentCellItemsFactory> cellItemsFactorySyndicateContentModule();

protected:
    void declare() override;
};

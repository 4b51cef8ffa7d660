#include "Classes/Presentation/Modules/FeedContent/FirmContent/Assembly/QVFirmContentModuleAssembly.h"

#include "Classes/BusinessLogic/Services/Assembly/QVServices.h"
#include "Classes/Presentation/Modules/Analytics/Presenter/QVAnalyticsModuleInput.h"
#include "Classes/Presentation/Modules/Analytics/QVAnalytics.h"
#include "Classes/Presentation/Modules/FeedContent/FirmContent/Interactor/QVFirmContentInteractor.h"
#include "Classes/Presentation/Modules/FeedContent/FirmContent/Presenter/QVFirmContentCellItemsFactory.h"
#include "Classes/Presentation/Modules/FeedContent/FirmContent/Presenter/QVFirmContentPresenter.h"
#include "Classes/Presentation/Modules/FeedContent/FirmContent/Presenter/QVFirmContentSectionItemsFactory.h"
#include "Classes/Presentation/Modules/FeedContent/FirmContent/Router/QVFirmContentRouter.h"
#include "Classes/Presentation/Modules/FeedContent/FirmContent/View/QVFirmContentDataDisplayManager.h"
#include "Classes/Presentation/Modules/FeedContent/FirmContent/View/QVFirmContentViewController.h"
#include "Classes/Presentation/Modules/JobsSearchAndHires/Assembly/QVJobsSearchAndHiresAssembly.h"
#include "Classes/Presentation/Modules/People/Assembly/QVPeopleAssembly.h"
#include "Classes/Presentation/Modules/TagCloud/Assembly/QVTagCloudAssembly.h"
#include "Classes/Presentation/Services/PageModulesFactory/Assembly/QVPageModulesFactoryAssembly.h"
#include "Classes/Presentation/Services/PageModulesFactory/QVPageModulesFactoryServiceImplementation.h"
#include "Classes/QVApplicationContainer.h"
#include "Platform/Navigation/Storyboard.h"
#include "Platform/Navigation/StoryboardModuleFactory.h"

void QVFirmContentModuleAssembly::declare() {
    collaborator(services);
    collaborator(analytics);
    collaborator(peopleAssembly);
    collaborator(tagCloudAssembly);
    collaborator(jobsAssembly);
    collaborator(pageModulesFactoryAssembly);
    accessors(&QVFirmContentModuleAssembly::storyboardFirmContentModule,
              &QVFirmContentModuleAssembly::viewFirmContentModule,
              &QVFirmContentModuleAssembly::interactorFirmContentModule,
              &QVFirmContentModuleAssembly::presenterFirmContentModule,
              &QVFirmContentModuleAssembly::routerFirmContentModule,
              &QVFirmContentModuleAssembly::dataDisplayManagerFirmContentModule,
              &QVFirmContentModuleAssembly::sectionItemsFactoryFirmContentModule,
              &QVFirmContentModuleAssembly::cellItemsFactoryFirmContentModule);
}

std::shared_ptr<platform::ModuleFactory> QVFirmContentModuleAssembly::factoryFirmContentModule() {
    return storyboardFirmContentModule();
}

std::shared_ptr<platform::StoryboardModuleFactory>
QVFirmContentModuleAssembly::storyboardFirmContentModule() {
    return define<platform::StoryboardModuleFactory>(
        "factoryFirmContentModule",
        {{"storyboard",
          [](auto& factory) {
              factory.storyboard = platform::Storyboard::storyboardWithName(
                  QVApplicationContainer::kMainStoryboardName);
          }},
         {"restorationId", [](auto& factory) { factory.restorationId = kRestorationId; }}});
}

std::shared_ptr<QVFirmContentViewController> QVFirmContentModuleAssembly::viewFirmContentModule() {
    return define<QVFirmContentViewController>(
        "viewFirmContentModule",
        {{"output",
          [this](auto& view) {
              view.output = std::shared_ptr<QVFeedContentPresenterInput>(
                  std::shared_ptr<QVFirmContentViewOutput>(presenterFirmContentModule()));
          }},
         {"moduleInput",
          [this](auto& view) {
              view.moduleInput = std::shared_ptr<platform::ModuleInput>(
                  std::shared_ptr<QVFeedContentModule>(presenterFirmContentModule()));
          }},
         {"dataDisplayManager",
          [this](auto& view) { view.dataDisplayManager = dataDisplayManagerFirmContentModule(); }},
         {"analyticsOutput",
          [this](auto& view) { view.analyticsOutput = analytics->analyticsModuleInput(); }}});
}

std::shared_ptr<QVFirmContentInteractor>
QVFirmContentModuleAssembly::interactorFirmContentModule() {
    return define<QVFirmContentInteractor>(
        "interactorFirmContentModule",
        {{"output",
          [this](auto& interactor) {
              interactor.setOutput(std::shared_ptr<QVFeedContentInteractorOutput>(
                  std::shared_ptr<QVFirmContentInteractorOutput>(presenterFirmContentModule())));
          }},
         {"firmService",
          [this](auto& interactor) { interactor.firmService = services->firmService(); }},
         {"opinionService",
          [this](auto& interactor) { interactor.opinionService = services->opinionService(); }},
         {"bookmarksStorageService",
          [this](auto& interactor) {
              interactor.bookmarksStorageService = services->bookmarksStorageService();
          }},
         {"cacheService",
          [this](auto& interactor) { interactor.cacheService = services->cacheService(); }},
         {"deeplinkDataService",
          [this](auto& interactor) {
              interactor.deeplinkDataService = services->deeplinkDataService();
          }},
         {"linkService",
          [this](auto& interactor) { interactor.linkService = services->linkService(); }},
         {"genericStorageService", [this](auto& interactor) {
              interactor.genericStorageService = services->genericStorageService();
          }}});
}

std::shared_ptr<QVFirmContentPresenter> QVFirmContentModuleAssembly::presenterFirmContentModule() {
    return define<QVFirmContentPresenter>(
        "presenterFirmContentModule",
        {{"view",
          [this](auto& presenter) {
              presenter.setView(std::shared_ptr<QVFeedContentPage>(viewFirmContentModule()));
          }},
         {"interactor",
          [this](auto& presenter) {
              presenter.interactor =
                  std::shared_ptr<QVFeedContentInteractorInput>(interactorFirmContentModule());
          }},
         {"router",
          [this](auto& presenter) {
              presenter.router =
                  std::shared_ptr<QVFeedContentRouterInput>(routerFirmContentModule());
          }},
         {"sectionItemsFactory",
          [this](auto& presenter) {
              presenter.sectionItemsFactory = sectionItemsFactoryFirmContentModule();
          }},
         {"peopleAssembly", [this](auto& presenter) { presenter.peopleAssembly = peopleAssembly; }},
         {"tagCloudAssembly",
          [this](auto& presenter) { presenter.tagCloudAssembly = tagCloudAssembly; }},
         {"jobsAssembly", [this](auto& presenter) { presenter.jobsAssembly = jobsAssembly; }}});
}

std::shared_ptr<QVFirmContentRouter> QVFirmContentModuleAssembly::routerFirmContentModule() {
    return define<QVFirmContentRouter>("routerFirmContentModule",
                                       {{"transitionHandler",
                                         [this](auto& router) {
                                             std::shared_ptr<QVFirmContentViewController> screen =
                                                 viewFirmContentModule();
                                             router.setTransitionHandler(screen);
                                         }},
                                        {"pageModulesFactory", [this](auto& router) {
                                             router.pageModulesFactory =
                                                 pageModulesFactoryAssembly->pageModulesFactory();
                                         }}});
}

std::shared_ptr<QVFirmContentDataDisplayManager>
QVFirmContentModuleAssembly::dataDisplayManagerFirmContentModule() {
    return define<QVFirmContentDataDisplayManager>(
        "dataDisplayManagerFirmContentModule",
        {{"output", [this](auto& manager) {
              manager.output =
                  std::shared_ptr<QVFirmContentViewOutput>(presenterFirmContentModule());
          }}});
}

std::shared_ptr<QVFirmContentSectionItemsFactory>
QVFirmContentModuleAssembly::sectionItemsFactoryFirmContentModule() {
    return define<QVFirmContentSectionItemsFactory>("sectionItemsFactoryFirmContentModule",
                                                    {{"cellItemsFactory", [this](auto& factory) {
                                                          factory.cellItemsFactory =
                                                              cellItemsFactoryFirmContentModule();
                                                      }}});
}

std::shared_ptr<QVFirmContentCellItemsFactory>
QVFirmContentModuleAssembly::cellItemsFactoryFirmContentModule() {
    return define<QVFirmContentCellItemsFactory>("cellItemsFactoryFirmContentModule");
}

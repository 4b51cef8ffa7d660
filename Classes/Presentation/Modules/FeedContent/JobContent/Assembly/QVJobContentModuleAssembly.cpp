#include "Classes/Presentation/Modules/FeedContent/JobContent/Assembly/QVJobContentModuleAssembly.h"

#include "Classes/BusinessLogic/Services/Assembly/QVServices.h"
#include "Classes/Presentation/Modules/Analytics/Presenter/QVAnalyticsModuleInput.h"
#include "Classes/Presentation/Modules/Analytics/QVAnalytics.h"
#include "Classes/Presentation/Modules/FeedContent/JobContent/Interactor/QVJobContentInteractor.h"
#include "Classes/Presentation/Modules/FeedContent/JobContent/Presenter/QVJobContentCellItemsFactory.h"
#include "Classes/Presentation/Modules/FeedContent/JobContent/Presenter/QVJobContentPresenter.h"
#include "Classes/Presentation/Modules/FeedContent/JobContent/Presenter/QVJobContentSectionItemsFactory.h"
#include "Classes/Presentation/Modules/FeedContent/JobContent/Router/QVJobContentRouter.h"
#include "Classes/Presentation/Modules/FeedContent/JobContent/View/QVJobContentDataDisplayManager.h"
#include "Classes/Presentation/Modules/FeedContent/JobContent/View/QVJobContentViewController.h"
#include "Classes/Presentation/Services/PageModulesFactory/Assembly/QVPageModulesFactoryAssembly.h"
#include "Classes/Presentation/Services/PageModulesFactory/QVPageModulesFactoryServiceImplementation.h"
#include "Classes/QVApplicationContainer.h"
#include "Platform/Navigation/Storyboard.h"
#include "Platform/Navigation/StoryboardModuleFactory.h"

void QVJobContentModuleAssembly::declare() {
    collaborator(services);
    collaborator(analytics);
    collaborator(pageModulesFactoryAssembly);
    accessors(&QVJobContentModuleAssembly::storyboardJobContentModule,
              &QVJobContentModuleAssembly::viewJobContentModule,
              &QVJobContentModuleAssembly::interactorJobContentModule,
              &QVJobContentModuleAssembly::presenterJobContentModule,
              &QVJobContentModuleAssembly::routerJobContentModule,
              &QVJobContentModuleAssembly::dataDisplayManagerJobContentModule,
              &QVJobContentModuleAssembly::sectionItemsFactoryJobContentModule,
              &QVJobContentModuleAssembly::cellItemsFactoryJobContentModule);
}

std::shared_ptr<platform::ModuleFactory> QVJobContentModuleAssembly::factoryJobContentModule() {
    return storyboardJobContentModule();
}

std::shared_ptr<platform::StoryboardModuleFactory>
QVJobContentModuleAssembly::storyboardJobContentModule() {
    return define<platform::StoryboardModuleFactory>(
        "factoryJobContentModule",
        {{"storyboard",
          [](auto& factory) {
              factory.storyboard = platform::Storyboard::storyboardWithName(
                  QVApplicationContainer::kMainStoryboardName);
          }},
         {"restorationId", [](auto& factory) { factory.restorationId = kRestorationId; }}});
}

std::shared_ptr<QVJobContentViewController> QVJobContentModuleAssembly::viewJobContentModule() {
    return define<QVJobContentViewController>(
        "viewJobContentModule",
        {{"output",
          [this](auto& view) {
              view.output = std::shared_ptr<QVFeedContentPresenterInput>(
                  std::shared_ptr<QVJobContentViewOutput>(presenterJobContentModule()));
          }},
         {"moduleInput",
          [this](auto& view) {
              view.moduleInput = std::shared_ptr<platform::ModuleInput>(
                  std::shared_ptr<QVFeedContentModule>(presenterJobContentModule()));
          }},
         {"dataDisplayManager",
          [this](auto& view) { view.dataDisplayManager = dataDisplayManagerJobContentModule(); }},
         {"analyticsOutput",
          [this](auto& view) { view.analyticsOutput = analytics->analyticsModuleInput(); }}});
}

std::shared_ptr<QVJobContentInteractor> QVJobContentModuleAssembly::interactorJobContentModule() {
    return define<QVJobContentInteractor>(
        "interactorJobContentModule",
        {{"output",
          [this](auto& interactor) {
              interactor.setOutput(std::shared_ptr<QVFeedContentInteractorOutput>(
                  std::shared_ptr<QVJobContentInteractorOutput>(presenterJobContentModule())));
          }},
         {"jobService",
          [this](auto& interactor) { interactor.jobService = services->jobService(); }},
         {"searchAndHireService",
          [this](auto& interactor) {
              interactor.searchAndHireService = services->searchAndHireService();
          }},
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
          [this](auto& interactor) { interactor.linkService = services->linkService(); }}});
}

std::shared_ptr<QVJobContentPresenter> QVJobContentModuleAssembly::presenterJobContentModule() {
    return define<QVJobContentPresenter>(
        "presenterJobContentModule",
        {{"view",
          [this](auto& presenter) {
              presenter.setView(std::shared_ptr<QVFeedContentPage>(viewJobContentModule()));
          }},
         {"interactor",
          [this](auto& presenter) {
              presenter.interactor =
                  std::shared_ptr<QVFeedContentInteractorInput>(interactorJobContentModule());
          }},
         {"router",
          [this](auto& presenter) {
              presenter.router =
                  std::shared_ptr<QVFeedContentRouterInput>(routerJobContentModule());
          }},
         {"sectionItemsFactory", [this](auto& presenter) {
              presenter.sectionItemsFactory = sectionItemsFactoryJobContentModule();
          }}});
}

std::shared_ptr<QVJobContentRouter> QVJobContentModuleAssembly::routerJobContentModule() {
    return define<QVJobContentRouter>("routerJobContentModule",
                                      {{"transitionHandler",
                                        [this](auto& router) {
                                            std::shared_ptr<QVJobContentViewController> screen =
                                                viewJobContentModule();
                                            router.setTransitionHandler(screen);
                                        }},
                                       {"pageModulesFactory", [this](auto& router) {
                                            router.pageModulesFactory =
                                                pageModulesFactoryAssembly->pageModulesFactory();
                                        }}});
}

std::shared_ptr<QVJobContentDataDisplayManager>
QVJobContentModuleAssembly::dataDisplayManagerJobContentModule() {
    return define<QVJobContentDataDisplayManager>(
        "dataDisplayManagerJobContentModule",
        {{"output", [this](auto& manager) {
              manager.output = std::shared_ptr<QVJobContentViewOutput>(presenterJobContentModule());
          }}});
}

std::shared_ptr<QVJobContentSectionItemsFactory>
QVJobContentModuleAssembly::sectionItemsFactoryJobContentModule() {
    return define<QVJobContentSectionItemsFactory>("sectionItemsFactoryJobContentModule",
                                                   {{"cellItemsFactory", [this](auto& factory) {
                                                         factory.cellItemsFactory =
                                                             cellItemsFactoryJobContentModule();
                                                     }}});
}

std::shared_ptr<QVJobContentCellItemsFactory>
QVJobContentModuleAssembly::cellItemsFactoryJobContentModule() {
    return define<QVJobContentCellItemsFactory>("cellItemsFactoryJobContentModule");
}

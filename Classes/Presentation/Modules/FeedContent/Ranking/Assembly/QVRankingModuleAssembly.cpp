#include "Classes/Presentation/Modules/FeedContent/Ranking/Assembly/QVRankingModuleAssembly.h"

#include "Classes/BusinessLogic/Services/Assembly/QVServices.h"
#include "Classes/Presentation/Modules/Analytics/Presenter/QVAnalyticsModuleInput.h"
#include "Classes/Presentation/Modules/Analytics/QVAnalytics.h"
#include "Classes/Presentation/Modules/FeedContent/Ranking/Interactor/QVRankingInteractor.h"
#include "Classes/Presentation/Modules/FeedContent/Ranking/Presenter/QVRankingCellItemsFactory.h"
#include "Classes/Presentation/Modules/FeedContent/Ranking/Presenter/QVRankingPresenter.h"
#include "Classes/Presentation/Modules/FeedContent/Ranking/Presenter/QVRankingSectionItemsFactory.h"
#include "Classes/Presentation/Modules/FeedContent/Ranking/Router/QVRankingRouter.h"
#include "Classes/Presentation/Modules/FeedContent/Ranking/View/QVRankingDataDisplayManager.h"
#include "Classes/Presentation/Modules/FeedContent/Ranking/View/QVRankingViewController.h"
#include "Classes/Presentation/Modules/FeedContent/RankingList/Assembly/QVRankingListAssembly.h"
#include "Classes/Presentation/Modules/FeedContent/RankingList/Presenter/QVRankingListPresenter.h"
#include "Classes/Presentation/Services/PageModulesFactory/Assembly/QVPageModulesFactoryAssembly.h"
#include "Classes/Presentation/Services/PageModulesFactory/QVPageModulesFactoryServiceImplementation.h"
#include "Classes/QVApplicationContainer.h"
#include "Platform/Navigation/Storyboard.h"
#include "Platform/Navigation/StoryboardModuleFactory.h"

void QVRankingModuleAssembly::declare() {
    collaborator(services);
    collaborator(analytics);
    collaborator(rankingListAssembly);
    collaborator(pageModulesFactoryAssembly);
    accessors(&QVRankingModuleAssembly::storyboardRankingModule,
              &QVRankingModuleAssembly::viewRankingModule,
              &QVRankingModuleAssembly::interactorRankingModule,
              &QVRankingModuleAssembly::presenterRankingModule,
              &QVRankingModuleAssembly::routerRankingModule,
              &QVRankingModuleAssembly::dataDisplayManagerRankingModule,
              &QVRankingModuleAssembly::sectionItemsFactoryRankingModule,
              &QVRankingModuleAssembly::cellItemsFactoryRankingModule);
}

std::shared_ptr<platform::ModuleFactory> QVRankingModuleAssembly::factoryRankingModule() {
    return storyboardRankingModule();
}

std::shared_ptr<platform::StoryboardModuleFactory>
QVRankingModuleAssembly::storyboardRankingModule() {
    return define<platform::StoryboardModuleFactory>(
        "factoryRankingModule",
        {{"storyboard",
          [](auto& factory) {
              factory.storyboard = platform::Storyboard::storyboardWithName(
                  QVApplicationContainer::kMainStoryboardName);
          }},
         {"restorationId", [](auto& factory) { factory.restorationId = kRestorationId; }}});
}

std::shared_ptr<QVRankingViewController> QVRankingModuleAssembly::viewRankingModule() {
    return define<QVRankingViewController>(
        "viewRankingModule",
        {{"output",
          [this](auto& view) {
              view.output = std::shared_ptr<QVFeedContentPresenterInput>(
                  std::shared_ptr<QVRankingViewOutput>(presenterRankingModule()));
          }},
         {"moduleInput",
          [this](auto& view) {
              view.moduleInput = std::shared_ptr<platform::ModuleInput>(
                  std::shared_ptr<QVFeedContentModule>(presenterRankingModule()));
          }},
         {"dataDisplayManager",
          [this](auto& view) { view.dataDisplayManager = dataDisplayManagerRankingModule(); }},
         {"analyticsOutput",
          [this](auto& view) { view.analyticsOutput = analytics->analyticsModuleInput(); }}});
}

std::shared_ptr<QVRankingInteractor> QVRankingModuleAssembly::interactorRankingModule() {
    return define<QVRankingInteractor>(
        "interactorRankingModule",
        {{"output",
          [this](auto& interactor) {
              interactor.setOutput(std::shared_ptr<QVFeedContentInteractorOutput>(
                  std::shared_ptr<QVRankingInteractorOutput>(presenterRankingModule())));
          }},
         {"rankingService",
          [this](auto& interactor) { interactor.rankingService = services->rankingService(); }},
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

std::shared_ptr<QVRankingPresenter> QVRankingModuleAssembly::presenterRankingModule() {
    return define<QVRankingPresenter>(
        "presenterRankingModule",
        {{"view",
          [this](auto& presenter) {
              presenter.setView(std::shared_ptr<QVFeedContentPage>(viewRankingModule()));
          }},
         {"interactor",
          [this](auto& presenter) {
              presenter.interactor =
                  std::shared_ptr<QVFeedContentInteractorInput>(interactorRankingModule());
          }},
         {"router",
          [this](auto& presenter) {
              presenter.router = std::shared_ptr<QVFeedContentRouterInput>(routerRankingModule());
          }},
         {"sectionItemsFactory",
          [this](auto& presenter) {
              presenter.sectionItemsFactory = sectionItemsFactoryRankingModule();
          }},
         {"rankingListPresenter", [this](auto& presenter) {
              presenter.rankingListPresenter = rankingListAssembly->presenterRankingListModule();
          }}});
}

std::shared_ptr<QVRankingRouter> QVRankingModuleAssembly::routerRankingModule() {
    return define<QVRankingRouter>("routerRankingModule",
                                   {{"transitionHandler",
                                     [this](auto& router) {
                                         std::shared_ptr<QVRankingViewController> screen =
                                             viewRankingModule();
                                         router.setTransitionHandler(screen);
                                     }},
                                    {"pageModulesFactory", [this](auto& router) {
                                         router.pageModulesFactory =
                                             pageModulesFactoryAssembly->pageModulesFactory();
                                     }}});
}

std::shared_ptr<QVRankingDataDisplayManager>
QVRankingModuleAssembly::dataDisplayManagerRankingModule() {
    return define<QVRankingDataDisplayManager>("dataDisplayManagerRankingModule");
}

std::shared_ptr<QVRankingSectionItemsFactory>
QVRankingModuleAssembly::sectionItemsFactoryRankingModule() {
    return define<QVRankingSectionItemsFactory>("sectionItemsFactoryRankingModule",
                                                {{"cellItemsFactory", [this](auto& factory) {
                                                      factory.cellItemsFactory =
                                                          cellItemsFactoryRankingModule();
                                                  }}});
}

std::shared_ptr<QVRankingCellItemsFactory>
QVRankingModuleAssembly::cellItemsFactoryRankingModule() {
    return define<QVRankingCellItemsFactory>("cellItemsFactoryRankingModule");
}

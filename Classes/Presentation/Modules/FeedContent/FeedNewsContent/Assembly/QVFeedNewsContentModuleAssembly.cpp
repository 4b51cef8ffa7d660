#include "Classes/Presentation/Modules/FeedContent/FeedNewsContent/Assembly/QVFeedNewsContentModuleAssembly.h"

#include "Classes/BusinessLogic/Services/Assembly/QVServices.h"
#include "Classes/BusinessLogic/Services/Validators/QVDataValidators.h"
#include "Classes/Presentation/Modules/Analytics/Presenter/QVAnalyticsModuleInput.h"
#include "Classes/Presentation/Modules/Analytics/QVAnalytics.h"
#include "Classes/Presentation/Modules/FeedContent/FeedNewsContent/Interactor/QVFeedNewsContentInteractor.h"
#include "Classes/Presentation/Modules/FeedContent/FeedNewsContent/Presenter/QVFeedNewsContentCellItemsFactory.h"
#include "Classes/Presentation/Modules/FeedContent/FeedNewsContent/Presenter/QVFeedNewsContentPresenter.h"
#include "Classes/Presentation/Modules/FeedContent/FeedNewsContent/Presenter/QVFeedNewsContentSectionItemsFactory.h"
#include "Classes/Presentation/Modules/FeedContent/FeedNewsContent/Router/QVFeedNewsContentRouter.h"
#include "Classes/Presentation/Modules/FeedContent/FeedNewsContent/View/QVFeedNewsContentDataDisplayManager.h"
#include "Classes/Presentation/Modules/FeedContent/FeedNewsContent/View/QVFeedNewsContentViewController.h"
#include "Classes/Presentation/Services/PageModulesFactory/Assembly/QVPageModulesFactoryAssembly.h"
#include "Classes/Presentation/Services/PageModulesFactory/QVPageModulesFactoryServiceImplementation.h"
#include "Classes/QVApplicationContainer.h"
#include "Platform/Navigation/Storyboard.h"
#include "Platform/Navigation/StoryboardModuleFactory.h"

void QVFeedNewsContentModuleAssembly::declare() {
    collaborator(services);
    collaborator(validators);
    collaborator(analytics);
    collaborator(pageModulesFactoryAssembly);
    accessors(&QVFeedNewsContentModuleAssembly::storyboardFeedNewsContentModule,
              &QVFeedNewsContentModuleAssembly::viewFeedNewsContentModule,
              &QVFeedNewsContentModuleAssembly::interactorFeedNewsContentModule,
              &QVFeedNewsContentModuleAssembly::presenterFeedNewsContentModule,
              &QVFeedNewsContentModuleAssembly::routerFeedNewsContentModule,
              &QVFeedNewsContentModuleAssembly::dataDisplayManagerFeedNewsContentModule,
              &QVFeedNewsContentModuleAssembly::sectionItemsFactoryFeedNewsContentModule,
              &QVFeedNewsContentModuleAssembly::cellItemsFactoryFeedNewsContentModule);
}

std::shared_ptr<platform::ModuleFactory>
QVFeedNewsContentModuleAssembly::factoryFeedNewsContentModule() {
    return storyboardFeedNewsContentModule();
}

std::shared_ptr<platform::StoryboardModuleFactory>
QVFeedNewsContentModuleAssembly::storyboardFeedNewsContentModule() {
    return define<platform::StoryboardModuleFactory>(
        "factoryFeedNewsContentModule",
        {{"storyboard",
          [](auto& factory) {
              factory.storyboard = platform::Storyboard::storyboardWithName(
                  QVApplicationContainer::kMainStoryboardName);
          }},
         {"restorationId", [](auto& factory) { factory.restorationId = kRestorationId; }}});
}

std::shared_ptr<QVFeedNewsContentViewController>
QVFeedNewsContentModuleAssembly::viewFeedNewsContentModule() {
    return define<QVFeedNewsContentViewController>(
        "viewFeedNewsContentModule",
        {{"output",
          [this](auto& view) {
              view.output = std::shared_ptr<QVFeedContentPresenterInput>(
                  std::shared_ptr<QVFeedNewsContentViewOutput>(presenterFeedNewsContentModule()));
          }},
         {"moduleInput",
          [this](auto& view) {
              view.moduleInput = std::shared_ptr<platform::ModuleInput>(
                  std::shared_ptr<QVFeedContentModule>(presenterFeedNewsContentModule()));
          }},
         {"dataDisplayManager",
          [this](auto& view) {
              view.dataDisplayManager = dataDisplayManagerFeedNewsContentModule();
          }},
         {"analyticsOutput",
          [this](auto& view) { view.analyticsOutput = analytics->analyticsModuleInput(); }}});
}

std::shared_ptr<QVFeedNewsContentInteractor>
QVFeedNewsContentModuleAssembly::interactorFeedNewsContentModule() {
    return define<QVFeedNewsContentInteractor>(
        "interactorFeedNewsContentModule",
        {{"output",
          [this](auto& interactor) {
              interactor.setOutput(std::shared_ptr<QVFeedContentInteractorOutput>(
                  std::shared_ptr<QVFeedNewsContentInteractorOutput>(
                      presenterFeedNewsContentModule())));
          }},
         {"newsService",
          [this](auto& interactor) { interactor.newsService = services->newsService(); }},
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
         {"youtubeVideoLinkValidator", [this](auto& interactor) {
              interactor.youtubeVideoLinkValidator = validators->youtubeVideoLinkValidator();
          }}});
}

std::shared_ptr<QVFeedNewsContentPresenter>
QVFeedNewsContentModuleAssembly::presenterFeedNewsContentModule() {
    return define<QVFeedNewsContentPresenter>(
        "presenterFeedNewsContentModule",
        {{"view",
          [this](auto& presenter) {
              presenter.setView(std::shared_ptr<QVFeedContentPage>(viewFeedNewsContentModule()));
          }},
         {"interactor",
          [this](auto& presenter) {
              presenter.interactor =
                  std::shared_ptr<QVFeedContentInteractorInput>(interactorFeedNewsContentModule());
          }},
         {"router",
          [this](auto& presenter) {
              presenter.router =
                  std::shared_ptr<QVFeedContentRouterInput>(routerFeedNewsContentModule());
          }},
         {"sectionItemsFactory", [this](auto& presenter) {
              presenter.sectionItemsFactory = sectionItemsFactoryFeedNewsContentModule();
          }}});
}

std::shared_ptr<QVFeedNewsContentRouter>
QVFeedNewsContentModuleAssembly::routerFeedNewsContentModule() {
    return define<QVFeedNewsContentRouter>(
        "routerFeedNewsContentModule",
        {{"transitionHandler",
          [this](auto& router) {
              std::shared_ptr<QVFeedNewsContentViewController> screen = viewFeedNewsContentModule();
              router.setTransitionHandler(screen);
          }},
         {"pageModulesFactory", [this](auto& router) {
              router.pageModulesFactory = pageModulesFactoryAssembly->pageModulesFactory();
          }}});
}

std::shared_ptr<QVFeedNewsContentDataDisplayManager>
QVFeedNewsContentModuleAssembly::dataDisplayManagerFeedNewsContentModule() {
    return define<QVFeedNewsContentDataDisplayManager>(
        "dataDisplayManagerFeedNewsContentModule",
        {{"output", [this](auto& manager) {
              manager.output =
                  std::shared_ptr<QVFeedNewsContentViewOutput>(presenterFeedNewsContentModule());
          }}});
}

std::shared_ptr<QVFeedNewsContentSectionItemsFactory>
QVFeedNewsContentModuleAssembly::sectionItemsFactoryFeedNewsContentModule() {
    return define<QVFeedNewsContentSectionItemsFactory>(
        "sectionItemsFactoryFeedNewsContentModule",
        {{"cellItemsFactory", [this](auto& factory) {
              factory.cellItemsFactory = cellItemsFactoryFeedNewsContentModule();
          }}});
}

std::shared_ptr<QVFeedNewsContentCellItemsFactory>
QVFeedNewsContentModuleAssembly::cellItemsFactoryFeedNewsContentModule() {
    return define<QVFeedNewsContentCellItemsFactory>("cellItemsFactoryFeedNewsContentModule");
}

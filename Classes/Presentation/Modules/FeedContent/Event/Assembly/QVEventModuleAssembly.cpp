#include "Classes/Presentation/Modules/FeedContent/Event/Assembly/QVEventModuleAssembly.h"

#include "Classes/BusinessLogic/Services/Assembly/QVServices.h"
#include "Classes/Presentation/Modules/Analytics/Presenter/QVAnalyticsModuleInput.h"
#include "Classes/Presentation/Modules/Analytics/QVAnalytics.h"
#include "Classes/Presentation/Modules/FeedContent/Event/Interactor/QVEventInteractor.h"
#include "Classes/Presentation/Modules/FeedContent/Event/Presenter/QVEventCellItemsFactory.h"
#include "Classes/Presentation/Modules/FeedContent/Event/Presenter/QVEventPresenter.h"
#include "Classes/Presentation/Modules/FeedContent/Event/Presenter/QVEventSectionItemsFactory.h"
#include "Classes/Presentation/Modules/FeedContent/Event/Router/QVEventRouter.h"
#include "Classes/Presentation/Modules/FeedContent/Event/View/QVEventDataDisplayManager.h"
#include "Classes/Presentation/Modules/FeedContent/Event/View/QVEventViewController.h"
#include "Classes/Presentation/Services/PageModulesFactory/Assembly/QVPageModulesFactoryAssembly.h"
#include "Classes/Presentation/Services/PageModulesFactory/QVPageModulesFactoryServiceImplementation.h"
#include "Classes/QVApplicationContainer.h"
#include "Platform/Navigation/Storyboard.h"
#include "Platform/Navigation/StoryboardModuleFactory.h"

void QVEventModuleAssembly::declare() {
    collaborator(services);
    collaborator(analytics);
    collaborator(pageModulesFactoryAssembly);
    accessors(
        &QVEventModuleAssembly::storyboardEventModule, &QVEventModuleAssembly::viewEventModule,
        &QVEventModuleAssembly::interactorEventModule, &QVEventModuleAssembly::presenterEventModule,
        &QVEventModuleAssembly::routerEventModule,
        &QVEventModuleAssembly::dataDisplayManagerEventModule,
        &QVEventModuleAssembly::sectionItemsFactoryEventModule,
        &QVEventModuleAssembly::cellItemsFactoryEventModule);
}

std::shared_ptr<platform::ModuleFactory> QVEventModuleAssembly::factoryEventModule() {
    return storyboardEventModule();
}

std::shared_ptr<platform::StoryboardModuleFactory> QVEventModuleAssembly::storyboardEventModule() {
    return define<platform::StoryboardModuleFactory>(
        "factoryEventModule",
        {{"storyboard",
          [](auto& factory) {
              factory.storyboard = platform::Storyboard::storyboardWithName(
                  QVApplicationContainer::kMainStoryboardName);
          }},
         {"restorationId", [](auto& factory) { factory.restorationId = kRestorationId; }}});
}

std::shared_ptr<QVEventViewController> QVEventModuleAssembly::viewEventModule() {
    return define<QVEventViewController>(
        "viewEventModule",
        {{"output",
          [this](auto& view) {
              view.output = std::shared_ptr<QVFeedContentPresenterInput>(
                  std::shared_ptr<QVEventViewOutput>(presenterEventModule()));
          }},
         {"moduleInput",
          [this](auto& view) {
              view.moduleInput = std::shared_ptr<platform::ModuleInput>(
                  std::shared_ptr<QVFeedContentModule>(presenterEventModule()));
          }},
         {"dataDisplayManager",
          [this](auto& view) { view.dataDisplayManager = dataDisplayManagerEventModule(); }},
         {"analyticsOutput",
          [this](auto& view) { view.analyticsOutput = analytics->analyticsModuleInput(); }}});
}

std::shared_ptr<QVEventInteractor> QVEventModuleAssembly::interactorEventModule() {
    return define<QVEventInteractor>(
        "interactorEventModule",
        {{"output",
          [this](auto& interactor) {
              interactor.setOutput(std::shared_ptr<QVFeedContentInteractorOutput>(
                  std::shared_ptr<QVEventInteractorOutput>(presenterEventModule())));
          }},
         {"eventService",
          [this](auto& interactor) { interactor.eventService = services->eventService(); }},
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

std::shared_ptr<QVEventPresenter> QVEventModuleAssembly::presenterEventModule() {
    return define<QVEventPresenter>(
        "presenterEventModule",
        {{"view",
          [this](auto& presenter) {
              presenter.setView(std::shared_ptr<QVFeedContentPage>(viewEventModule()));
          }},
         {"interactor",
          [this](auto& presenter) {
              presenter.interactor =
                  std::shared_ptr<QVFeedContentInteractorInput>(interactorEventModule());
          }},
         {"router",
          [this](auto& presenter) {
              presenter.router = std::shared_ptr<QVFeedContentRouterInput>(routerEventModule());
          }},
         {"sectionItemsFactory", [this](auto& presenter) {
              presenter.sectionItemsFactory = sectionItemsFactoryEventModule();
          }}});
}

std::shared_ptr<QVEventRouter> QVEventModuleAssembly::routerEventModule() {
    return define<QVEventRouter>("routerEventModule",
                                 {{"transitionHandler",
                                   [this](auto& router) {
                                       std::shared_ptr<QVEventViewController> screen =
                                           viewEventModule();
                                       router.setTransitionHandler(screen);
                                   }},
                                  {"pageModulesFactory", [this](auto& router) {
                                       router.pageModulesFactory =
                                           pageModulesFactoryAssembly->pageModulesFactory();
                                   }}});
}

std::shared_ptr<QVEventDataDisplayManager> QVEventModuleAssembly::dataDisplayManagerEventModule() {
    return define<QVEventDataDisplayManager>(
        "dataDisplayManagerEventModule",
        {{"output", [this](auto& manager) {
              manager.output = std::shared_ptr<QVEventViewOutput>(presenterEventModule());
          }}});
}

std::shared_ptr<QVEventSectionItemsFactory>
QVEventModuleAssembly::sectionItemsFactoryEventModule() {
    return define<QVEventSectionItemsFactory>("sectionItemsFactoryEventModule",
                                              {{"cellItemsFactory", [this](auto& factory) {
                                                    factory.cellItemsFactory =
                                                        cellItemsFactoryEventModule();
                                                }}});
}

std::shared_ptr<QVEventCellItemsFactory> QVEventModuleAssembly::cellItemsFactoryEventModule() {
    return define<QVEventCellItemsFactory>("cellItemsFactoryEventModule");
}

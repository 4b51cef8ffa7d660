#include "Classes/Presentation/Modules/FeedContent/ProfileContent/Assembly/QVProfileContentModuleAssembly.h"

#include "Classes/BusinessLogic/Services/Assembly/QVServices.h"
#include "Classes/Presentation/Modules/Analytics/Presenter/QVAnalyticsModuleInput.h"
#include "Classes/Presentation/Modules/Analytics/QVAnalytics.h"
#include "Classes/Presentation/Modules/FeedContent/ProfileContent/Interactor/QVProfileContentInteractor.h"
#include "Classes/Presentation/Modules/FeedContent/ProfileContent/Presenter/QVProfileContentCellItemsFactory.h"
#include "Classes/Presentation/Modules/FeedContent/ProfileContent/Presenter/QVProfileContentPresenter.h"
#include "Classes/Presentation/Modules/FeedContent/ProfileContent/Presenter/QVProfileContentSectionItemsFactory.h"
#include "Classes/Presentation/Modules/FeedContent/ProfileContent/Router/QVProfileContentRouter.h"
#include "Classes/Presentation/Modules/FeedContent/ProfileContent/View/QVProfileContentDataDisplayManager.h"
#include "Classes/Presentation/Modules/FeedContent/ProfileContent/View/QVProfileContentViewController.h"
#include "Classes/Presentation/Modules/People/Assembly/QVPeopleAssembly.h"
#include "Classes/Presentation/Modules/TagCloud/Assembly/QVTagCloudAssembly.h"
#include "Classes/Presentation/Services/PageModulesFactory/Assembly/QVPageModulesFactoryAssembly.h"
#include "Classes/Presentation/Services/PageModulesFactory/QVPageModulesFactoryServiceImplementation.h"
#include "Classes/QVApplicationContainer.h"
#include "Platform/Navigation/Storyboard.h"
#include "Platform/Navigation/StoryboardModuleFactory.h"

void QVProfileContentModuleAssembly::declare() {
    collaborator(services);
    collaborator(analytics);
    collaborator(peopleAssembly);
    collaborator(tagCloudAssembly);
    collaborator(pageModulesFactoryAssembly);
    accessors(&QVProfileContentModuleAssembly::storyboardProfileContentModule,
              &QVProfileContentModuleAssembly::viewProfileContentModule,
              &QVProfileContentModuleAssembly::interactorProfileContentModule,
              &QVProfileContentModuleAssembly::presenterProfileContentModule,
              &QVProfileContentModuleAssembly::routerProfileContentModule,
              &QVProfileContentModuleAssembly::dataDisplayManagerProfileContentModule,
              &QVProfileContentModuleAssembly::sectionItemsFactoryProfileContentModule,
              &QVProfileContentModuleAssembly::cellItemsFactoryProfileContentModule);
}

std::shared_ptr<platform::ModuleFactory>
QVProfileContentModuleAssembly::factoryProfileContentModule() {
    return storyboardProfileContentModule();
}

std::shared_ptr<platform::StoryboardModuleFactory>
QVProfileContentModuleAssembly::storyboardProfileContentModule() {
    return define<platform::StoryboardModuleFactory>(
        "factoryProfileContentModule",
        {{"storyboard",
          [](auto& factory) {
              factory.storyboard = platform::Storyboard::storyboardWithName(
                  QVApplicationContainer::kMainStoryboardName);
          }},
         {"restorationId", [](auto& factory) { factory.restorationId = kRestorationId; }}});
}

std::shared_ptr<QVProfileContentViewController>
QVProfileContentModuleAssembly::viewProfileContentModule() {
    return define<QVProfileContentViewController>(
        "viewProfileContentModule",
        {{"output",
          [this](auto& view) {
              view.output = std::shared_ptr<QVFeedContentPresenterInput>(
                  std::shared_ptr<QVProfileContentViewOutput>(presenterProfileContentModule()));
          }},
         {"moduleInput",
          [this](auto& view) {
              view.moduleInput = std::shared_ptr<platform::ModuleInput>(
                  std::shared_ptr<QVFeedContentModule>(presenterProfileContentModule()));
          }},
         {"dataDisplayManager",
          [this](auto& view) {
              view.dataDisplayManager = dataDisplayManagerProfileContentModule();
          }},
         {"analyticsOutput",
          [this](auto& view) { view.analyticsOutput = analytics->analyticsModuleInput(); }}});
}

std::shared_ptr<QVProfileContentInteractor>
QVProfileContentModuleAssembly::interactorProfileContentModule() {
    return define<QVProfileContentInteractor>(
        "interactorProfileContentModule",
        {{"output",
          [this](auto& interactor) {
              interactor.setOutput(std::shared_ptr<QVFeedContentInteractorOutput>(
                  std::shared_ptr<QVProfileContentInteractorOutput>(
                      presenterProfileContentModule())));
          }},
         {"usersService",
          [this](auto& interactor) { interactor.usersService = services->usersService(); }},
         {"chatService",
          [this](auto& interactor) { interactor.chatService = services->chatService(); }},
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

std::shared_ptr<QVProfileContentPresenter>
QVProfileContentModuleAssembly::presenterProfileContentModule() {
    return define<QVProfileContentPresenter>(
        "presenterProfileContentModule",
        {{"view",
          [this](auto& presenter) {
              presenter.setView(std::shared_ptr<QVFeedContentPage>(viewProfileContentModule()));
          }},
         {"interactor",
          [this](auto& presenter) {
              presenter.interactor =
                  std::shared_ptr<QVFeedContentInteractorInput>(interactorProfileContentModule());
          }},
         {"router",
          [this](auto& presenter) {
              presenter.router =
                  std::shared_ptr<QVFeedContentRouterInput>(routerProfileContentModule());
          }},
         {"sectionItemsFactory",
          [this](auto& presenter) {
              presenter.sectionItemsFactory = sectionItemsFactoryProfileContentModule();
          }},
         {"peopleAssembly", [this](auto& presenter) { presenter.peopleAssembly = peopleAssembly; }},
         {"tagCloudAssembly",
          [this](auto& presenter) { presenter.tagCloudAssembly = tagCloudAssembly; }}});
}

std::shared_ptr<QVProfileContentRouter>
QVProfileContentModuleAssembly::routerProfileContentModule() {
    return define<QVProfileContentRouter>(
        "routerProfileContentModule",
        {{"transitionHandler",
          [this](auto& router) {
              std::shared_ptr<QVProfileContentViewController> screen = viewProfileContentModule();
              router.setTransitionHandler(screen);
          }},
         {"pageModulesFactory", [this](auto& router) {
              router.pageModulesFactory = pageModulesFactoryAssembly->pageModulesFactory();
          }}});
}

std::shared_ptr<QVProfileContentDataDisplayManager>
QVProfileContentModuleAssembly::dataDisplayManagerProfileContentModule() {
    return define<QVProfileContentDataDisplayManager>(
        "dataDisplayManagerProfileContentModule",
        {{"output", [this](auto& manager) {
              manager.output =
                  std::shared_ptr<QVProfileContentViewOutput>(presenterProfileContentModule());
          }}});
}

std::shared_ptr<QVProfileContentSectionItemsFactory>
QVProfileContentModuleAssembly::sectionItemsFactoryProfileContentModule() {
    return define<QVProfileContentSectionItemsFactory>(
        "sectionItemsFactoryProfileContentModule", {{"cellItemsFactory", [this](auto& factory) {
                                                         factory.cellItemsFactory =
                                                             cellItemsFactoryProfileContentModule();
                                                     }}});
}

std::shared_ptr<QVProfileContentCellItemsFactory>
QVProfileContentModuleAssembly::cellItemsFactoryProfileContentModule() {
    return define<QVProfileContentCellItemsFactory>("cellItemsFactoryProfileContentModule");
}

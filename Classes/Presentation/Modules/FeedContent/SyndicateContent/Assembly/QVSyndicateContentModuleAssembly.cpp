#include "Classes/Presentation/Modules/FeedContent/SyndicateContent/Assembly/QVSyndicateContentModuleAssembly.h"

#include "Classes/BusinessLogic/Services/Assembly/QVServices.h"
#include "Classes/Presentation/Modules/Analytics/Presenter/QVAnalyticsModuleInput.h"
#include "Classes/Presentation/Modules/Analytics/QVAnalytics.h"
#include "Classes/Presentation/Modules/Documents/Assembly/QVDocumentsAssembly.h"
#include "Classes/Presentation/Modules/FeedContent/SyndicateContent/Interactor/QVSyndicateContentInteractor.h"
#include "Classes/Presentation/Modules/FeedContent/SyndicateContent/Presenter/QVSyndicateContentCellItemsFactory.h"
#include "Classes/Presentation/Modules/FeedContent/SyndicateContent/Presenter/QVSyndicateContentPresenter.h"
#include "Classes/Presentation/Modules/FeedContent/SyndicateContent/Presenter/QVSyndicateContentSectionItemsFactory.h"
#include "Classes/Presentation/Modules/FeedContent/SyndicateContent/Router/QVSyndicateContentRouter.h"
#include "Classes/Presentation/Modules/FeedContent/SyndicateContent/View/QVSyndicateContentDataDisplayManager.h"
#include "Classes/Presentation/Modules/FeedContent/SyndicateContent/View/QVSyndicateContentViewController.h"
#include "Classes/Presentation/Modules/Info/Assembly/QVInfoAssembly.h"
#include "Classes/Presentation/Modules/People/Assembly/QVPeopleAssembly.h"
#include "Classes/Presentation/Services/PageModulesFactory/Assembly/QVPageModulesFactoryAssembly.h"
#include "Classes/Presentation/Services/PageModulesFactory/QVPageModulesFactoryServiceImplementation.h"
#include "Classes/QVApplicationContainer.h"
#include "Platform/Navigation/Storyboard.h"
#include "Platform/Navigation/StoryboardModuleFactory.h"

void QVSyndicateContentModuleAssembly::declare() {
    collaborator(services);
    collaborator(analytics);
    collaborator(documentsAssembly);
    collaborator(peopleAssembly);
    collaborator(infoAssembly);
    collaborator(pageModulesFactoryAssembly);
    accessors(&QVSyndicateContentModuleAssembly::storyboardSyndicateContentModule,
              &QVSyndicateContentModuleAssembly::viewSyndicateContentModule,
              &QVSyndicateContentModuleAssembly::interactorSyndicateContentModule,
              &QVSyndicateContentModuleAssembly::presenterSyndicateContentModule,
              &QVSyndicateContentModuleAssembly::routerSyndicateContentModule,
              &QVSyndicateContentModuleAssembly::dataDisplayManagerSyndicateContentModule,
              &QVSyndicateContentModuleAssembly::sectionItemsFactorySyndicateContentModule,
              &QVSyndicateContentModuleAssembly::cellItemsFactorySyndicateContentModule);
}

std::shared_ptr<platform::ModuleFactory>
QVSyndicateContentModuleAssembly::factorySyndicateContentModule() {
    return storyboardSyndicateContentModule();
}

std::shared_ptr<platform::StoryboardModuleFactory>
QVSyndicateContentModuleAssembly::storyboardSyndicateContentModule() {
    return define<platform::StoryboardModuleFactory>(
        "factorySyndicateContentModule",
        {{"storyboard",
          [](auto& factory) {
              factory.storyboard = platform::Storyboard::storyboardWithName(
                  QVApplicationContainer::kMainStoryboardName);
          }},
         {"restorationId", [](auto& factory) { factory.restorationId = kRestorationId; }}});
}

std::shared_ptr<QVSyndicateContentViewController>
QVSyndicateContentModuleAssembly::viewSyndicateContentModule() {
    return define<QVSyndicateContentViewController>(
        "viewSyndicateContentModule",
        {{"output",
          [this](auto& view) {
              view.output = std::shared_ptr<QVFeedContentPresenterInput>(
                  std::shared_ptr<QVSyndicateContentViewOutput>(presenterSyndicateContentModule()));
          }},
         {"moduleInput",
          [this](auto& view) {
              view.moduleInput = std::shared_ptr<platform::ModuleInput>(
                  std::shared_ptr<QVFeedContentModule>(presenterSyndicateContentModule()));
          }},
         {"dataDisplayManager",
          [this](auto& view) {
              view.dataDisplayManager = dataDisplayManagerSyndicateContentModule();
          }},
         {"analyticsOutput",
          [this](auto& view) { view.analyticsOutput = analytics->analyticsModuleInput(); }}});
}

std::shared_ptr<QVSyndicateContentInteractor>
QVSyndicateContentModuleAssembly::interactorSyndicateContentModule() {
    return define<QVSyndicateContentInteractor>(
        "interactorSyndicateContentModule",
        {{"output",
          [this](auto& interactor) {
              interactor.setOutput(std::shared_ptr<QVFeedContentInteractorOutput>(
                  std::shared_ptr<QVSyndicateContentInteractorOutput>(
                      presenterSyndicateContentModule())));
          }},
         {"syndicateService",
          [this](auto& interactor) { interactor.syndicateService = services->syndicateService(); }},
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

std::shared_ptr<QVSyndicateContentPresenter>
QVSyndicateContentModuleAssembly::presenterSyndicateContentModule() {
    return define<QVSyndicateContentPresenter>(
        "presenterSyndicateContentModule",
        {{"view",
          [this](auto& presenter) {
              presenter.setView(std::shared_ptr<QVFeedContentPage>(viewSyndicateContentModule()));
          }},
         {"interactor",
          [this](auto& presenter) {
              presenter.interactor =
                  std::shared_ptr<QVFeedContentInteractorInput>(interactorSyndicateContentModule());
          }},
         {"router",
          [this](auto& presenter) {
              presenter.router =
                  std::shared_ptr<QVFeedContentRouterInput>(routerSyndicateContentModule());
          }},
         {"sectionItemsFactory",
          [this](auto& presenter) {
              presenter.sectionItemsFactory = sectionItemsFactorySyndicateContentModule();
          }},
         {"documentsAssembly",
          [this](auto& presenter) { presenter.documentsAssembly = documentsAssembly; }},
         {"leadsAssembly", [this](auto& presenter) { presenter.leadsAssembly = peopleAssembly; }},
         {"followersAssembly",
          [this](auto& presenter) { presenter.followersAssembly = peopleAssembly; }},
         {"infoAssembly", [this](auto& presenter) { presenter.infoAssembly = infoAssembly; }}});
}

std::shared_ptr<QVSyndicateContentRouter>
QVSyndicateContentModuleAssembly::routerSyndicateContentModule() {
    return define<QVSyndicateContentRouter>(
        "routerSyndicateContentModule",
        {{"transitionHandler",
          [this](auto& router) {
              std::shared_ptr<QVSyndicateContentViewController> screen =
                  viewSyndicateContentModule();
              router.setTransitionHandler(screen);
          }},
         {"pageModulesFactory", [this](auto& router) {
              router.pageModulesFactory = pageModulesFactoryAssembly->pageModulesFactory();
          }}});
}

std::shared_ptr<QVSyndicateContentDataDisplayManager>
QVSyndicateContentModuleAssembly::dataDisplayManagerSyndicateContentModule() {
    return define<QVSyndicateContentDataDisplayManager>(
        "dataDisplayManagerSyndicateContentModule",
        {{"output", [this](auto& manager) {
              manager.output =
                  std::shared_ptr<QVSyndicateContentViewOutput>(presenterSyndicateContentModule());
          }}});
}

std::shared_ptr<QVSyndicateContentSectionItemsFactory>
QVSyndicateContentModuleAssembly::sectionItemsFactorySyndicateContentModule() {
    return define<QVSyndicateContentSectionItemsFactory>(
        "sectionItemsFactorySyndicateContentModule",
        {{"cellItemsFactory", [this](auto& factory) {
              factory.cellItemsFactory = cellItemsFactorySyndicateContentModule();
          }}});
}

std::shared_ptr<QVSyndicateContentCellItemsFactory>
QVSyndicateContentModuleAssembly::cellItemsFactorySyndicateContentModule() {
    return define<QVSyndicateContentCellItemsFactory>("cellItemsFactorySyndicateContentModule");
}

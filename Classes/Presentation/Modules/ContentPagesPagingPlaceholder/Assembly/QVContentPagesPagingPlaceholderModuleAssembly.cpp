/*
 * Describes how the paging page's objects are made and connected. The public entry point returns a
 * storyboard factory, while the other definitions link the view controller, presenter, interactor
 * and router to one another. Events go from the view to the presenter, which holds the interactor
 * and router strongly; the links back to the presenter and the view are weak, so the group does
 * not keep itself alive through them. The definitions refer to each other in circles, which is why
 * each link is set by a lambda on an object that already exists.
 */
#include "Classes/Presentation/Modules/ContentPagesPagingPlaceholder/Assembly/QVContentPagesPagingPlaceholderModuleAssembly.h"

#include "Classes/Presentation/Modules/Analytics/Presenter/QVAnalyticsModuleInput.h"
#include "Classes/Presentation/Modules/Analytics/QVAnalytics.h"
#include "Classes/Presentation/Modules/ContentPagesPagingPlaceholder/Interactor/QVContentPagesPagingPlaceholderInteractor.h"
#include "Classes/Presentation/Modules/ContentPagesPagingPlaceholder/Presenter/QVContentPagesPagingPlaceholderPresenter.h"
#include "Classes/Presentation/Modules/ContentPagesPagingPlaceholder/Router/QVContentPagesPagingPlaceholderRouter.h"
#include "Classes/Presentation/Modules/ContentPagesPagingPlaceholder/View/QVContentPagesPagingPlaceholderViewController.h"
#include "Classes/QVApplicationContainer.h"
#include "Platform/Navigation/Storyboard.h"
#include "Platform/Navigation/StoryboardModuleFactory.h"

// Registers the analytics collaborator and the methods of this assembly that build objects. A new
// definition method belongs in the accessors list next to the others; the public factory method is
// left out because it only forwards to storyboardModuleFactory.
void QVContentPagesPagingPlaceholderModuleAssembly::declare() {
    collaborator(analytics);
    accessors(&QVContentPagesPagingPlaceholderModuleAssembly::storyboardModuleFactory,
              &QVContentPagesPagingPlaceholderModuleAssembly::viewPagingPlaceholderModule,
              &QVContentPagesPagingPlaceholderModuleAssembly::presenterPagingPlaceholderModule,
              &QVContentPagesPagingPlaceholderModuleAssembly::interactorPagingPlaceholderModule,
              &QVContentPagesPagingPlaceholderModuleAssembly::routerPagingPlaceholderModule);
}

std::shared_ptr<platform::ModuleFactory>
QVContentPagesPagingPlaceholderModuleAssembly::factoryContentPagesPagingPlaceholderModule() {
    // Returns the same definition under its general type, so callers need not know that a
    // storyboard is involved.
    return storyboardModuleFactory();
}

std::shared_ptr<platform::StoryboardModuleFactory>
QVContentPagesPagingPlaceholderModuleAssembly::storyboardModuleFactory() {
    // The definition's key is the name of the public factory method, not of this one, so a search
    // by key has to use that name.
    return define<platform::StoryboardModuleFactory>(
        "factoryContentPagesPagingPlaceholderModule",
        {{"storyboard",
          [](auto& factory) {
              factory.storyboard = platform::Storyboard::storyboardWithName(
                  QVApplicationContainer::kMainStoryboardName);
          }},
         {"restorationId", [](auto& factory) { factory.restorationId = kRestorationId; }}});
}

std::shared_ptr<QVContentPagesPagingPlaceholderViewController>
QVContentPagesPagingPlaceholderModuleAssembly::viewPagingPlaceholderModule() {
    // The presenter is injected twice, under two of its base types: once to receive the view's
    // events and once as the module's input.
    return define<QVContentPagesPagingPlaceholderViewController>(
        "viewPagingPlaceholderModule",
        {{"output",
          [this](auto& view) {
              // The explicit conversion picks the base type that the output field is meant to
              // hold; the controller later casts from it to the wider interfaces it needs.
              view.output =
                  std::shared_ptr<QVFeedContentPresenterInput>(presenterPagingPlaceholderModule());
          }},
         {"moduleInput",
          [this](auto& view) {
              view.moduleInput =
                  std::shared_ptr<platform::ModuleInput>(presenterPagingPlaceholderModule());
          }},
         {"analyticsOutput",
          [this](auto& view) { view.analyticsOutput = analytics->analyticsModuleInput(); }}});
}

std::shared_ptr<QVContentPagesPagingPlaceholderPresenter>
QVContentPagesPagingPlaceholderModuleAssembly::presenterPagingPlaceholderModule() {
    return define<QVContentPagesPagingPlaceholderPresenter>(
        "presenterPagingPlaceholderModule",
        {{"view",
          [this](auto& presenter) {
              // The presenter takes the page through a setter and stores it weakly, so this link
              // does not keep the controller alive.
              presenter.setView(std::shared_ptr<QVFeedContentPage>(viewPagingPlaceholderModule()));
          }},
         {"interactor",
          [this](auto& presenter) { presenter.interactor = interactorPagingPlaceholderModule(); }},
         {"router",
          [this](auto& presenter) { presenter.router = routerPagingPlaceholderModule(); }}});
}

std::shared_ptr<QVContentPagesPagingPlaceholderInteractor>
QVContentPagesPagingPlaceholderModuleAssembly::interactorPagingPlaceholderModule() {
    return define<QVContentPagesPagingPlaceholderInteractor>(
        "interactorPagingPlaceholderModule",
        {{"output",
          [this](auto& interactor) { interactor.output = presenterPagingPlaceholderModule(); }}});
}

std::shared_ptr<QVContentPagesPagingPlaceholderRouter>
QVContentPagesPagingPlaceholderModuleAssembly::routerPagingPlaceholderModule() {
    return define<QVContentPagesPagingPlaceholderRouter>(
        "routerPagingPlaceholderModule",
        {{"transitionHandler", [this](auto& router) {
              // The concrete controller type is named first, then converted to the transition
              // handler on assignment. The router keeps only a weak reference, so something else
              // must own the screen.
              std::shared_ptr<QVContentPagesPagingPlaceholderViewController> screen =
                  viewPagingPlaceholderModule();
              router.transitionHandler = screen;
          }}});
}

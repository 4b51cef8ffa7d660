/*
 * Describes how the web page's view, interactor, presenter and router are built and connected.
 * Each accessor names its object and lists the properties to fill, and those fillers call the
 * other accessors. The references run in circles: the view asks for the presenter and the
 * presenter asks for the view. The wiring therefore depends on define handing back the object
 * already being made for a key instead of starting another.
 */
#include "Classes/Presentation/Modules/WebViewContent/Assembly/QVWebViewContentAssembly.h"

#include "Classes/Presentation/Modules/Analytics/Presenter/QVAnalyticsModuleInput.h"
#include "Classes/Presentation/Modules/Analytics/QVAnalytics.h"
#include "Classes/Presentation/Modules/WebViewContent/Interactor/QVWebViewContentInteractor.h"
#include "Classes/Presentation/Modules/WebViewContent/Presenter/QVWebViewContentPresenter.h"
#include "Classes/Presentation/Modules/WebViewContent/Router/QVWebViewContentRouter.h"
#include "Classes/Presentation/Modules/WebViewContent/View/QVWebViewContentViewController.h"

void QVWebViewContentAssembly::declare() {
    // The view's wiring calls through analytics, so this collaborator has to be filled in before
    // the view is requested.
    collaborator(analytics);
    // The four accessors are registered here and the names given to define match theirs, so a
    // renamed or added accessor has to be changed in both places.
    accessors(&QVWebViewContentAssembly::viewWebViewContentModule,
              &QVWebViewContentAssembly::interactorWebViewContentModule,
              &QVWebViewContentAssembly::presenterWebViewContentModule,
              &QVWebViewContentAssembly::routerWebViewContentModule);
}

std::shared_ptr<QVWebViewContentViewController>
QVWebViewContentAssembly::viewWebViewContentModule() {
    return define<QVWebViewContentViewController>(
        "viewWebViewContentModule",
        {{"output",
          [this](auto& view) {
              // The view owns the presenter through this shared pointer, while the presenter keeps
              // the view weakly, so the pair is released together with the screen.
              view.output =
                  std::shared_ptr<QVWebViewContentViewOutput>(presenterWebViewContentModule());
          }},
         {"moduleInput",
          [this](auto& view) {
              // The same presenter serves as output and as module input, so an address configured
              // through the input is the one loaded when the view reports ready.
              view.moduleInput = std::shared_ptr<platform::ModuleInput>(
                  std::shared_ptr<QVWebViewContentModuleInput>(presenterWebViewContentModule()));
          }},
         {"analyticsOutput",
          [this](auto& view) { view.analyticsOutput = analytics->analyticsModuleInput(); }}});
}

std::shared_ptr<QVWebViewContentInteractor>
QVWebViewContentAssembly::interactorWebViewContentModule() {
    return define<QVWebViewContentInteractor>(
        "interactorWebViewContentModule",
        {{"output", [this](auto& interactor) {
              interactor.setOutput(
                  std::shared_ptr<QVFeedContentInteractorOutput>(presenterWebViewContentModule()));
          }}});
}

std::shared_ptr<QVWebViewContentPresenter>
QVWebViewContentAssembly::presenterWebViewContentModule() {
    return define<QVWebViewContentPresenter>(
        "presenterWebViewContentModule",
        {{"view",
          [this](auto& presenter) {
              // setPageView stores a weak pointer, which breaks the ownership circle with the
              // view's output.
              presenter.setPageView(
                  std::shared_ptr<QVWebViewContentViewInput>(viewWebViewContentModule()));
          }},
         {"interactor",
          [this](auto& presenter) {
              presenter.interactor =
                  std::shared_ptr<QVFeedContentInteractorInput>(interactorWebViewContentModule());
          }},
         {"router", [this](auto& presenter) {
              // The router goes in as the content pages' general router interface, which is what
              // the presenter uses to open an address outside the app.
              presenter.router =
                  std::shared_ptr<QVFeedContentRouterInput>(routerWebViewContentModule());
          }}});
}

std::shared_ptr<QVWebViewContentRouter> QVWebViewContentAssembly::routerWebViewContentModule() {
    return define<QVWebViewContentRouter>(
        "routerWebViewContentModule", {{"transitionHandler", [this](auto& router) {
                                            // The screen itself is the router's transition
                                            // handler, so the router works from the page on
                                            // display.
                                            std::shared_ptr<QVWebViewContentViewController> screen =
                                                viewWebViewContentModule();
                                            router.setTransitionHandler(screen);
                                        }}});
}

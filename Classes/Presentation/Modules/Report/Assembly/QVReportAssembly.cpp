/*
 * Wires the report screen's objects together. Each accessor passes define a string key and
 * closures that fill the object's named properties from other accessors or from services. Those
 * calls run in circles, since the presenter needs the view and the view needs the presenter, so
 * the wiring counts on a repeated key giving back the object already being built. Ownership runs
 * one way: the view holds the presenter, which holds the interactor, the router and the state,
 * while the references back are weak.
 */
#include "Classes/Presentation/Modules/Report/Assembly/QVReportAssembly.h"

#include "Classes/BusinessLogic/Models/States/Report/QVReportState.h"
#include "Classes/BusinessLogic/Services/Assembly/QVServices.h"
#include "Classes/Presentation/Modules/Report/Interactor/QVReportInteractor.h"
#include "Classes/Presentation/Modules/Report/Presenter/QVReportPresenter.h"
#include "Classes/Presentation/Modules/Report/Router/QVReportRouter.h"
#include "Classes/Presentation/Modules/Report/View/QVReportViewController.h"

void QVReportAssembly::declare() {
    collaborator(services);
    // Lists all five accessors defined below; keep the list and the definitions in step.
    accessors(&QVReportAssembly::viewReportModule, &QVReportAssembly::interactorReportModule,
              &QVReportAssembly::presenterReportModule, &QVReportAssembly::routerReportModule,
              &QVReportAssembly::statrReportModule);
}

std::shared_ptr<QVReportViewController> QVReportAssembly::viewReportModule() {
    return define<QVReportViewController>(
        "viewReportModule",
        {{"output",
          [this](auto& view) {
              view.output = std::shared_ptr<QVReportViewOutput>(presenterReportModule());
          }},
         {"moduleInput", [this](auto& view) {
              // Has to be the same presenter as output: the object given through the module input
              // is read back from its state when the output sends the report.
              view.moduleInput = std::shared_ptr<QVReportModuleInput>(presenterReportModule());
          }}});
}

std::shared_ptr<QVReportInteractor> QVReportAssembly::interactorReportModule() {
    return define<QVReportInteractor>(
        "interactorReportModule",
        {{"output",
          [this](auto& interactor) {
              // Held weakly by the interactor, because the presenter owns the interactor and a
              // strong link back would keep both alive.
              interactor.output =
                  std::shared_ptr<QVReportInteractorOutput>(presenterReportModule());
          }},
         {"opinionService",
          [this](auto& interactor) { interactor.opinionService = services->opinionService(); }}});
}

std::shared_ptr<QVReportPresenter> QVReportAssembly::presenterReportModule() {
    return define<QVReportPresenter>(
        "presenterReportModule",
        {{"view",
          [this](auto& presenter) {
              // Held weakly by the presenter, since the view already owns the presenter through
              // output.
              presenter.view = std::shared_ptr<QVReportViewInput>(viewReportModule());
          }},
         {"interactor",
          [this](auto& presenter) { presenter.interactor = interactorReportModule(); }},
         {"router", [this](auto& presenter) { presenter.router = routerReportModule(); }},
         {"state", [this](auto& presenter) { presenter.state = statrReportModule(); }}});
}

std::shared_ptr<QVReportRouter> QVReportAssembly::routerReportModule() {
    return define<QVReportRouter>("routerReportModule",
                                  {{"transitionHandler", [this](auto& router) {
                                        std::shared_ptr<QVReportViewController> screen =
                                            viewReportModule();
                                        // The screen itself serves as the transition handler.
                                        router.transitionHandler = screen;
                                    }}});
}

std::shared_ptr<QVReportState> QVReportAssembly::statrReportModule() {
    // Nothing is injected here; configureModuleWithObject fills in the object later.
    return define<QVReportState>("statrReportModule");
}

/*
 * Defines the four parts of the questionnaire module and the properties injected into each. The
 * definitions refer to one another in circles: the view asks for the presenter, and the presenter
 * asks for the view, the interactor and the router, which lead back again. The wiring therefore
 * depends on define answering a repeated request with the object already under construction.
 * Ownership runs from the presenter to the interactor and the router, while the references back to
 * the presenter and the screen from those parts are weak.
 */
#include "Classes/Presentation/Modules/SyndicateQuestionnaire/Assembly/QVSyndicateQuestionnaireAssembly.h"

#include "Classes/BusinessLogic/Services/Assembly/QVServices.h"
#include "Classes/Core/Requests/QVWebConfig.h"
#include "Classes/Presentation/Modules/Analytics/Presenter/QVAnalyticsModuleInput.h"
#include "Classes/Presentation/Modules/Analytics/QVAnalytics.h"
#include "Classes/Presentation/Modules/SyndicateQuestionnaire/Interactor/QVSyndicateQuestionnaireInteractor.h"
#include "Classes/Presentation/Modules/SyndicateQuestionnaire/Presenter/QVSyndicateQuestionnairePresenter.h"
#include "Classes/Presentation/Modules/SyndicateQuestionnaire/Router/QVSyndicateQuestionnaireRouter.h"
#include "Classes/Presentation/Modules/SyndicateQuestionnaire/View/QVSyndicateQuestionnaireViewController.h"

// Names the two collaborators the injections below read from, and the four definitions this
// assembly offers.
void QVSyndicateQuestionnaireAssembly::declare() {
    collaborator(services);
    collaborator(analytics);
    accessors(&QVSyndicateQuestionnaireAssembly::viewSyndicateQuestionnaireModule,
              &QVSyndicateQuestionnaireAssembly::interactorSyndicateQuestionnaireModule,
              &QVSyndicateQuestionnaireAssembly::presenterSyndicateQuestionnaireModule,
              &QVSyndicateQuestionnaireAssembly::routerSyndicateQuestionnaireModule);
}

std::shared_ptr<QVSyndicateQuestionnaireViewController>
QVSyndicateQuestionnaireAssembly::viewSyndicateQuestionnaireModule() {
    // The presenter definition fills both output and moduleInput, because the presenter implements
    // both interfaces: it takes the screen's events as well as the opener's configuration.
    return define<QVSyndicateQuestionnaireViewController>(
        "viewSyndicateQuestionnaireModule",
        {{"output",
          [this](auto& view) {
              // Converting to the interface's pointer needs the complete presenter class, so its
              // header has to stay among the includes.
              view.output = std::shared_ptr<QVSyndicateQuestionnaireViewOutput>(
                  presenterSyndicateQuestionnaireModule());
          }},
         {"moduleInput",
          [this](auto& view) {
              view.moduleInput = std::shared_ptr<QVSyndicateQuestionnaireModuleInput>(
                  presenterSyndicateQuestionnaireModule());
          }},
         {"analyticsOutput",
          [this](auto& view) { view.analyticsOutput = analytics->analyticsModuleInput(); }}});
}

std::shared_ptr<QVSyndicateQuestionnaireInteractor>
QVSyndicateQuestionnaireAssembly::interactorSyndicateQuestionnaireModule() {
    // The base address is copied into the interactor as a string when this injection runs; a later
    // change in QVWebConfig doesn't reach an interactor already built.
    return define<QVSyndicateQuestionnaireInteractor>(
        "interactorSyndicateQuestionnaireModule",
        {{"output",
          [this](auto& interactor) {
              // The interactor keeps this weakly. The presenter owns the interactor, so a strong
              // pointer back would keep both alive for good.
              interactor.output = std::shared_ptr<QVSyndicateQuestionnaireInteractorOutput>(
                  presenterSyndicateQuestionnaireModule());
          }},
         {"sessionStorage",
          [this](auto& interactor) { interactor.sessionStorage = services->sessionStorage(); }},
         {"authorizationService",
          [this](auto& interactor) {
              interactor.authorizationService = services->authorizationService();
          }},
         {"webBaseURLString",
          [](auto& interactor) { interactor.webBaseURLString = QVWebConfig::baseURLString(); }}});
}

std::shared_ptr<QVSyndicateQuestionnairePresenter>
QVSyndicateQuestionnaireAssembly::presenterSyndicateQuestionnaireModule() {
    return define<QVSyndicateQuestionnairePresenter>(
        "presenterSyndicateQuestionnaireModule",
        {{"view",
          [this](auto& presenter) {
              // Also weak on the presenter's side, which is why the presenter locks its view
              // before each use and copes with a screen that has gone.
              presenter.view = std::shared_ptr<QVSyndicateQuestionnaireViewInput>(
                  viewSyndicateQuestionnaireModule());
          }},
         {"interactor",
          [this](auto& presenter) {
              // Held strongly, as the router below is: the presenter keeps both alive for as long
              // as it lives.
              presenter.interactor = interactorSyndicateQuestionnaireModule();
          }},
         {"router",
          [this](auto& presenter) { presenter.router = routerSyndicateQuestionnaireModule(); }}});
}

std::shared_ptr<QVSyndicateQuestionnaireRouter>
QVSyndicateQuestionnaireAssembly::routerSyndicateQuestionnaireModule() {
    return define<QVSyndicateQuestionnaireRouter>(
        "routerSyndicateQuestionnaireModule",
        {{"transitionHandler", [this](auto& router) {
              // The screen itself is the transition handler, so closing the module from the router
              // closes the questionnaire's own page. The local pointer lasts only for the
              // assignment, and the router's field doesn't keep the screen alive.
              std::shared_ptr<QVSyndicateQuestionnaireViewController> screen =
                  viewSyndicateQuestionnaireModule();
              router.transitionHandler = screen;
          }}});
}

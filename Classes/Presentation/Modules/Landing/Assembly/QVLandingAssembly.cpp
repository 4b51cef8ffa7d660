/*
 * Describes how the four landing objects are created and linked. Each method names one object and
 * lists the setters that fill its fields, calling the other methods for its neighbours. The links
 * form rings, since the view needs the presenter and the presenter needs the view, so they are set
 * on objects that already exist and not passed to constructors.
 */
#include "Classes/Presentation/Modules/Landing/Assembly/QVLandingAssembly.h"

#include "Classes/BusinessLogic/Services/Assembly/QVServices.h"
#include "Classes/Presentation/Modules/Landing/Interactor/QVLandingInteractor.h"
#include "Classes/Presentation/Modules/Landing/Presenter/QVLandingPresenter.h"
#include "Classes/Presentation/Modules/Landing/Router/QVLandingRouter.h"
#include "Classes/Presentation/Modules/Landing/View/QVLandingViewController.h"

void QVLandingAssembly::declare() {
    // Nothing in this class assigns services_, yet the interactor's setters dereference it, so
    // they rely on this registration.
    collaborator(services_);
    accessors(&QVLandingAssembly::viewLandingModule, &QVLandingAssembly::presenterLandingModule,
              &QVLandingAssembly::interactorLandingModule, &QVLandingAssembly::routerLandingModule);
}

// The presenter fills two roles here: it receives the view's events as output and is also the
// screen's module input.
std::shared_ptr<QVLandingViewController> QVLandingAssembly::viewLandingModule() {
    return define<QVLandingViewController>(
        "viewLandingModule",
        {{"output", [this](auto& v) { v.output = presenterLandingModule(); }},
         {"moduleInput", [this](auto& v) { v.moduleInput = presenterLandingModule(); }}});
}

std::shared_ptr<QVLandingPresenter> QVLandingAssembly::presenterLandingModule() {
    return define<QVLandingPresenter>(
        "presenterLandingModule",
        {{"view", [this](auto& p) { p.view = viewLandingModule(); }},
         {"interactor", [this](auto& p) { p.interactor = interactorLandingModule(); }},
         {"router", [this](auto& p) { p.router = routerLandingModule(); }}});
}

// The one object here that takes services; the others are linked only to each other.
std::shared_ptr<QVLandingInteractor> QVLandingAssembly::interactorLandingModule() {
    return define<QVLandingInteractor>(
        "interactorLandingModule",
        {{"output", [this](auto& i) { i.output = presenterLandingModule(); }},
         {"authorizationService",
          [this](auto& i) { i.authorizationService = services_->authorizationService(); }},
         {"sessionStorage", [this](auto& i) { i.sessionStorage = services_->sessionStorage(); }}});
}

// The view controller is the router's transition handler, so the router needs no link to the
// presenter.
std::shared_ptr<QVLandingRouter> QVLandingAssembly::routerLandingModule() {
    return define<QVLandingRouter>(
        "routerLandingModule",
        {{"transitionHandler", [this](auto& r) { r.transitionHandler = viewLandingModule(); }}});
}

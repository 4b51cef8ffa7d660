/*
 * Wires the parts of one module together: view, interactor, presenter, router and state. Each
 * accessor hands define a name and a list of setters, and each setter fills one property by
 * calling another accessor. The presenter is the hub, as the view and the interactor report to it
 * and it holds all the others. These references run in circles, which is why they are made in
 * setters and not while a definition is being put together.
 */
#include "Classes/Presentation/Modules/ConfirmPhoneNumber/Assembly/QVConfirmPhoneNumberAssembly.h"

#include "Classes/BusinessLogic/Services/Assembly/QVServices.h"
#include "Classes/Presentation/Modules/ConfirmPhoneNumber/Interactor/QVConfirmPhoneNumberInteractor.h"
#include "Classes/Presentation/Modules/ConfirmPhoneNumber/Presenter/QVConfirmPhoneNumberPresenter.h"
#include "Classes/Presentation/Modules/ConfirmPhoneNumber/Presenter/QVConfirmPhoneNumberState.h"
#include "Classes/Presentation/Modules/ConfirmPhoneNumber/Router/QVConfirmPhoneNumberRouter.h"
#include "Classes/Presentation/Modules/ConfirmPhoneNumber/View/QVConfirmPhoneNumberViewController.h"

void QVConfirmPhoneNumberAssembly::declare() {
    // The services come from another assembly; the interactor's setter draws on it.
    collaborator(services_);
    // Lists all five accessors of this assembly, so a part added below belongs here too.
    accessors(&QVConfirmPhoneNumberAssembly::viewConfirmPhoneNumberModule,
              &QVConfirmPhoneNumberAssembly::interactorConfirmPhoneNumberModule,
              &QVConfirmPhoneNumberAssembly::presenterConfirmPhoneNumberModule,
              &QVConfirmPhoneNumberAssembly::routerConfirmPhoneNumberModule,
              &QVConfirmPhoneNumberAssembly::stateConfirmPhoneNumberModule);
}

std::shared_ptr<QVConfirmPhoneNumberViewController>
QVConfirmPhoneNumberAssembly::viewConfirmPhoneNumberModule() {
    // The presenter fills two roles for the view, event receiver and module input. Calling its
    // accessor directly in place of the lambda would recurse without end, because the presenter's
    // definition asks for the view in turn.
    return define<QVConfirmPhoneNumberViewController>(
        "viewConfirmPhoneNumberModule",
        {{"output", [this](auto& v) { v.output = presenterConfirmPhoneNumberModule(); }},
         {"moduleInput",
          [this](auto& v) { v.moduleInput = presenterConfirmPhoneNumberModule(); }}});
}

std::shared_ptr<QVConfirmPhoneNumberInteractor>
QVConfirmPhoneNumberAssembly::interactorConfirmPhoneNumberModule() {
    // The name repeats the accessor's own, as in the other definitions, so renaming a method means
    // changing its string as well.
    return define<QVConfirmPhoneNumberInteractor>(
        "interactorConfirmPhoneNumberModule",
        {{"output", [this](auto& i) { i.output = presenterConfirmPhoneNumberModule(); }},
         {"phoneNumbersService",
          [this](auto& i) { i.phoneNumbersService = services_->phoneNumbersService(); }}});
}

std::shared_ptr<QVConfirmPhoneNumberPresenter>
QVConfirmPhoneNumberAssembly::presenterConfirmPhoneNumberModule() {
    // Closes the circles: the view and the interactor named here both have this presenter as their
    // output.
    return define<QVConfirmPhoneNumberPresenter>(
        "presenterConfirmPhoneNumberModule",
        {{"view", [this](auto& p) { p.view = viewConfirmPhoneNumberModule(); }},
         {"interactor", [this](auto& p) { p.interactor = interactorConfirmPhoneNumberModule(); }},
         {"router", [this](auto& p) { p.router = routerConfirmPhoneNumberModule(); }},
         {"state", [this](auto& p) { p.state = stateConfirmPhoneNumberModule(); }}});
}

std::shared_ptr<QVConfirmPhoneNumberRouter>
QVConfirmPhoneNumberAssembly::routerConfirmPhoneNumberModule() {
    return define<QVConfirmPhoneNumberRouter>("routerConfirmPhoneNumberModule",
                                              {{"transitionHandler", [this](auto& r) {
                                                    // The view controller doubles as the transition
                                                    // handler, so the router navigates from the module's
                                                    // own screen.
                                                    r.transitionHandler =
                                                        viewConfirmPhoneNumberModule();
                                                }}});
}

std::shared_ptr<QVConfirmPhoneNumberState>
QVConfirmPhoneNumberAssembly::stateConfirmPhoneNumberModule() {
    // Needs no setters, since the state depends on none of the other parts; only the presenter is
    // given it.
    return define<QVConfirmPhoneNumberState>("stateConfirmPhoneNumberModule");
}

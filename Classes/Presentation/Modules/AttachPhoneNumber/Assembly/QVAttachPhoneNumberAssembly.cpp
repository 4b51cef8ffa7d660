/*
 * Describes the object graph of the phone number screen to the container. Each accessor calls
 * define with a key equal to its own name and, where needed, setters that fetch collaborators
 * through other accessors. The graph is circular: the view's output is the presenter, whose view
 * is that same view, and the interactor, router and display manager point back as well. It
 * therefore relies on define handing back the object already being built instead of making a
 * second one. Countries and phone numbers services come from the service registry.
 */
#include "Classes/Presentation/Modules/AttachPhoneNumber/Assembly/QVAttachPhoneNumberAssembly.h"

#include "Classes/BusinessLogic/Services/Assembly/QVServices.h"
#include "Classes/Presentation/Modules/AccountEdit/View/CountryPicker/QVCountryPickerCellItemsFactory.h"
#include "Classes/Presentation/Modules/AccountEdit/View/CountryPicker/QVCountryPickerComponentsFactory.h"
#include "Classes/Presentation/Modules/AttachPhoneNumber/Interactor/QVAttachPhoneNumberInteractor.h"
#include "Classes/Presentation/Modules/AttachPhoneNumber/Presenter/QVAttachPhoneNumberPresenter.h"
#include "Classes/Presentation/Modules/AttachPhoneNumber/Presenter/QVAttachPhoneNumberState.h"
#include "Classes/Presentation/Modules/AttachPhoneNumber/Router/QVAttachPhoneNumberRouter.h"
#include "Classes/Presentation/Modules/AttachPhoneNumber/View/QVAttachPhoneNumberDataDisplayManager.h"
#include "Classes/Presentation/Modules/AttachPhoneNumber/View/QVAttachPhoneNumberViewController.h"

// Names the services collaborator and lists the accessors for the container. A new accessor
// belongs in this list as well as in the header.
void QVAttachPhoneNumberAssembly::declare() {
    // services_ is dereferenced by the interactor's setters, so it has to be supplied before the
    // interactor is resolved.
    collaborator(services_);
    accessors(&QVAttachPhoneNumberAssembly::viewAttachPhoneNumberModule,
              &QVAttachPhoneNumberAssembly::interactorAttachPhoneNumberModule,
              &QVAttachPhoneNumberAssembly::presenterAttachPhoneNumberModule,
              &QVAttachPhoneNumberAssembly::routerAttachPhoneNumberModule,
              &QVAttachPhoneNumberAssembly::dataDisplayManagerAttachPhoneNumberModule,
              &QVAttachPhoneNumberAssembly::stateAttachPhoneNumberModule,
              &QVAttachPhoneNumberAssembly::countryPickerComponentsFactory,
              &QVAttachPhoneNumberAssembly::countryPickerCellItemsFactory);
}

std::shared_ptr<QVAttachPhoneNumberViewController>
QVAttachPhoneNumberAssembly::viewAttachPhoneNumberModule() {
    // The setters capture this, so the assembly must still exist when the container runs them.
    return define<QVAttachPhoneNumberViewController>(
        "viewAttachPhoneNumberModule",
        {{"output", [this](auto& v) { v.output = presenterAttachPhoneNumberModule(); }},
         {"moduleInput", [this](auto& v) { v.moduleInput = presenterAttachPhoneNumberModule(); }},
         {"dataDisplayManager", [this](auto& v) {
              v.dataDisplayManager = dataDisplayManagerAttachPhoneNumberModule();
          }}});
}

std::shared_ptr<QVAttachPhoneNumberInteractor>
QVAttachPhoneNumberAssembly::interactorAttachPhoneNumberModule() {
    // Output closes the loop back to the presenter. QVAttachPhoneNumberInteractor holds it weakly,
    // so this link does not keep the presenter alive.
    return define<QVAttachPhoneNumberInteractor>(
        "interactorAttachPhoneNumberModule",
        {{"output", [this](auto& i) { i.output = presenterAttachPhoneNumberModule(); }},
         {"countriesService",
          [this](auto& i) { i.countriesService = services_->countriesService(); }},
         {"phoneNumbersService",
          [this](auto& i) { i.phoneNumbersService = services_->phoneNumbersService(); }}});
}

std::shared_ptr<QVAttachPhoneNumberPresenter>
QVAttachPhoneNumberAssembly::presenterAttachPhoneNumberModule() {
    // The presenter is the hub of the graph: resolving it pulls in the view, interactor, router,
    // state and picker factory, and through them the rest of the module.
    return define<QVAttachPhoneNumberPresenter>(
        "presenterAttachPhoneNumberModule",
        {{"view", [this](auto& p) { p.view = viewAttachPhoneNumberModule(); }},
         {"interactor", [this](auto& p) { p.interactor = interactorAttachPhoneNumberModule(); }},
         {"router", [this](auto& p) { p.router = routerAttachPhoneNumberModule(); }},
         {"state", [this](auto& p) { p.state = stateAttachPhoneNumberModule(); }},
         {"countryPickerComponentsFactory", [this](auto& p) {
              p.countryPickerComponentsFactory = countryPickerComponentsFactory();
          }}});
}

std::shared_ptr<QVAttachPhoneNumberRouter>
QVAttachPhoneNumberAssembly::routerAttachPhoneNumberModule() {
    // The view controller is the transition handler, so the router navigates from the very screen
    // the presenter drives; a separate instance here would not be the one on display.
    return define<QVAttachPhoneNumberRouter>(
        "routerAttachPhoneNumberModule", {{"transitionHandler", [this](auto& r) {
                                               r.transitionHandler = viewAttachPhoneNumberModule();
                                           }}});
}

std::shared_ptr<QVAttachPhoneNumberDataDisplayManager>
QVAttachPhoneNumberAssembly::dataDisplayManagerAttachPhoneNumberModule() {
    // The display manager reports straight to the presenter and does not go through the view.
    return define<QVAttachPhoneNumberDataDisplayManager>(
        "dataDisplayManagerAttachPhoneNumberModule",
        {{"output", [this](auto& m) { m.output = presenterAttachPhoneNumberModule(); }}});
}

std::shared_ptr<QVAttachPhoneNumberState>
QVAttachPhoneNumberAssembly::stateAttachPhoneNumberModule() {
    // Has no setters: the state starts as its constructor leaves it, and the presenter is the
    // object in this graph that receives it.
    return define<QVAttachPhoneNumberState>("stateAttachPhoneNumberModule");
}

std::shared_ptr<QVCountryPickerComponentsFactory>
QVAttachPhoneNumberAssembly::countryPickerComponentsFactory() {
    // The picker factories come from the AccountEdit module but are defined again here, so this
    // screen needs no AccountEdit assembly.
    return define<QVCountryPickerComponentsFactory>("countryPickerComponentsFactory",
                                                    {{"cellItemsFactory", [this](auto& f) {
                                                          f.cellItemsFactory =
                                                              countryPickerCellItemsFactory();
                                                      }}});
}

std::shared_ptr<QVCountryPickerCellItemsFactory>
QVAttachPhoneNumberAssembly::countryPickerCellItemsFactory() {
    // A leaf of the graph with no dependencies, reached through the components factory.
    return define<QVCountryPickerCellItemsFactory>("countryPickerCellItemsFactory");
}

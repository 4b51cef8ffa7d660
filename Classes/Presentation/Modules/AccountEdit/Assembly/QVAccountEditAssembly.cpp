/*
 * Builds the profile editor's objects and connects them by setting their fields. Each accessor
 * calls define with its own name as the key and, where the object has collaborators, a list of
 * named injections that call other accessors. User actions run from the view or the data display
 * manager to the presenter, from there to the interactor or router, and answers return by the
 * output and view fields. The graph has loops, such as view to presenter to view, so the
 * injections are lambdas: ready objects as arguments would make the accessors call one another
 * without end.
 */
#include "Classes/Presentation/Modules/AccountEdit/Assembly/QVAccountEditAssembly.h"

#include "Classes/BusinessLogic/Services/Assembly/QVServices.h"
#include "Classes/Presentation/Modules/AccountEdit/Interactor/QVAccountEditInteractor.h"
#include "Classes/Presentation/Modules/AccountEdit/Presenter/QVAccountEditPresenter.h"
#include "Classes/Presentation/Modules/AccountEdit/Presenter/QVAccountEditState.h"
#include "Classes/Presentation/Modules/AccountEdit/Router/QVAccountEditRouter.h"
#include "Classes/Presentation/Modules/AccountEdit/View/CountryPicker/QVCountryPickerCellItemsFactory.h"
#include "Classes/Presentation/Modules/AccountEdit/View/CountryPicker/QVCountryPickerComponentsFactory.h"
#include "Classes/Presentation/Modules/AccountEdit/View/QVAccountEditCellItemsFactory.h"
#include "Classes/Presentation/Modules/AccountEdit/View/QVAccountEditDataDisplayManager.h"
#include "Classes/Presentation/Modules/AccountEdit/View/QVAccountEditSectionItemsFactory.h"
#include "Classes/Presentation/Modules/AccountEdit/View/QVAccountEditViewController.h"
#include "Classes/Presentation/Routes/QVRoutes.h"

void QVAccountEditAssembly::declare() {
    // The two collaborators supply the services and the image picker route used by the injections
    // below.
    collaborator(services_);
    collaborator(routes_);
    // Names all the accessors of the class, so one added to the header belongs here as well.
    accessors(&QVAccountEditAssembly::viewAccountEditModule,
              &QVAccountEditAssembly::interactorAccountEditModule,
              &QVAccountEditAssembly::presenterAccountEditModule,
              &QVAccountEditAssembly::routerAccountEditModule,
              &QVAccountEditAssembly::dataDisplayManagerAccountEditModule,
              &QVAccountEditAssembly::sectionItemsFactoryAccountEditModule,
              &QVAccountEditAssembly::cellItemsFactoryAccountEditModule,
              &QVAccountEditAssembly::accountEditState,
              &QVAccountEditAssembly::pickerComponentsFactoryAccountEditModule,
              &QVAccountEditAssembly::pickerCellItemsFactoryAccountEditModule);
}

std::shared_ptr<QVAccountEditViewController> QVAccountEditAssembly::viewAccountEditModule() {
    // The view gets the presenter twice, as output for user events and as moduleInput for whoever
    // opens the editor. Both calls have to give the same presenter, or the member would be
    // configured on one and edited on another.
    return define<QVAccountEditViewController>(
        "viewAccountEditModule",
        {{"output", [this](auto& v) { v.output = presenterAccountEditModule(); }},
         {"moduleInput",
          [this](auto& v) {
              v.moduleInput =
                  std::static_pointer_cast<QVAccountEditModuleInput>(presenterAccountEditModule());
          }},
         {"dataDisplayManager",
          [this](auto& v) { v.dataDisplayManager = dataDisplayManagerAccountEditModule(); }}});
}

std::shared_ptr<QVAccountEditInteractor> QVAccountEditAssembly::interactorAccountEditModule() {
    // services_ is dereferenced when an injection runs, so it has to be set by then.
    return define<QVAccountEditInteractor>(
        "interactorAccountEditModule",
        {{"output", [this](auto& i) { i.output = presenterAccountEditModule(); }},
         {"countriesService",
          [this](auto& i) { i.countriesService = services_->countriesService(); }},
         {"accountService", [this](auto& i) { i.accountService = services_->accountService(); }},
         {"catalogueService",
          [this](auto& i) { i.catalogueService = services_->catalogueService(); }}});
}

std::shared_ptr<QVAccountEditPresenter> QVAccountEditAssembly::presenterAccountEditModule() {
    // The presenter owns the interactor, router and state by shared pointers but holds the view
    // weakly, and the interactor's output is weak too, so these back references keep nothing
    // alive.
    return define<QVAccountEditPresenter>(
        "presenterAccountEditModule",
        {{"view", [this](auto& p) { p.view = viewAccountEditModule(); }},
         {"interactor", [this](auto& p) { p.interactor = interactorAccountEditModule(); }},
         {"router", [this](auto& p) { p.router = routerAccountEditModule(); }},
         {"state", [this](auto& p) { p.state = accountEditState(); }}});
}

std::shared_ptr<QVAccountEditRouter> QVAccountEditAssembly::routerAccountEditModule() {
    // The view controller doubles as the router's transitionHandler, so the router depends on the
    // view but not on the presenter.
    return define<QVAccountEditRouter>(
        "routerAccountEditModule",
        {{"transitionHandler", [this](auto& r) { r.transitionHandler = viewAccountEditModule(); }},
         {"imagePickerRoute", [this](auto& r) {
              // Without routes the router is still built, and its imagePickerRoute is left as it
              // was.
              if (routes_) r.imagePickerRoute = routes_->imagePickerRoute();
          }}});
}

std::shared_ptr<QVAccountEditDataDisplayManager>
QVAccountEditAssembly::dataDisplayManagerAccountEditModule() {
    // Row events reach the presenter in two steps: the factories report to this manager, and the
    // manager's own output is the presenter.
    return define<QVAccountEditDataDisplayManager>(
        "dataDisplayManagerAccountEditModule",
        {{"output", [this](auto& m) { m.output = presenterAccountEditModule(); }},
         {"sectionItemsFactory",
          [this](auto& m) { m.sectionItemsFactory = sectionItemsFactoryAccountEditModule(); }},
         {"pickerComponentsFactory", [this](auto& m) {
              m.pickerComponentsFactory = pickerComponentsFactoryAccountEditModule();
          }}});
}

std::shared_ptr<QVAccountEditSectionItemsFactory>
QVAccountEditAssembly::sectionItemsFactoryAccountEditModule() {
    // The manager has this factory as a field and the factory has the manager as its output,
    // another loop that depends on the injections being lambdas.
    return define<QVAccountEditSectionItemsFactory>(
        "sectionItemsFactoryAccountEditModule",
        {{"cellItemsFactory",
          [this](auto& f) { f.cellItemsFactory = cellItemsFactoryAccountEditModule(); }},
         {"output", [this](auto& f) { f.output = dataDisplayManagerAccountEditModule(); }}});
}

std::shared_ptr<QVAccountEditCellItemsFactory>
QVAccountEditAssembly::cellItemsFactoryAccountEditModule() {
    // The output is the manager itself, not the section factory that holds this one, so events
    // from cells skip that level.
    return define<QVAccountEditCellItemsFactory>(
        "cellItemsFactoryAccountEditModule",
        {{"output", [this](auto& f) { f.output = dataDisplayManagerAccountEditModule(); }}});
}

std::shared_ptr<QVAccountEditState> QVAccountEditAssembly::accountEditState() {
    // No injections: the presenter fills the state in when the module is configured or first
    // edited.
    return define<QVAccountEditState>("accountEditState");
}

std::shared_ptr<QVCountryPickerComponentsFactory>
QVAccountEditAssembly::pickerComponentsFactoryAccountEditModule() {
    return define<QVCountryPickerComponentsFactory>(
        "pickerComponentsFactoryAccountEditModule",
        {{"cellItemsFactory",
          [this](auto& f) { f.cellItemsFactory = pickerCellItemsFactoryAccountEditModule(); }}});
}

std::shared_ptr<QVCountryPickerCellItemsFactory>
QVAccountEditAssembly::pickerCellItemsFactoryAccountEditModule() {
    // Has no output to report to; the components factory above is the one accessor here that asks
    // for it.
    return define<QVCountryPickerCellItemsFactory>("pickerCellItemsFactoryAccountEditModule");
}

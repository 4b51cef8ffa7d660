/*
 * Describes how the preferences objects are built and joined. Each accessor names its definition
 * and lists injections, each a field name with a lambda that fills that field by calling another
 * accessor or a collaborator. The accessors call each other in rings: the view asks for the
 * presenter, whose injection asks for the view. That ends only if define hands back the object
 * already begun instead of starting another, so a new object should be built through define and
 * joined in its injections.
 */
#include "Classes/Presentation/Modules/Preferences/Assembly/QVPreferencesAssembly.h"

#include "Classes/BusinessLogic/Services/Assembly/QVServices.h"
#include "Classes/Presentation/Modules/Analytics/Presenter/QVAnalyticsModuleInput.h"
#include "Classes/Presentation/Modules/Analytics/QVAnalytics.h"
#include "Classes/Presentation/Modules/Preferences/Interactor/QVPreferencesInteractor.h"
#include "Classes/Presentation/Modules/Preferences/Presenter/QVPreferencesPresenter.h"
#include "Classes/Presentation/Modules/Preferences/Router/QVPreferencesRouter.h"
#include "Classes/Presentation/Modules/Preferences/View/QVPreferencesCellItemsFactory.h"
#include "Classes/Presentation/Modules/Preferences/View/QVPreferencesDataDisplayManager.h"
#include "Classes/Presentation/Modules/Preferences/View/QVPreferencesPickerComponentsFactory.h"
#include "Classes/Presentation/Modules/Preferences/View/QVPreferencesSectionItemsFactory.h"
#include "Classes/Presentation/Modules/Preferences/View/QVPreferencesViewController.h"

void QVPreferencesAssembly::declare() {
    // The two outside sources the injections below draw from; both must be set before an object is
    // wired.
    collaborator(services);
    collaborator(analytics);
    accessors(&QVPreferencesAssembly::viewPreferencesModule,
              &QVPreferencesAssembly::interactorPreferencesModule,
              &QVPreferencesAssembly::presenterPreferencesModule,
              &QVPreferencesAssembly::routerPreferencesModule,
              &QVPreferencesAssembly::dataDisplayManagerPreferencesModule,
              &QVPreferencesAssembly::pickerComponentsFactoryPreferencesModule,
              &QVPreferencesAssembly::sectionItemsFactoryPreferencesModule,
              &QVPreferencesAssembly::cellItemsFactoryPreferencesModule);
}

// The presenter fills two roles here, as the receiver of the view's events and as the module
// input.
std::shared_ptr<QVPreferencesViewController> QVPreferencesAssembly::viewPreferencesModule() {
    return define<QVPreferencesViewController>(
        "viewPreferencesModule",
        {{"output", [this](auto& v) { v.output = presenterPreferencesModule(); }},
         {"moduleInput",
          [this](auto& v) {
              // An upcast, since the presenter derives from QVPreferencesModuleInput, so the
              // static cast cannot fail.
              v.moduleInput =
                  std::static_pointer_cast<QVPreferencesModuleInput>(presenterPreferencesModule());
          }},
         {"dataDisplayManager",
          [this](auto& v) { v.dataDisplayManager = dataDisplayManagerPreferencesModule(); }},
         {"analyticsOutput",
          [this](auto& v) { v.analyticsOutput = analytics->analyticsModuleInput(); }}});
}

// The interactor holds its output weakly, so the presenter can own the interactor without a ring
// of ownership.
std::shared_ptr<QVPreferencesInteractor> QVPreferencesAssembly::interactorPreferencesModule() {
    return define<QVPreferencesInteractor>(
        "interactorPreferencesModule",
        {{"output", [this](auto& i) { i.output = presenterPreferencesModule(); }},
         {"settingsStorageService",
          [this](auto& i) { i.settingsStorageService = services->settingsStorageService(); }}});
}

// The centre of the module: it owns the interactor and router but holds the view weakly, so it
// does not keep the screen alive.
std::shared_ptr<QVPreferencesPresenter> QVPreferencesAssembly::presenterPreferencesModule() {
    return define<QVPreferencesPresenter>(
        "presenterPreferencesModule",
        {{"view", [this](auto& p) { p.view = viewPreferencesModule(); }},
         {"interactor", [this](auto& p) { p.interactor = interactorPreferencesModule(); }},
         {"router", [this](auto& p) { p.router = routerPreferencesModule(); }},
         {"analyticsOutput",
          [this](auto& p) { p.analyticsOutput = analytics->analyticsModuleInput(); }}});
}

std::shared_ptr<QVPreferencesRouter> QVPreferencesAssembly::routerPreferencesModule() {
    // The view controller serves as the transition handler, so a close asked of the router is
    // carried out through this screen.
    return define<QVPreferencesRouter>("routerPreferencesModule",
                                       {{"transitionHandler", [this](auto& r) {
                                             r.transitionHandler = viewPreferencesModule();
                                         }}});
}

std::shared_ptr<QVPreferencesDataDisplayManager>
QVPreferencesAssembly::dataDisplayManagerPreferencesModule() {
    // The manager, both of its factories and the cell items factory share the presenter as output,
    // so an event from one of them can reach it without a relay through the manager.
    return define<QVPreferencesDataDisplayManager>(
        "dataDisplayManagerPreferencesModule",
        {{"output", [this](auto& m) { m.output = presenterPreferencesModule(); }},
         {"pickerComponentsFactory",
          [this](auto& m) {
              m.pickerComponentsFactory = pickerComponentsFactoryPreferencesModule();
          }},
         {"sectionItemsFactory",
          [this](auto& m) { m.sectionItemsFactory = sectionItemsFactoryPreferencesModule(); }}});
}

std::shared_ptr<QVPreferencesPickerComponentsFactory>
QVPreferencesAssembly::pickerComponentsFactoryPreferencesModule() {
    return define<QVPreferencesPickerComponentsFactory>(
        "pickerComponentsFactoryPreferencesModule",
        {{"output", [this](auto& f) { f.output = presenterPreferencesModule(); }}});
}

std::shared_ptr<QVPreferencesSectionItemsFactory>
QVPreferencesAssembly::sectionItemsFactoryPreferencesModule() {
    // Only this definition asks for the cell items factory.
    return define<QVPreferencesSectionItemsFactory>(
        "sectionItemsFactoryPreferencesModule",
        {{"output", [this](auto& f) { f.output = presenterPreferencesModule(); }},
         {"cellItemsFactory",
          [this](auto& f) { f.cellItemsFactory = cellItemsFactoryPreferencesModule(); }}});
}

std::shared_ptr<QVPreferencesCellItemsFactory>
QVPreferencesAssembly::cellItemsFactoryPreferencesModule() {
    return define<QVPreferencesCellItemsFactory>(
        "cellItemsFactoryPreferencesModule",
        {{"output", [this](auto& f) { f.output = presenterPreferencesModule(); }}});
}

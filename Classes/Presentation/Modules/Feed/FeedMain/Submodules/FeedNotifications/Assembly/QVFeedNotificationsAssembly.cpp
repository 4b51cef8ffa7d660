/*
 * Wires the notifications strip: a view, an interactor, a presenter and two factories, each built
 * by an accessor that names its definition and lists the properties to inject. An accessor reaches
 * the objects it needs by calling other accessors from its injection lambdas. The view and the
 * interactor each form a ring with the presenter, while the factories are a plain chain from
 * presenter to section items to cell items. The collaborators supply the rest: services, the
 * submodule and the row assembly.
 */
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNotifications/Assembly/QVFeedNotificationsAssembly.h"

#include "Classes/BusinessLogic/Services/Assembly/QVServices.h"
#include "Classes/Core/Requests/QVAPIConfig.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNotifications/Assembly/QVFeedNotificationsBaseTableViewCellItemAssembly.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNotifications/Factories/QVFeedNotificationsCellItemsFactory.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNotifications/Factories/QVFeedNotificationsSectionItemsFactory.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNotifications/Interactor/QVFeedNotificationsInteractor.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNotifications/Presenter/QVFeedNotificationsPresenter.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNotifications/Submodule/Assembly/QVFeedNotificationsSubmoduleAssembly.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNotifications/Submodule/Presenter/QVFeedNotificationsSubmodulePresenter.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNotifications/View/QVFeedNotificationsDataDisplayManager.h"

void QVFeedNotificationsAssembly::declare() {
    // The injections below dereference these members or pass them on, so a new collaborator has to
    // be registered here as well.
    collaborator(submoduleAssembly_);
    collaborator(tableViewCellItemAssembly_);
    collaborator(services_);
    accessors(&QVFeedNotificationsAssembly::viewFeedNotificationsModule,
              &QVFeedNotificationsAssembly::interactorFeedNotificationsModule,
              &QVFeedNotificationsAssembly::presenterFeedNotificationsModule,
              &QVFeedNotificationsAssembly::sectionItemsFactoryFeedNotificationsModule,
              &QVFeedNotificationsAssembly::cellItemsFactoryFeedNotificationsModule);
}

std::shared_ptr<QVFeedNotificationsViewInput>
QVFeedNotificationsAssembly::viewFeedNotificationsModule() {
    // Built as the concrete data display manager but returned as the view interface, so callers do
    // not depend on the table code.
    return define<QVFeedNotificationsDataDisplayManager>(
        "viewFeedNotificationsModule",
        {{"output", [this](auto& v) {
              // The presenter's definition injects this view in turn, so the ring ends only if
              // define hands back the object already under construction instead of starting a
              // second one.
              std::shared_ptr<QVFeedNotificationsPresenter> presenter =
                  presenterFeedNotificationsModule();
              v.output = presenter;
          }}});
}

std::shared_ptr<QVFeedNotificationsInteractor>
QVFeedNotificationsAssembly::interactorFeedNotificationsModule() {
    // apiBaseURLString is the base whose origin an action's URL is checked against before a call;
    // if it does not parse, the interactor refuses each action.
    return define<QVFeedNotificationsInteractor>(
        "interactorFeedNotificationsModule",
        {{"output",
          [this](auto& i) {
              std::shared_ptr<QVFeedNotificationsPresenter> presenter =
                  presenterFeedNotificationsModule();
              // The interactor holds its output weakly, so this back reference does not keep the
              // presenter alive.
              i.output = presenter;
          }},
         {"feedNotificationsService",
          [this](auto& i) { i.feedNotificationsService = services_->notificationsService(); }},
         {"arbitraryRequestService",
          [this](auto& i) { i.arbitraryRequestService = services_->arbitraryRequestService(); }},
         {"apiBaseURLString", [](auto& i) { i.apiBaseURLString = QVAPIConfig::baseURLString(); }}});
}

std::shared_ptr<QVFeedNotificationsPresenter>
QVFeedNotificationsAssembly::presenterFeedNotificationsModule() {
    // The presenter is the hub: it is given the view, the interactor and the section items factory
    // from this assembly, and the submodule's input from another one.
    return define<QVFeedNotificationsPresenter>(
        "presenterFeedNotificationsModule",
        {{"view", [this](auto& p) { p.view = viewFeedNotificationsModule(); }},
         {"interactor", [this](auto& p) { p.interactor = interactorFeedNotificationsModule(); }},
         {"sectionItemsFactory",
          [this](auto& p) {
              p.sectionItemsFactory = sectionItemsFactoryFeedNotificationsModule();
          }},
         {"submoduleInput", [this](auto& p) {
              // The submodule has its own assembly, and its presenter serves here as the input
              // through which the strip's presenter drives it.
              p.submoduleInput = submoduleAssembly_->presenterFeedNotificationsSubmodule();
          }}});
}

std::shared_ptr<QVFeedNotificationsSectionItemsFactory>
QVFeedNotificationsAssembly::sectionItemsFactoryFeedNotificationsModule() {
    return define<QVFeedNotificationsSectionItemsFactory>(
        "sectionItemsFactoryFeedNotificationsModule",
        {{"cellItemsFactory",
          [this](auto& f) { f.cellItemsFactory = cellItemsFactoryFeedNotificationsModule(); }}});
}

std::shared_ptr<QVFeedNotificationsCellItemsFactory>
QVFeedNotificationsAssembly::cellItemsFactoryFeedNotificationsModule() {
    return define<QVFeedNotificationsCellItemsFactory>(
        "cellItemsFactoryFeedNotificationsModule",
        {{"assemblyTableViewCellItemFeedNotificationsModule", [this](auto& f) {
              // Passes the assembly and not a finished row, so that the factory can ask for a new
              // row for each collection section.
              f.assemblyTableViewCellItemFeedNotificationsModule = tableViewCellItemAssembly_;
          }}});
}

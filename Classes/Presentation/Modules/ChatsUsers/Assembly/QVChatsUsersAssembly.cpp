/*
 * Links the parts of the picker to one another. Each accessor passes define a name and a list of
 * named steps, and each step sets one property, mostly by calling another accessor. The presenter
 * is the hub: the view, the interactor, the display manager and the cell factory all point back to
 * it. These links run in circles, such as view to presenter to view, so the wiring needs define to
 * give back the part already begun under a name.
 */
#include "Classes/Presentation/Modules/ChatsUsers/Assembly/QVChatsUsersAssembly.h"

#include "Classes/BusinessLogic/Models/States/ChatsUsers/QVChatsUsersState.h"
#include "Classes/BusinessLogic/Services/Assembly/QVServices.h"
#include "Classes/Presentation/Modules/ChatsUsers/Interactor/QVChatsUsersInteractor.h"
#include "Classes/Presentation/Modules/ChatsUsers/Presenter/QVChatsUsersPresenter.h"
#include "Classes/Presentation/Modules/ChatsUsers/Router/QVChatsUsersRouter.h"
#include "Classes/Presentation/Modules/ChatsUsers/View/CellItemsFactory/QVChatsUsersCellItemsFactory.h"
#include "Classes/Presentation/Modules/ChatsUsers/View/DataDisplayManager/QVChatsUsersDataDisplayManager.h"
#include "Classes/Presentation/Modules/ChatsUsers/View/QVChatsUsersViewController.h"

void QVChatsUsersAssembly::declare() {
    // The services are used here but not built here; they must be set by the time the interactor's
    // chatStorageService step runs.
    collaborator(services);
    // Lists each accessor defined below, in the order of the header.
    accessors(&QVChatsUsersAssembly::viewChatsUsersModule,
              &QVChatsUsersAssembly::interactorChatsUsersModule,
              &QVChatsUsersAssembly::presenterChatsUsersModule,
              &QVChatsUsersAssembly::routerChatsUsersModule,
              &QVChatsUsersAssembly::dataDisplayManagerChatsUsersModule,
              &QVChatsUsersAssembly::cellItemsFactoryChatsUsersModule,
              &QVChatsUsersAssembly::chatsUsersState);
}

std::shared_ptr<QVChatsUsersViewController> QVChatsUsersAssembly::viewChatsUsersModule() {
    // The name given to define repeats the accessor's own name, here and in the other definitions.
    return define<QVChatsUsersViewController>(
        "viewChatsUsersModule",
        {{"output",
          [this](auto& view) {
              view.output = std::shared_ptr<QVChatsUsersViewOutput>(presenterChatsUsersModule());
          }},
         {"moduleInput",
          [this](auto& view) {
              // The same presenter under its other interface: the configure calls and the screen's
              // events have to land on one object, because both work on its state.
              view.moduleInput =
                  std::shared_ptr<QVChatsUsersModuleInput>(presenterChatsUsersModule());
          }},
         {"dataDisplayManager",
          [this](auto& view) { view.dataDisplayManager = dataDisplayManagerChatsUsersModule(); }}});
}

std::shared_ptr<QVChatsUsersInteractor> QVChatsUsersAssembly::interactorChatsUsersModule() {
    return define<QVChatsUsersInteractor>(
        "interactorChatsUsersModule",
        {{"output",
          [this](auto& interactor) {
              // The interactor holds its output weakly, so presenter and interactor do not keep
              // each other alive.
              interactor.output =
                  std::shared_ptr<QVChatsUsersInteractorOutput>(presenterChatsUsersModule());
          }},
         {"chatStorageService", [this](auto& interactor) {
              interactor.chatStorageService = services->chatStorageService();
          }}});
}

std::shared_ptr<QVChatsUsersPresenter> QVChatsUsersAssembly::presenterChatsUsersModule() {
    return define<QVChatsUsersPresenter>(
        "presenterChatsUsersModule",
        {{"view",
          [this](auto& presenter) {
              // The presenter's link to the view is weak as well; the screen has to be kept alive
              // by someone else, and the presenter checks for it before each use.
              presenter.view = std::shared_ptr<QVChatsUsersViewInput>(viewChatsUsersModule());
          }},
         {"interactor",
          [this](auto& presenter) { presenter.interactor = interactorChatsUsersModule(); }},
         {"router", [this](auto& presenter) { presenter.router = routerChatsUsersModule(); }},
         {"state", [this](auto& presenter) { presenter.state = chatsUsersState(); }}});
}

std::shared_ptr<QVChatsUsersRouter> QVChatsUsersAssembly::routerChatsUsersModule() {
    return define<QVChatsUsersRouter>("routerChatsUsersModule",
                                      {{"transitionHandler", [this](auto& router) {
                                            // The router gets the screen that the presenter
                                            // drives.
                                            router.transitionHandler = viewChatsUsersModule();
                                        }}});
}

std::shared_ptr<QVChatsUsersDataDisplayManager>
QVChatsUsersAssembly::dataDisplayManagerChatsUsersModule() {
    return define<QVChatsUsersDataDisplayManager>(
        "dataDisplayManagerChatsUsersModule",
        {{"output",
          [this](auto& manager) {
              // The manager gets the presenter directly, as the view does, so it can report
              // without going through the view.
              manager.output = std::shared_ptr<QVChatsUsersViewOutput>(presenterChatsUsersModule());
          }},
         {"cellItemsFactory", [this](auto& manager) {
              manager.cellItemsFactory = cellItemsFactoryChatsUsersModule();
          }}});
}

std::shared_ptr<QVChatsUsersCellItemsFactory>
QVChatsUsersAssembly::cellItemsFactoryChatsUsersModule() {
    return define<QVChatsUsersCellItemsFactory>(
        "cellItemsFactoryChatsUsersModule",
        {{"output", [this](auto& factory) {
              // The factory shares that output too, so what it reports reaches the same presenter.
              factory.output = std::shared_ptr<QVChatsUsersViewOutput>(presenterChatsUsersModule());
          }}});
}

std::shared_ptr<QVChatsUsersState> QVChatsUsersAssembly::chatsUsersState() {
    // Nothing to inject: the presenter's configure calls and the member's actions fill it in.
    return define<QVChatsUsersState>("chatsUsersState");
}

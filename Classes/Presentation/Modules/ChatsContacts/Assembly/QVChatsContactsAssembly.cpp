/*
 * Wires the objects of the chats and contacts screen together: each factory method names an object
 * to define and, where needed, gives it a list of property setters. The setters call the other
 * factory methods, so the graph is a cycle: the view asks for the presenter, whose own setters ask
 * for the view, interactor and router, and these lead back to the presenter or the view. Services
 * and analytics come from two collaborators, which must be set before a setter that uses them
 * runs. The three states at the end take no setters and go to the presenter alone.
 */
#include "Classes/Presentation/Modules/ChatsContacts/Assembly/QVChatsContactsAssembly.h"

#include "Classes/BusinessLogic/Models/States/ChatsContacts/QVChatsContactsState.h"
#include "Classes/BusinessLogic/Models/States/ChatsContacts/QVChatsState.h"
#include "Classes/BusinessLogic/Models/States/ChatsContacts/QVContactsState.h"
#include "Classes/BusinessLogic/Services/Assembly/QVServices.h"
#include "Classes/Presentation/Modules/Analytics/Presenter/QVAnalyticsModuleInput.h"
#include "Classes/Presentation/Modules/Analytics/QVAnalytics.h"
#include "Classes/Presentation/Modules/ChatsContacts/Interactor/QVChatsContactsInteractor.h"
#include "Classes/Presentation/Modules/ChatsContacts/Presenter/QVChatsContactsPresenter.h"
#include "Classes/Presentation/Modules/ChatsContacts/Router/QVChatsContactsRouter.h"
#include "Classes/Presentation/Modules/ChatsContacts/View/CellItemsFactory/QVChatsCellItemsFactory.h"
#include "Classes/Presentation/Modules/ChatsContacts/View/CellItemsFactory/QVContactsCellItemsFactory.h"
#include "Classes/Presentation/Modules/ChatsContacts/View/DataDisplayManager/QVChatsDataDisplayManager.h"
#include "Classes/Presentation/Modules/ChatsContacts/View/DataDisplayManager/QVContactsDataDisplayManager.h"
#include "Classes/Presentation/Modules/ChatsContacts/View/QVChatsContactsViewController.h"

// Lists the two collaborators and then each of the twelve factory methods in the header, so a
// factory method added there belongs in this list too.
void QVChatsContactsAssembly::declare() {
    collaborator(services);
    collaborator(analytics);
    accessors(&QVChatsContactsAssembly::viewChatsContactsModule,
              &QVChatsContactsAssembly::interactorChatsContactsModule,
              &QVChatsContactsAssembly::presenterChatsContactsModule,
              &QVChatsContactsAssembly::routerChatsContactsModule,
              &QVChatsContactsAssembly::chatsDataDisplayManagerChatsContactsModule,
              &QVChatsContactsAssembly::chatsUsersDataDisplayManagerChatsContactsModule,
              &QVChatsContactsAssembly::contactsDataDisplayManagerChatsContactsModule,
              &QVChatsContactsAssembly::chatsCellItemsFactoryChatsContactsModule,
              &QVChatsContactsAssembly::contactsCellItemsFactoryChatsContactsModule,
              &QVChatsContactsAssembly::chatsContactsState, &QVChatsContactsAssembly::chatsState,
              &QVChatsContactsAssembly::contactsState);
}

// Dependencies are given as lambdas and not as ready values. If they were built as plain
// arguments, the view and the presenter would call each other's factory methods without end.
std::shared_ptr<QVChatsContactsViewController> QVChatsContactsAssembly::viewChatsContactsModule() {
    return define<QVChatsContactsViewController>(
        "viewChatsContactsModule",
        {{"output",
          [this](auto& view) {
              // The same presenter accessor fills both this and moduleInput below, through a
              // different interface each time, so the presenter class has to implement both.
              view.output =
                  std::shared_ptr<QVChatsContactsViewOutput>(presenterChatsContactsModule());
          }},
         {"moduleInput",
          [this](auto& view) {
              view.moduleInput =
                  std::shared_ptr<QVChatsContactsModuleInput>(presenterChatsContactsModule());
          }},
         {"chatsDataDisplayManager",
          [this](auto& view) {
              view.chatsDataDisplayManager = chatsDataDisplayManagerChatsContactsModule();
          }},
         {"chatsUsersDataDisplayManager",
          [this](auto& view) {
              view.chatsUsersDataDisplayManager = chatsUsersDataDisplayManagerChatsContactsModule();
          }},
         {"contactsDataDisplayManager",
          [this](auto& view) {
              view.contactsDataDisplayManager = contactsDataDisplayManagerChatsContactsModule();
          }},
         {"analyticsOutput",
          [this](auto& view) { view.analyticsOutput = analytics->analyticsModuleInput(); }}});
}

std::shared_ptr<QVChatsContactsInteractor>
QVChatsContactsAssembly::interactorChatsContactsModule() {
    // The four services after sessionStorage are fetched through QVRequired in the interactor,
    // while a null sessionStorage is tolerated there and just means that no current user is known.
    return define<QVChatsContactsInteractor>(
        "interactorChatsContactsModule",
        {{"output",
          [this](auto& interactor) {
              // The interactor holds its output weakly, so this link does not keep the presenter
              // alive, and the two do not own each other in a ring.
              interactor.output =
                  std::shared_ptr<QVChatsContactsInteractorOutput>(presenterChatsContactsModule());
          }},
         {"sessionStorage",
          [this](auto& interactor) { interactor.sessionStorage = services->sessionStorage(); }},
         {"chatStorageService",
          [this](auto& interactor) {
              interactor.chatStorageService = services->chatStorageService();
          }},
         {"addressBookServicesManager",
          [this](auto& interactor) {
              interactor.addressBookServicesManager = services->addressBookServicesManager();
          }},
         {"contactService",
          [this](auto& interactor) {
              // The property is called contactService but takes the server contacts service; the
              // address book has its own property above.
              interactor.contactService = services->serverContactsService();
          }},
         {"messengerConfigurationStorage", [this](auto& interactor) {
              interactor.messengerConfigurationStorage = services->messengerConfigurationStorage();
          }}});
}

// Sits in the middle of the graph: its setters reach the view, the interactor and the router, and
// the first two have setters that lead straight back here.
std::shared_ptr<QVChatsContactsPresenter> QVChatsContactsAssembly::presenterChatsContactsModule() {
    return define<QVChatsContactsPresenter>(
        "presenterChatsContactsModule",
        {{"view",
          [this](auto& presenter) {
              // Passed as the view input interface, so the view controller class has to implement
              // it.
              presenter.view = std::shared_ptr<QVChatsContactsViewInput>(viewChatsContactsModule());
          }},
         {"interactor",
          [this](auto& presenter) { presenter.interactor = interactorChatsContactsModule(); }},
         {"router", [this](auto& presenter) { presenter.router = routerChatsContactsModule(); }},
         {"chatsContactsState",
          [this](auto& presenter) { presenter.chatsContactsState = chatsContactsState(); }},
         {"chatsState", [this](auto& presenter) { presenter.chatsState = chatsState(); }},
         {"contactsState", [this](auto& presenter) { presenter.contactsState = contactsState(); }},
         {"analyticsOutput", [this](auto& presenter) {
              presenter.analyticsOutput = analytics->analyticsModuleInput();
          }}});
}

std::shared_ptr<QVChatsContactsRouter> QVChatsContactsAssembly::routerChatsContactsModule() {
    return define<QVChatsContactsRouter>(
        "routerChatsContactsModule", {{"transitionHandler", [this](auto& router) {
                                           // The router is given the screen itself, not the
                                           // presenter, and this is its only link into the graph.
                                           std::shared_ptr<QVChatsContactsViewController> screen =
                                               viewChatsContactsModule();
                                           router.setTransitionHandler(screen);
                                       }}});
}

std::shared_ptr<QVChatsDataDisplayManager>
QVChatsContactsAssembly::chatsDataDisplayManagerChatsContactsModule() {
    // The chat users manager below has the same class, so the name given to define is what tells
    // the two apart and must stay different.
    return define<QVChatsDataDisplayManager>(
        "chatsDataDisplayManagerChatsContactsModule",
        {{"output",
          [this](auto& manager) {
              manager.output =
                  std::shared_ptr<QVChatsContactsViewOutput>(presenterChatsContactsModule());
          }},
         {"cellItemsFactory", [this](auto& manager) {
              manager.cellItemsFactory = chatsCellItemsFactoryChatsContactsModule();
          }}});
}

std::shared_ptr<QVChatsDataDisplayManager>
QVChatsContactsAssembly::chatsUsersDataDisplayManagerChatsContactsModule() {
    // Wired exactly like the chats manager, with the same presenter and cell factory accessors.
    // Nothing set here makes it show other chats, so that difference has to come from how it is
    // used.
    return define<QVChatsDataDisplayManager>(
        "chatsUsersDataDisplayManagerChatsContactsModule",
        {{"output",
          [this](auto& manager) {
              manager.output =
                  std::shared_ptr<QVChatsContactsViewOutput>(presenterChatsContactsModule());
          }},
         {"cellItemsFactory", [this](auto& manager) {
              manager.cellItemsFactory = chatsCellItemsFactoryChatsContactsModule();
          }}});
}

std::shared_ptr<QVContactsDataDisplayManager>
QVChatsContactsAssembly::contactsDataDisplayManagerChatsContactsModule() {
    // Differs from the two chat managers in its class and its cell factory, but has the same
    // presenter accessor as its output.
    return define<QVContactsDataDisplayManager>(
        "contactsDataDisplayManagerChatsContactsModule",
        {{"output",
          [this](auto& manager) {
              manager.output =
                  std::shared_ptr<QVChatsContactsViewOutput>(presenterChatsContactsModule());
          }},
         {"cellItemsFactory", [this](auto& manager) {
              manager.cellItemsFactory = contactsCellItemsFactoryChatsContactsModule();
          }}});
}

std::shared_ptr<QVChatsCellItemsFactory>
QVChatsContactsAssembly::chatsCellItemsFactoryChatsContactsModule() {
    // Serves both chat managers. Its output is the presenter, so the factory has a link of its own
    // and does not depend on a manager for it.
    return define<QVChatsCellItemsFactory>("chatsCellItemsFactoryChatsContactsModule",
                                           {{"output", [this](auto& factory) {
                                                 factory.output =
                                                     std::shared_ptr<QVChatsContactsViewOutput>(
                                                         presenterChatsContactsModule());
                                             }}});
}

std::shared_ptr<QVContactsCellItemsFactory>
QVChatsContactsAssembly::contactsCellItemsFactoryChatsContactsModule() {
    // Counterpart for contacts, used by the contacts manager alone and linked to the presenter in
    // the same way.
    return define<QVContactsCellItemsFactory>("contactsCellItemsFactoryChatsContactsModule",
                                              {{"output", [this](auto& factory) {
                                                    factory.output =
                                                        std::shared_ptr<QVChatsContactsViewOutput>(
                                                            presenterChatsContactsModule());
                                                }}});
}

std::shared_ptr<QVChatsContactsState> QVChatsContactsAssembly::chatsContactsState() {
    // The states are defined without setters, so the chain of factory calls ends at them.
    return define<QVChatsContactsState>("chatsContactsState");
}

std::shared_ptr<QVChatsState> QVChatsContactsAssembly::chatsState() {
    return define<QVChatsState>("chatsState");
}

std::shared_ptr<QVContactsState> QVChatsContactsAssembly::contactsState() {
    return define<QVContactsState>("contactsState");
}

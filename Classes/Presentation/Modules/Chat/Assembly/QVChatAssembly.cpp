/*
 * Wires the conversation screen: view, presenter, interactor, router, display manager, factories
 * and state. The graph is circular, since the view needs the presenter and the presenter needs the
 * view, so the links are set by lambdas on built objects instead of through constructors. Requests
 * run from the view to the presenter and on to the interactor or router, and results come back
 * through the output links. Each accessor passes define its own name as the key, and other parts
 * are reached through their accessors alone.
 */
#include "Classes/Presentation/Modules/Chat/Assembly/QVChatAssembly.h"

#include "Classes/BusinessLogic/Models/States/Chat/QVChatState.h"
#include "Classes/BusinessLogic/Services/Assembly/QVServices.h"
#include "Classes/Presentation/Modules/Chat/Interactor/QVChatInteractor.h"
#include "Classes/Presentation/Modules/Chat/Presenter/QVChatPresenter.h"
#include "Classes/Presentation/Modules/Chat/Router/QVChatRouter.h"
#include "Classes/Presentation/Modules/Chat/View/ContentViews/QVChatContentViewFactory.h"
#include "Classes/Presentation/Modules/Chat/View/DataDisplayManager/QVChatCellItemsFactory.h"
#include "Classes/Presentation/Modules/Chat/View/DataDisplayManager/QVChatDataDisplayManager.h"
#include "Classes/Presentation/Modules/Chat/View/DataDisplayManager/QVChatSectionItemsFactory.h"
#include "Classes/Presentation/Modules/Chat/View/QVChatViewController.h"

// Names the services collaborator and lists the nine accessors of the module. An accessor added to
// the class belongs in this list as well.
void QVChatAssembly::declare() {
    collaborator(services);
    accessors(&QVChatAssembly::viewChatModule, &QVChatAssembly::interactorChatModule,
              &QVChatAssembly::presenterChatModule, &QVChatAssembly::routerChatModule,
              &QVChatAssembly::dataDisplayManagerChatModule,
              &QVChatAssembly::sectionItemsFactoryChatModule,
              &QVChatAssembly::cellItemsFactoryChatModule,
              &QVChatAssembly::contentViewFactoryChatModule, &QVChatAssembly::stateChatModule);
}

// The presenter is injected twice, as two interfaces of one class: output takes the view's events,
// and moduleInput takes the calls that open and close the screen. Both have to lead to the same
// presenter, because what is configured through moduleInput is read from its state once the view
// reports ready.
std::shared_ptr<QVChatViewController> QVChatAssembly::viewChatModule() {
    return define<QVChatViewController>(
        "viewChatModule",
        {{"output",
          [this](auto& view) {
              view.output = std::shared_ptr<QVChatViewOutput>(presenterChatModule());
          }},
         {"moduleInput",
          [this](auto& view) {
              view.moduleInput = std::shared_ptr<QVChatModuleInput>(presenterChatModule());
          }},
         {"dataDisplayManager",
          [this](auto& view) { view.dataDisplayManager = dataDisplayManagerChatModule(); }},
         {"contentViewFactory",
          [this](auto& view) { view.contentViewFactory = contentViewFactoryChatModule(); }}});
}

// The output is held weakly by the interactor, so this link does not keep the presenter alive. The
// bound message storage is not injected here: only its factory is, and configureForChat gets the
// storage once the chat is known.
std::shared_ptr<QVChatInteractor> QVChatAssembly::interactorChatModule() {
    return define<QVChatInteractor>(
        "interactorChatModule",
        {{"output",
          [this](auto& interactor) {
              interactor.output = std::shared_ptr<QVChatInteractorOutput>(presenterChatModule());
          }},
         {"services", [this](auto& interactor) {
              // One injection fills all the service fields. The services object is used without a
              // null test, so it must be set before an interactor is built.
              interactor.chatMessagesStorageServiceFactory =
                  services->chatMessagesStorageServiceFactory();
              interactor.chatStorageService = services->chatStorageService();
              interactor.deeplinkDataService = services->deeplinkDataService();
              interactor.feedContentService = services->feedContentService();
              interactor.applicationStateListener = services->applicationStateListener();
              interactor.sessionStorage = services->sessionStorage();
              interactor.messengerConfigurationStorage = services->messengerConfigurationStorage();
          }}});
}

// The presenter holds the interactor, router and state, but locks its view before use, so it does
// not own the screen. Whoever presents the view controller has to keep it alive.
std::shared_ptr<QVChatPresenter> QVChatAssembly::presenterChatModule() {
    return define<QVChatPresenter>(
        "presenterChatModule",
        {{"view",
          [this](auto& presenter) {
              presenter.view = std::shared_ptr<QVChatViewInput>(viewChatModule());
          }},
         {"interactor", [this](auto& presenter) { presenter.interactor = interactorChatModule(); }},
         {"router", [this](auto& presenter) { presenter.router = routerChatModule(); }},
         {"state", [this](auto& presenter) { presenter.state = stateChatModule(); }}});
}

std::shared_ptr<QVChatRouter> QVChatAssembly::routerChatModule() {
    return define<QVChatRouter>(
        "routerChatModule", {{"transitionHandler", [this](auto& router) {
                                  // The router works on the view controller itself, the same
                                  // object that the presenter sees as QVChatViewInput.
                                  std::shared_ptr<QVChatViewController> screen = viewChatModule();
                                  router.setTransitionHandler(screen);
                              }}});
}

// The display manager reports to the presenter directly, through the same output interface as the
// view, so its events need no forwarding by the view controller.
std::shared_ptr<QVChatDataDisplayManager> QVChatAssembly::dataDisplayManagerChatModule() {
    return define<QVChatDataDisplayManager>(
        "dataDisplayManagerChatModule",
        {{"output",
          [this](auto& manager) {
              manager.output = std::shared_ptr<QVChatViewOutput>(presenterChatModule());
          }},
         {"sectionItemsFactory", [this](auto& manager) {
              manager.sectionItemsFactory = sectionItemsFactoryChatModule();
          }}});
}

// Closes a second circle: the manager holds this factory, and the factory's output is the manager.
// The cell factory below points back to the same manager, so events from sections and cells meet
// there before they go on to the presenter.
std::shared_ptr<QVChatSectionItemsFactory> QVChatAssembly::sectionItemsFactoryChatModule() {
    return define<QVChatSectionItemsFactory>(
        "sectionItemsFactoryChatModule",
        {{"cellItemsFactory",
          [this](auto& factory) { factory.cellItemsFactory = cellItemsFactoryChatModule(); }},
         {"output", [this](auto& factory) {
              factory.output =
                  std::shared_ptr<QVChatDataDisplayManagerInput>(dataDisplayManagerChatModule());
          }}});
}

// Skips the section factory on the way back: its output is the display manager, although the
// section factory is what holds it.
std::shared_ptr<QVChatCellItemsFactory> QVChatAssembly::cellItemsFactoryChatModule() {
    return define<QVChatCellItemsFactory>("cellItemsFactoryChatModule",
                                          {{"output", [this](auto& factory) {
                                                factory.output =
                                                    std::shared_ptr<QVChatDataDisplayManagerInput>(
                                                        dataDisplayManagerChatModule());
                                            }}});
}

// Needs no links, so nothing is injected.
std::shared_ptr<QVChatContentViewFactory> QVChatAssembly::contentViewFactoryChatModule() {
    return define<QVChatContentViewFactory>("contentViewFactoryChatModule");
}

// Starts without a chat. The presenter's configure methods fill it, and the presenter reads it in
// nearly all of its later steps.
std::shared_ptr<QVChatState> QVChatAssembly::stateChatModule() {
    return define<QVChatState>("stateChatModule");
}

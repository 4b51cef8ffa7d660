/*
 * Wires the group settings screen out of eight parts. Each method names its part with a string key
 * and hands define a list of injectors, which fetch neighbouring parts by calling the other
 * methods here. The parts refer to each other in circles: the view needs the presenter, and the
 * presenter needs the view. The wiring can therefore only end if define answers a repeated key
 * with the object already being built, and the links only meet if that object is the same one
 * throughout.
 */
#include "Classes/Presentation/Modules/ChatSettings/Assembly/QVChatSettingsAssembly.h"

#include "Classes/BusinessLogic/Services/Assembly/QVServices.h"
#include "Classes/Presentation/Modules/ChatSettings/Interactor/QVChatSettingsInteractor.h"
#include "Classes/Presentation/Modules/ChatSettings/Presenter/QVChatSettingsPresenter.h"
#include "Classes/Presentation/Modules/ChatSettings/Presenter/QVChatSettingsState.h"
#include "Classes/Presentation/Modules/ChatSettings/Router/QVChatSettingsRouter.h"
#include "Classes/Presentation/Modules/ChatSettings/View/QVChatSettingsCellItemsFactory.h"
#include "Classes/Presentation/Modules/ChatSettings/View/QVChatSettingsDataDisplayManager.h"
#include "Classes/Presentation/Modules/ChatSettings/View/QVChatSettingsSectionItemsFactory.h"
#include "Classes/Presentation/Modules/ChatSettings/View/QVChatSettingsViewController.h"

// Hands the base class the services collaborator and the part methods. The list covers all eight
// methods of this assembly, so a new part method belongs here as well.
void QVChatSettingsAssembly::declare() {
    collaborator(services);
    accessors(&QVChatSettingsAssembly::viewChatSettingsModule,
              &QVChatSettingsAssembly::interactorChatSettingsModule,
              &QVChatSettingsAssembly::presenterChatSettingsModule,
              &QVChatSettingsAssembly::routerChatSettingsModule,
              &QVChatSettingsAssembly::dataDisplayManagerChatSettingsModule,
              &QVChatSettingsAssembly::sectionItemsFactoryChatSettingsModule,
              &QVChatSettingsAssembly::cellItemsFactoryChatSettingsModule,
              &QVChatSettingsAssembly::stateChatSettingsModule);
}

// The root of the graph: following its injectors leads to every other part. The presenter brings
// the interactor, the router and the state, and the display manager brings the two item factories.
std::shared_ptr<QVChatSettingsViewController> QVChatSettingsAssembly::viewChatSettingsModule() {
    return define<QVChatSettingsViewController>(
        "viewChatSettingsModule",
        {{"output",
          [this](auto& view) {
              view.output =
                  std::shared_ptr<QVChatSettingsViewOutput>(presenterChatSettingsModule());
          }},
         {"moduleInput",
          [this](auto& view) {
              // The same presenter method serves as output above, so one presenter plays both
              // roles under two interface types. Each conversion is a checked upcast that shares
              // ownership and stops compiling if the presenter drops the interface.
              view.moduleInput =
                  std::shared_ptr<QVChatSettingsModuleInput>(presenterChatSettingsModule());
          }},
         {"dataDisplayManager", [this](auto& view) {
              view.dataDisplayManager = dataDisplayManagerChatSettingsModule();
          }}});
}

std::shared_ptr<QVChatSettingsInteractor> QVChatSettingsAssembly::interactorChatSettingsModule() {
    return define<QVChatSettingsInteractor>(
        "interactorChatSettingsModule",
        {{"output",
          [this](auto& interactor) {
              // This closes the loop between interactor and presenter. The interactor stores its
              // output as a weak_ptr, so the link back does not keep the presenter alive.
              interactor.output =
                  std::shared_ptr<QVChatSettingsInteractorOutput>(presenterChatSettingsModule());
          }},
         {"services", [this](auto& interactor) {
              // The services pointer is dereferenced when this injector runs, so it must be set
              // before an interactor is built. One injector fills four fields, and its key
              // "services" is not a field of the interactor.
              interactor.chatService = services->chatService();
              interactor.sessionStorage = services->sessionStorage();
              interactor.chatStorageService = services->chatStorageService();
              interactor.messengerConfigurationStorage = services->messengerConfigurationStorage();
          }}});
}

std::shared_ptr<QVChatSettingsPresenter> QVChatSettingsAssembly::presenterChatSettingsModule() {
    return define<QVChatSettingsPresenter>(
        "presenterChatSettingsModule",
        {{"view",
          [this](auto& presenter) {
              // Asking for the view here leads back to the method that may have started the build.
              // With a fresh view for each call, the two methods would call each other without
              // end.
              presenter.view = std::shared_ptr<QVChatSettingsViewInput>(viewChatSettingsModule());
          }},
         {"interactor",
          [this](auto& presenter) { presenter.interactor = interactorChatSettingsModule(); }},
         {"router", [this](auto& presenter) { presenter.router = routerChatSettingsModule(); }},
         {"state", [this](auto& presenter) { presenter.state = stateChatSettingsModule(); }}});
}

std::shared_ptr<QVChatSettingsRouter> QVChatSettingsAssembly::routerChatSettingsModule() {
    return define<QVChatSettingsRouter>("routerChatSettingsModule",
                                        {{"transitionHandler", [this](auto& router) {
                                              // The router gets the screen itself as its
                                              // transition handler, through a setter and not by
                                              // assigning a field as the other injectors do.
                                              std::shared_ptr<QVChatSettingsViewController> screen =
                                                  viewChatSettingsModule();
                                              router.setTransitionHandler(screen);
                                          }}});
}

std::shared_ptr<QVChatSettingsDataDisplayManager>
QVChatSettingsAssembly::dataDisplayManagerChatSettingsModule() {
    return define<QVChatSettingsDataDisplayManager>(
        "dataDisplayManagerChatSettingsModule",
        {{"output",
          [this](auto& manager) {
              manager.output =
                  std::shared_ptr<QVChatSettingsViewOutput>(presenterChatSettingsModule());
          }},
         {"sectionItemsFactory", [this](auto& manager) {
              manager.sectionItemsFactory = sectionItemsFactoryChatSettingsModule();
          }}});
}

// Part of a second loop: the display manager needs this factory, this factory needs the cell
// factory, and both factories report back to the display manager through
// QVChatSettingsDataDisplayManagerInput.
std::shared_ptr<QVChatSettingsSectionItemsFactory>
QVChatSettingsAssembly::sectionItemsFactoryChatSettingsModule() {
    return define<QVChatSettingsSectionItemsFactory>(
        "sectionItemsFactoryChatSettingsModule",
        {{"cellItemsFactory",
          [this](auto& factory) {
              factory.cellItemsFactory = cellItemsFactoryChatSettingsModule();
          }},
         {"output", [this](auto& factory) {
              factory.output = std::shared_ptr<QVChatSettingsDataDisplayManagerInput>(
                  dataDisplayManagerChatSettingsModule());
          }}});
}

std::shared_ptr<QVChatSettingsCellItemsFactory>
QVChatSettingsAssembly::cellItemsFactoryChatSettingsModule() {
    return define<QVChatSettingsCellItemsFactory>(
        "cellItemsFactoryChatSettingsModule",
        {{"output", [this](auto& factory) {
              // Must be the display manager that the section factory also reports to. Both get it
              // from the same method and key.
              factory.output = std::shared_ptr<QVChatSettingsDataDisplayManagerInput>(
                  dataDisplayManagerChatSettingsModule());
          }}});
}

// Takes no injectors, so it ends its branch of the graph.
std::shared_ptr<QVChatSettingsState> QVChatSettingsAssembly::stateChatSettingsModule() {
    return define<QVChatSettingsState>("stateChatSettingsModule");
}

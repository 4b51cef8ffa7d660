/*
 * Declares the assembly that creates the parts of the group settings module and links them. The
 * part methods are public and call one another while a screen is being wired, so asking for the
 * view controller is enough to reach the rest.
 */
#pragma once

#include "Classes/Presentation/Modules/Base/QVScreenAssembly.h"

#include <memory>

class QVChatSettingsCellItemsFactory;
class QVChatSettingsDataDisplayManager;
class QVChatSettingsInteractor;
class QVChatSettingsPresenter;
class QVChatSettingsRouter;
class QVChatSettingsSectionItemsFactory;
class QVChatSettingsState;
class QVChatSettingsViewController;
class QVServices;

// Builds a group settings screen around the scene "ChatSettings" of the storyboard "Chats"; one
// presenter per opened screen.
class QVChatSettingsAssembly final : public QVScreenAssembly {
public:
    // Source of the interactor's four services; it must be filled before any part that leads to
    // the interactor is requested.
    std::shared_ptr<QVServices> services;

    std::shared_ptr<QVChatSettingsViewController> viewChatSettingsModule();
    std::shared_ptr<QVChatSettingsInteractor> interactorChatSettingsModule();
    std::shared_ptr<QVChatSettingsPresenter> presenterChatSettingsModule();
    std::shared_ptr<QVChatSettingsRouter> routerChatSettingsModule();
    std::shared_ptr<QVChatSettingsDataDisplayManager> dataDisplayManagerChatSettingsModule();
    std::shared_ptr<QVChatSettingsSectionItemsFactory> sectionItemsFactoryChatSettingsModule();
    std::shared_ptr<QVChatSettingsCellItemsFactory> cellItemsFactoryChatSettingsModule();
    std::shared_ptr<QVChatSettingsState> stateChatSettingsModule();

protected:
    // Registers the collaborator and the part methods with the base class.
    void declare() override;
};

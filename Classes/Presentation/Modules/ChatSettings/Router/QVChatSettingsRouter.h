#pragma once

#include "Classes/Presentation/Modules/Base/QVBaseRouter.h"
#include "Classes/Presentation/Modules/ChatSettings/Router/QVChatSettingsRouterInput.h"

#include <vector>

// Leaves group settings: the users picker to add members, the contacts tab after leaving, and
// the base router's ways (a member's profile).
class QVChatSettingsRouter final : public QVBaseRouter, public QVChatSettingsRouterInput {
public:
    static constexpr const char* QVChatSettingsRouterShowChatsUsersSegueIdentifier =
        "show_chats_users";
    static constexpr const char* QVChatSettingsRouterOpenChatsContactsModuleSegueIdentifier =
        "open_chats_contacts_module";

    static std::vector<QVRouteDestination> destinations();

    void openChatsContactsModule() override;
    void openChatsUsersModuleWithDisabledUsersIDsOutput(
        const std::vector<std::string>& disabledUsersIDs,
        const std::shared_ptr<QVChatsUsersModuleOutput>& output) override;
};

#pragma once

#include "Classes/Presentation/Modules/Base/QVBaseRouter.h"
#include "Classes/Presentation/Modules/Chat/Router/QVChatRouterInput.h"

#include <vector>

// Leaves the conversation: the content search, group settings, the users picker for a new group,
// another chat, a profile or a card's content; and closes it.
class QVChatRouter final : public QVBaseRouter, public QVChatRouterInput {
public:
    static constexpr const char* QVChatRouterShowSearchSegueIdentifier = "show_search";
    static constexpr const char* QVChatRouterShowSettingsSegueIdentifier = "show_settings";
    static constexpr const char* QVChatRouterShowChatsUsersSegueIdentifier = "show_chats_users";
    static constexpr const char* QVChatRouterShowChatSegueIdentifier = "show_chat";

    static std::vector<QVRouteDestination> destinations();

    void closeChatAnimated(bool animated) override;
    void openSearchWithOutput(const std::shared_ptr<QVSearchMainModuleOutput>& output) override;
    void showSettingsModuleForChat(const std::shared_ptr<QVChat>& chat) override;
    void openChatsUsersWithSelectedUserIDOutput(
        const std::optional<std::string>& userID,
        const std::shared_ptr<QVChatsUsersModuleOutput>& output) override;
    void openChat(const std::shared_ptr<QVChat>& chat) override;
    void showPeople(const std::shared_ptr<QVFeedPeople>& people) override;
    void showFeedObject(const std::shared_ptr<QVFeedObject>& feedObject) override;
};

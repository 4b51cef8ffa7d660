/*
 * Declares the concrete router behind the chat list's navigation interface, built on the base
 * router that supplies the transition handler and the shared content route. The segue identifiers
 * are public because a helper outside the class reads them.
 */
#pragma once

#include "Classes/Presentation/Modules/Base/QVBaseRouter.h"
#include "Classes/Presentation/Modules/ChatsContacts/Router/QVChatsContactsRouterInput.h"

#include <vector>

class QVChatsContactsRouter final : public QVBaseRouter, public QVChatsContactsRouterInput {
public:
    /* The two identifiers lead to the same chat module input and differ only in whether the
       transition is animated. */
    static constexpr const char* QVChatsContactsRouterShowChatSegueIdentifier = "show_chat";
    static constexpr const char* QVChatsContactsRouterShowChatWithoutAnimationSegueIdentifier =
        "show_chat_without_animation";

    /* Static, so the routes can be read without creating a router. */
    static std::vector<QVRouteDestination> destinations();

    void closeChats() override;
    void openChatWithContentObjectAnimatedInModalModule(
        const std::shared_ptr<QVChat>& chat, const std::shared_ptr<QVBaseObject>& contentObject,
        bool animated, bool modal) override;
    void
    openChatWithFeedObjectAnimatedInModalModule(const std::shared_ptr<QVChat>& chat,
                                                const std::shared_ptr<QVFeedObject>& feedObject,
                                                bool animated, bool modal) override;
    void openProfileWithUniqueID(const std::string& profileID) override;
    void openApplicationSettings() override;
};

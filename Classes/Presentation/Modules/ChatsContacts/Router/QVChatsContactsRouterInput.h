#pragma once

#include "Classes/Presentation/Modules/Base/QVBaseRouterInput.h"

#include <memory>
#include <string>

class QVBaseObject;
class QVChat;
class QVFeedObject;

// Where the contacts tab leads: a conversation (with the item to share), a member's profile, the
// application's settings, or back.
class QVChatsContactsRouterInput : public virtual QVBaseRouterInput {
public:
    virtual void closeChats() = 0;
    virtual void openChatWithContentObjectAnimatedInModalModule(
        const std::shared_ptr<QVChat>& chat, const std::shared_ptr<QVBaseObject>& contentObject,
        bool animated, bool modal) = 0;
    virtual void
    openChatWithFeedObjectAnimatedInModalModule(const std::shared_ptr<QVChat>& chat,
                                                const std::shared_ptr<QVFeedObject>& feedObject,
                                                bool animated, bool modal) = 0;
    virtual void openProfileWithUniqueID(const std::string& profileID) = 0;
    virtual void openApplicationSettings() = 0;
};

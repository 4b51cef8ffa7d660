#pragma once

#include "Platform/Navigation/ModuleInput.h"

#include <memory>
#include <optional>
#include <string>

class QVBaseObject;
class QVChat;
class QVFeedObject;

// How the conversation screen is opened and closed.
class QVChatModuleInput : public platform::ModuleInput {
public:
    virtual void configureModuleWithChatModally(const std::shared_ptr<QVChat>& chat,
                                                bool modally) = 0;
    // The text or the content object waits as the message to send.
    virtual void configureModuleWithChatTextContentModally(
        const std::shared_ptr<QVChat>& chat, const std::optional<std::string>& text,
        const std::shared_ptr<QVBaseObject>& content, bool modally) = 0;
    // The feed object waits as the item of the next message; with reload the chat is fetched
    // again for its unread count.
    virtual void configureModuleWithChatFeedObjectModallyNeedReloadChat(
        const std::shared_ptr<QVChat>& chat, const std::shared_ptr<QVFeedObject>& feedObject,
        bool modally, bool needReloadChat) = 0;
    // The chat is found from the slug through the deep-link lookup once the screen is ready.
    virtual void configureModuleWithSlugFeedObjectModally(
        const std::string& slug, const std::shared_ptr<QVFeedObject>& feedObject, bool modally) = 0;
    // The one-to-one chat with that member, found through the chat storage.
    virtual void
    configureModuleWithUserIDFeedObjectModally(const std::string& userID,
                                               const std::shared_ptr<QVFeedObject>& feedObject,
                                               bool modally) = 0;
    virtual void closeWithAnimation() = 0;
    virtual void closeWithoutAnimation() = 0;
};

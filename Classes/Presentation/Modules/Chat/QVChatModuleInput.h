#pragma once

#include "Platform/Navigation/ModuleInput.h"

#include <memory>
#include <optional>
#include <string>

class QVBaseObject;
class QVChat;

// How the conversation screen is opened and closed.
class QVChatModuleInput : public platform::ModuleInput {
public:
    virtual void configureModuleWithChatModally(const std::shared_ptr<QVChat>& chat,
                                                bool modally) = 0;
    // The text or the content object waits as the message to send.
    virtual void configureModuleWithChatTextContentModally(
        const std::shared_ptr<QVChat>& chat, const std::optional<std::string>& text,
        const std::shared_ptr<QVBaseObject>& content, bool modally) = 0;
    virtual void closeWithAnimation() = 0;
    virtual void closeWithoutAnimation() = 0;
};

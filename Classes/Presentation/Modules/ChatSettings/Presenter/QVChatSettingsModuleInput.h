#pragma once

#include "Platform/Navigation/ModuleInput.h"

#include <memory>

class QVChat;

// How group settings are opened: on the conversation's own chat object, so that what is
// confirmed here shows there too.
class QVChatSettingsModuleInput : public platform::ModuleInput {
public:
    virtual void configureModuleWithChat(const std::shared_ptr<QVChat>& chat) = 0;
};

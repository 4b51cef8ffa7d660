#pragma once

#include "Platform/Navigation/ModuleOutput.h"

#include <memory>
#include <string>
#include <vector>

class QVChat;

// What the chat users picker reports once it closes: the partners picked (none included), or the
// group chat it made.
class QVChatsUsersModuleOutput : public virtual platform::ModuleOutput {
public:
    virtual void didSelectChatUsersWithIDs(const std::vector<std::string>& usersIDs) = 0;
    virtual void didCreateGroupChat(const std::shared_ptr<QVChat>& chat) = 0;
};

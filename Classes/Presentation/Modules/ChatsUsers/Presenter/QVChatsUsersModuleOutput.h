#pragma once

#include "Platform/Navigation/ModuleOutput.h"

#include <memory>
#include <string>
#include <vector>

class QVChat;

// What the chat users picker hands back to its opener.
class QVChatsUsersModuleOutput : public virtual platform::ModuleOutput {
public:
    // Pick mode: the profile IDs in the order they were picked, possibly none, just before the
    // picker closes.
    virtual void didSelectChatUsersWithIDs(const std::vector<std::string>& ids) = 0;
    // Create-group mode: the new group, once the picker was told to close.
    virtual void didCreateGroupChat(const std::shared_ptr<QVChat>& chat) = 0;
};

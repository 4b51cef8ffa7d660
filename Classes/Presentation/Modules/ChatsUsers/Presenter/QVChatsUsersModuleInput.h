#pragma once

#include "Platform/Navigation/ModuleInput.h"

#include <optional>
#include <string>
#include <vector>

// How the chat users picker is opened: the member's one-to-one chats, those whose partner is
// among the disabled ids shown but not pickable; with the flag, the pick makes a group chat.
class QVChatsUsersModuleInput : public platform::ModuleInput {
public:
    virtual void configureModuleWithDisabledUsersIDsShouldCreateGroupChatTitle(
        const std::vector<std::string>& disabledUsersIDs, bool shouldCreateGroupChat,
        const std::optional<std::string>& title) = 0;
};

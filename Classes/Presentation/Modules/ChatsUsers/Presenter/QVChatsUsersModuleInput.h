#pragma once

#include "Platform/Navigation/ModuleInput.h"

#include <optional>
#include <string>
#include <vector>

// How the conversation and the group settings open the chat users picker: once, before the
// screen loads. Each call sets only its own list of profile IDs.
class QVChatsUsersModuleInput : public platform::ModuleInput {
public:
    using IDs = std::vector<std::string>;

    // The people listed but not pickable (the group's members).
    virtual void configureModuleWithDisabledUsersIDsShouldCreateGroupChatTitle(
        const std::optional<IDs>& ids, bool shouldCreateGroupChat,
        const std::optional<std::string>& title) = 0;
    // The people picked when the list first shows them.
    virtual void configureModuleWithSelectedUsersIDsShouldCreateGroupChatTitle(
        const std::optional<IDs>& ids, bool shouldCreateGroupChat,
        const std::optional<std::string>& title) = 0;
};

#pragma once

#include "Classes/BusinessLogic/Models/State/QVBaseState.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QVChat;

// The chat users picker's state; its presenter is the only reader and writer. A user is a
// one-to-one chat, and the person it stands for is the chat's `recepientProfileID`.
class QVChatsUsersState : public QVBaseState {
public:
    using Chats = std::vector<std::shared_ptr<QVChat>>;
    using IDs = std::vector<std::string>;

    // The initial ID lists were applied, once, to the first list that held users.
    bool usersLoaded = false;
    bool shouldCreateGroupChat = false;
    std::optional<std::string> title;
    std::optional<IDs> initiallyDisabledUsersIDs;
    std::optional<IDs> initiallySelectedUsersIDs;
    // In the order the rows were picked.
    Chats selectedUsers;
    Chats disabledUsers;
    bool searchEnabled = false;
    // The query whose answers the list shows; none while not searching.
    std::optional<std::string> searchQuery;
};

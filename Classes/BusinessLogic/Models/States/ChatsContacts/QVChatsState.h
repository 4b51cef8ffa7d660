#pragma once

#include "Classes/BusinessLogic/Models/State/QVBaseState.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QVBaseObject;
class QVChat;
class QVFeedObject;

// The chat list's state of one contacts tab module; its presenter is the only reader and writer.
class QVChatsState : public QVBaseState {
public:
    using Chats = std::vector<std::shared_ptr<QVChat>>;

    // The item the tab was opened to share; the picked chat receives it.
    std::shared_ptr<QVBaseObject> contentObject;
    std::shared_ptr<QVFeedObject> feedObject;
    bool cacheLoaded = false;
    bool usersModeEnabled = false;
    bool isInitialLoadingRunning = false;
    Chats chatsUsers;
    // Picked in users mode, in the order of picking.
    Chats selectedChatsUsers;
    std::optional<std::string> searchQuery;
};

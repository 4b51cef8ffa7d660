#pragma once

#include <optional>
#include <string>

// The one process-wide record of whether a member is signed in and which chat is on screen.
class QVApplicationState {
public:
    bool authorized = false;
    // The chat on screen when opened in place, and when opened modally.
    std::optional<std::string> activeChatID;
    std::optional<std::string> activeModalChatID;
};

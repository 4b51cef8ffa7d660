#pragma once

#include "Platform/Container/AssemblyClass.h"

#include <vector>

namespace platform {
class StoryboardDefinition;
}

// The storyboard "Chats": the conversation scene "Chat", which the new-message banner and the
// other screens open, and its push "show_chat" to another conversation; the chat users picker,
// pushed by "show_chats_users".
class QVChatsStoryboards {
public:
    static constexpr const char* kChatsUsersScene = "ChatsUsers";

    static platform::StoryboardDefinition chatsStoryboard();
    static std::vector<platform::AssemblyClass> screenAssemblies();
};

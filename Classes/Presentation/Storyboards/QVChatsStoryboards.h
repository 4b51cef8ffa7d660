#pragma once

#include "Platform/Container/AssemblyClass.h"

#include <vector>

namespace platform {
class StoryboardDefinition;
}

// The storyboard "Chats": the conversation scene "Chat", which the new-message banner and the
// other screens open, and its push "show_chat" to another conversation.
class QVChatsStoryboards {
public:
    static platform::StoryboardDefinition chatsStoryboard();
    static std::vector<platform::AssemblyClass> screenAssemblies();
};

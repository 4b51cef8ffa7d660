#pragma once

#include "Platform/Container/AssemblyClass.h"

#include <vector>

namespace platform {
class StoryboardDefinition;
}

// The storyboard "Chats": the conversation scene "Chat", which the new-message banner and the
// other screens open, and its push "show_chat" to another conversation. "Main" holds the same
// scene, which the contacts tab opens by "show_chat" (pushed) and "show_chat_without_animation"
// (presented at once).
class QVChatsStoryboards {
public:
    static platform::StoryboardDefinition chatsStoryboard();
    static void addMainScenes(platform::StoryboardDefinition& main);
    static std::vector<platform::AssemblyClass> screenAssemblies();

private:
    static void addChatScenes(platform::StoryboardDefinition& storyboard);
};

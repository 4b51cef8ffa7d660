#pragma once

#include "Platform/Container/AssemblyClass.h"

#include <vector>

namespace platform {
class StoryboardDefinition;
}

// The storyboard "Chats": the conversation scene "Chat", which the new-message banner and the
// other screens open, and its push "show_chat" to another conversation; group settings pushed
// over a group conversation, which return to the contacts tab once the member left; the chat
// users picker, pushed by "show_chats_users" from either. "Main" holds the same scenes; the
// contacts tab opens the conversation by "show_chat" (pushed) and "show_chat_without_animation"
// (presented at once). Either pushes search over the conversation by "show_search" to pick content
// for it; "Chats" holds search, its show-all screen and the pager for that alone.
class QVChatsStoryboards {
public:
    static constexpr const char* kChatSettingsScene = "ChatSettings";
    static constexpr const char* kChatsUsersScene = "ChatsUsers";

    static platform::StoryboardDefinition chatsStoryboard();
    static void addMainScenes(platform::StoryboardDefinition& main);
    static std::vector<platform::AssemblyClass> screenAssemblies();

private:
    static void addChatScenes(platform::StoryboardDefinition& storyboard);
    static void addChatSettingsScene(platform::StoryboardDefinition& chats);
    static void addChatsUsersScene(platform::StoryboardDefinition& chats);
    static void addSearchSegues(platform::StoryboardDefinition& storyboard);
    static void addSearchScenes(platform::StoryboardDefinition& chats);
};

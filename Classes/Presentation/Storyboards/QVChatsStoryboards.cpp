#include "Classes/Presentation/Storyboards/QVChatsStoryboards.h"

#include "Classes/Presentation/Modules/Base/QVBaseRouter.h"
#include "Classes/Presentation/Modules/Chat/Assembly/QVChatAssembly.h"
#include "Classes/Presentation/Modules/Chat/Router/QVChatRouter.h"
#include "Classes/Presentation/Modules/Chat/View/QVChatViewController.h"
#include "Classes/Presentation/Modules/ChatsUsers/Assembly/QVChatsUsersAssembly.h"
#include "Classes/Presentation/Modules/ChatsUsers/View/QVChatsUsersViewController.h"
#include "Platform/Navigation/Storyboard.h"
#include "Platform/Navigation/StoryboardDefinition.h"

platform::StoryboardDefinition QVChatsStoryboards::chatsStoryboard() {
    platform::StoryboardDefinition chats(QVBaseRouter::kChatsStoryboardName);
    chats.addScene(QVBaseRouter::kChatRestorationId, [](platform::Storyboard&) {
        return std::static_pointer_cast<platform::ViewController>(
            std::make_shared<QVChatViewController>());
    });
    chats.addSegue(QVBaseRouter::kChatRestorationId,
                   QVChatRouter::QVChatRouterShowChatSegueIdentifier,
                   QVBaseRouter::kChatRestorationId, platform::StoryboardSegueKind::Push);
    chats.addScene(kChatsUsersScene, [](platform::Storyboard&) {
        return std::static_pointer_cast<platform::ViewController>(
            std::make_shared<QVChatsUsersViewController>());
    });
    chats.addSegue(QVBaseRouter::kChatRestorationId,
                   QVChatRouter::QVChatRouterShowChatsUsersSegueIdentifier, kChatsUsersScene,
                   platform::StoryboardSegueKind::Push);
    return chats;
}

std::vector<platform::AssemblyClass> QVChatsStoryboards::screenAssemblies() {
    return {platform::AssemblyClass::of<QVChatAssembly>(),
            platform::AssemblyClass::of<QVChatsUsersAssembly>()};
}

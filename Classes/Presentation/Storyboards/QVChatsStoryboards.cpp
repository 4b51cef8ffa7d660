#include "Classes/Presentation/Storyboards/QVChatsStoryboards.h"

#include "Classes/Presentation/Modules/Base/QVBaseRouter.h"
#include "Classes/Presentation/Modules/Chat/Assembly/QVChatAssembly.h"
#include "Classes/Presentation/Modules/Chat/Router/QVChatRouter.h"
#include "Classes/Presentation/Modules/Chat/View/QVChatViewController.h"
#include "Classes/Presentation/Modules/ChatSettings/Assembly/QVChatSettingsAssembly.h"
#include "Classes/Presentation/Modules/ChatSettings/Router/QVChatSettingsRouter.h"
#include "Classes/Presentation/Modules/ChatSettings/View/QVChatSettingsViewController.h"
#include "Classes/Presentation/Storyboards/QVApplicationStoryboards.h"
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
    addChatSettingsScene(chats);
    return chats;
}

void QVChatsStoryboards::addChatSettingsScene(platform::StoryboardDefinition& chats) {
    chats.addScene(kChatSettingsScene, [](platform::Storyboard&) {
        return std::static_pointer_cast<platform::ViewController>(
            std::make_shared<QVChatSettingsViewController>());
    });
    chats.addSegue(QVBaseRouter::kChatRestorationId,
                   QVChatRouter::QVChatRouterShowSettingsSegueIdentifier, kChatSettingsScene,
                   platform::StoryboardSegueKind::Push);
    chats.addUnwindSegue(
        kChatSettingsScene,
        QVChatSettingsRouter::QVChatSettingsRouterOpenChatsContactsModuleSegueIdentifier,
        QVApplicationStoryboards::kChatsContactsScene);
}

std::vector<platform::AssemblyClass> QVChatsStoryboards::screenAssemblies() {
    return {platform::AssemblyClass::of<QVChatAssembly>(),
            platform::AssemblyClass::of<QVChatSettingsAssembly>()};
}

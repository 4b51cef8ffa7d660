#include "Classes/Presentation/Storyboards/QVChatsStoryboards.h"

#include "Classes/Presentation/Modules/Base/QVBaseRouter.h"
#include "Classes/Presentation/Modules/Chat/Assembly/QVChatAssembly.h"
#include "Classes/Presentation/Modules/Chat/Router/QVChatRouter.h"
#include "Classes/Presentation/Modules/Chat/Router/QVPresentWithoutAnimationSegue.h"
#include "Classes/Presentation/Modules/Chat/View/QVChatViewController.h"
#include "Classes/Presentation/Modules/ChatsContacts/Router/QVChatsContactsRouter.h"
#include "Classes/Presentation/Storyboards/QVApplicationStoryboards.h"
#include "Platform/Navigation/Storyboard.h"
#include "Platform/Navigation/StoryboardDefinition.h"

platform::StoryboardDefinition QVChatsStoryboards::chatsStoryboard() {
    platform::StoryboardDefinition chats(QVBaseRouter::kChatsStoryboardName);
    addChatScenes(chats);
    return chats;
}

void QVChatsStoryboards::addChatScenes(platform::StoryboardDefinition& storyboard) {
    storyboard.addScene(QVBaseRouter::kChatRestorationId, [](platform::Storyboard&) {
        return std::static_pointer_cast<platform::ViewController>(
            std::make_shared<QVChatViewController>());
    });
    storyboard.addSegue(QVBaseRouter::kChatRestorationId,
                        QVChatRouter::QVChatRouterShowChatSegueIdentifier,
                        QVBaseRouter::kChatRestorationId, platform::StoryboardSegueKind::Push);
}

void QVChatsStoryboards::addMainScenes(platform::StoryboardDefinition& main) {
    addChatScenes(main);
    main.addSegue(QVApplicationStoryboards::kChatsContactsScene,
                  QVChatsContactsRouter::QVChatsContactsRouterShowChatSegueIdentifier,
                  QVBaseRouter::kChatRestorationId, platform::StoryboardSegueKind::Push);
    main.addCustomSegue(
        QVApplicationStoryboards::kChatsContactsScene,
        QVChatsContactsRouter::QVChatsContactsRouterShowChatWithoutAnimationSegueIdentifier,
        QVBaseRouter::kChatRestorationId, QVPresentWithoutAnimationSegue::perform);
}

std::vector<platform::AssemblyClass> QVChatsStoryboards::screenAssemblies() {
    return {platform::AssemblyClass::of<QVChatAssembly>()};
}

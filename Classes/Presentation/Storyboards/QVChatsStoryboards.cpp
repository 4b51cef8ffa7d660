/*
 * Builds the storyboard "Chats", adds the same conversation scenes to "Main", and names the
 * assemblies of the three conversation screens. Both storyboards go through addChatScenes, which
 * registers the conversation and has helpers add group settings, the users picker and the links to
 * search and the pager. "Chats" then also needs addSearchScenes, because those links lead to
 * scenes that addChatScenes does not add. No state is kept between calls: the helpers write into
 * the definition passed by reference, and segues refer to scenes by name.
 */
#include "Classes/Presentation/Storyboards/QVChatsStoryboards.h"

#include "Classes/Presentation/Modules/Base/QVBaseRouter.h"
#include "Classes/Presentation/Modules/Chat/Assembly/QVChatAssembly.h"
#include "Classes/Presentation/Modules/Chat/Router/QVChatRouter.h"
#include "Classes/Presentation/Modules/Chat/Router/QVPresentWithoutAnimationSegue.h"
#include "Classes/Presentation/Modules/Chat/View/QVChatViewController.h"
#include "Classes/Presentation/Modules/ChatSettings/Assembly/QVChatSettingsAssembly.h"
#include "Classes/Presentation/Modules/ChatSettings/Router/QVChatSettingsRouter.h"
#include "Classes/Presentation/Modules/ChatSettings/View/QVChatSettingsViewController.h"
#include "Classes/Presentation/Modules/ChatsContacts/Router/QVChatsContactsRouter.h"
#include "Classes/Presentation/Modules/ChatsUsers/Assembly/QVChatsUsersAssembly.h"
#include "Classes/Presentation/Modules/ChatsUsers/View/QVChatsUsersViewController.h"
#include "Classes/Presentation/Modules/SearchDetails/View/QVSearchDetailsViewController.h"
#include "Classes/Presentation/Modules/SearchMain/Router/QVSearchMainRouter.h"
#include "Classes/Presentation/Modules/SearchMain/View/QVSearchMainViewController.h"
#include "Classes/Presentation/Modules/WebViewContent/View/QVWebViewContentViewController.h"
#include "Classes/Presentation/Storyboards/QVApplicationStoryboards.h"
#include "Classes/Presentation/Storyboards/QVContentPagesStoryboards.h"
#include "Platform/Navigation/Storyboard.h"
#include "Platform/Navigation/StoryboardDefinition.h"

namespace {

// Returns a factory and not a controller, so defining the storyboard creates no screen; each run
// of the factory makes a new one. A Controller unrelated to ViewController fails to compile at the
// cast.
template <class Controller> platform::StoryboardDefinition::SceneFactory chatsScene() {
    return [](platform::Storyboard&) {
        return std::static_pointer_cast<platform::ViewController>(std::make_shared<Controller>());
    };
}

} // namespace

// The result holds 15 scenes: three from addChatScenes, three that addSearchScenes adds directly
// and nine of the pager. No initial scene is set, unlike in contentPagesStoryboard, so the
// conversation is reached by its scene name.
platform::StoryboardDefinition QVChatsStoryboards::chatsStoryboard() {
    platform::StoryboardDefinition chats(QVBaseRouter::kChatsStoryboardName);
    addChatScenes(chats);
    addSearchScenes(chats);
    return chats;
}

// The segues added here name kSearchMainScene and kContentPagesScene without adding either, so the
// storyboard passed in must get both from its caller. "Chats" gets them afterwards, from
// addSearchScenes.
void QVChatsStoryboards::addChatScenes(platform::StoryboardDefinition& storyboard) {
    storyboard.addScene(QVBaseRouter::kChatRestorationId, [](platform::Storyboard&) {
        return std::static_pointer_cast<platform::ViewController>(
            std::make_shared<QVChatViewController>());
    });
    storyboard.addSegue(QVBaseRouter::kChatRestorationId,
                        QVChatRouter::QVChatRouterShowChatSegueIdentifier,
                        QVBaseRouter::kChatRestorationId, platform::StoryboardSegueKind::Push);
    addChatSettingsScene(storyboard);
    addChatsUsersScene(storyboard);
    addSearchSegues(storyboard);
}

void QVChatsStoryboards::addMainScenes(platform::StoryboardDefinition& main) {
    addChatScenes(main);
    // Added here and not in addChatScenes, because "Chats" has no contacts scene for these two
    // segues to start from.
    main.addSegue(QVApplicationStoryboards::kChatsContactsScene,
                  QVChatsContactsRouter::QVChatsContactsRouterShowChatSegueIdentifier,
                  QVBaseRouter::kChatRestorationId, platform::StoryboardSegueKind::Push);
    // Leads to the same scene as the push above, but takes a function where addSegue takes a kind:
    // QVPresentWithoutAnimationSegue::perform carries out the transition.
    main.addCustomSegue(
        QVApplicationStoryboards::kChatsContactsScene,
        QVChatsContactsRouter::QVChatsContactsRouterShowChatWithoutAnimationSegueIdentifier,
        QVBaseRouter::kChatRestorationId, QVPresentWithoutAnimationSegue::perform);
}

void QVChatsStoryboards::addChatSettingsScene(platform::StoryboardDefinition& chats) {
    chats.addScene(kChatSettingsScene, [](platform::Storyboard&) {
        return std::static_pointer_cast<platform::ViewController>(
            std::make_shared<QVChatSettingsViewController>());
    });
    chats.addSegue(QVBaseRouter::kChatRestorationId,
                   QVChatRouter::QVChatRouterShowSettingsSegueIdentifier, kChatSettingsScene,
                   platform::StoryboardSegueKind::Push);
    // A member row opens that member's page.
    chats.addSegue(kChatSettingsScene, QVBaseRouter::kShowContentSegueIdentifier,
                   QVContentPagesStoryboards::kContentPagesScene,
                   platform::StoryboardSegueKind::Push);
    chats.addUnwindSegue(
        kChatSettingsScene,
        QVChatSettingsRouter::QVChatSettingsRouterOpenChatsContactsModuleSegueIdentifier,
        QVApplicationStoryboards::kChatsContactsScene);
}

void QVChatsStoryboards::addChatsUsersScene(platform::StoryboardDefinition& chats) {
    chats.addScene(kChatsUsersScene, [](platform::Storyboard&) {
        return std::static_pointer_cast<platform::ViewController>(
            std::make_shared<QVChatsUsersViewController>());
    });
    chats.addSegue(QVBaseRouter::kChatRestorationId,
                   QVChatRouter::QVChatRouterShowChatsUsersSegueIdentifier, kChatsUsersScene,
                   platform::StoryboardSegueKind::Push);
    chats.addSegue(kChatSettingsScene,
                   QVChatSettingsRouter::QVChatSettingsRouterShowChatsUsersSegueIdentifier,
                   kChatsUsersScene, platform::StoryboardSegueKind::Push);
}

// Search picks content for the conversation it was pushed over, and returns there; a card in the
// conversation opens its page in the pager.
void QVChatsStoryboards::addSearchSegues(platform::StoryboardDefinition& storyboard) {
    storyboard.addSegue(QVBaseRouter::kChatRestorationId, QVBaseRouter::kShowContentSegueIdentifier,
                        QVContentPagesStoryboards::kContentPagesScene,
                        platform::StoryboardSegueKind::Push);
    storyboard.addSegue(
        QVBaseRouter::kChatRestorationId, QVChatRouter::QVChatRouterShowSearchSegueIdentifier,
        QVApplicationStoryboards::kSearchMainScene, platform::StoryboardSegueKind::Push);
    // In "Chats" this runs before addSearchScenes adds the search scene, so at this point the
    // source is only a name. That storyboard ends up with two unwinds from search to the
    // conversation, told apart by their identifiers.
    storyboard.addUnwindSegue(QVApplicationStoryboards::kSearchMainScene,
                              QVSearchMainRouter::QVSearchMainRouterCloseToChatSegueIdentifier,
                              QVBaseRouter::kChatRestorationId);
}

// "Main" has search and the pager already; here they serve only the conversation, so search's
// plain close returns there too.
void QVChatsStoryboards::addSearchScenes(platform::StoryboardDefinition& chats) {
    using Scenes = QVApplicationStoryboards;
    // The web view is among these scenes because the job, firm and syndicate pages push it, and
    // addPagerScenes leaves adding it to the storyboard's builder.
    chats.addScene(Scenes::kSearchMainScene, chatsScene<QVSearchMainViewController>())
        .addScene(Scenes::kSearchDetailsScene, chatsScene<QVSearchDetailsViewController>())
        .addScene(Scenes::kWebViewContentScene, chatsScene<QVWebViewContentViewController>())
        .addSegue(Scenes::kSearchMainScene,
                  QVSearchMainRouter::QVSearchMainShowAllSearchesContentSegueIdentifier,
                  Scenes::kSearchDetailsScene, platform::StoryboardSegueKind::Push)
        .addUnwindSegue(Scenes::kSearchMainScene,
                        QVSearchMainRouter::QVSearchMainRouterCloseSearchSegueIdentifier,
                        QVBaseRouter::kChatRestorationId);
    // Only the two search scenes are passed as sources. The conversation and its settings already
    // have the show_content push from addSearchSegues and addChatSettingsScene, and the pager and
    // its pages get it from addPagerScenes, so naming one of them here would declare it twice.
    // "Chats" ends with 2 + 2 + 9 = 13 such pushes.
    QVContentPagesStoryboards::addMainScenes(
        chats, {Scenes::kSearchMainScene, Scenes::kSearchDetailsScene});
}

// Covers the scenes of addChatScenes; the pager pages that "Chats" also holds have theirs in
// QVContentPagesStoryboards::screenAssemblies. A screen added to addChatScenes needs its assembly
// here too, or it comes out without its dependencies injected.
std::vector<platform::AssemblyClass> QVChatsStoryboards::screenAssemblies() {
    return {platform::AssemblyClass::of<QVChatAssembly>(),
            platform::AssemblyClass::of<QVChatSettingsAssembly>(),
            platform::AssemblyClass::of<QVChatsUsersAssembly>()};
}

/*
 * Describes the application's storyboards in code and lists the assemblies of its screens. Each
 * storyboard is built as a local definition, filled with scenes and segues by the helpers here and
 * in the sibling storyboard classes, then moved into the shared registry. Scene factories run only
 * when a scene is instantiated, so a scene may refer to another storyboard that is registered
 * later. Several storyboards forward to "Main" or "Chats" for shared screens, passing their own
 * container along.
 */
#include "Classes/Presentation/Storyboards/QVApplicationStoryboards.h"

#include "Classes/BusinessLogic/Services/Validators/QVValidatorsAssembly.h"
#include "Classes/Presentation/CommonViews/NavigationController/QVNavigationController.h"
#include "Classes/Presentation/Modules/AboutBusiness/Assembly/QVAboutBusinessAssembly.h"
#include "Classes/Presentation/Modules/Analytics/QVAnalyticsAssembly.h"
#include "Classes/Presentation/Modules/AttachPhoneNumber/Assembly/QVAttachPhoneNumberAssembly.h"
#include "Classes/Presentation/Modules/Base/QVBaseRouter.h"
#include "Classes/Presentation/Modules/BookmarksMain/Assembly/QVBookmarksMainAssembly.h"
#include "Classes/Presentation/Modules/BookmarksMain/View/QVBookmarksMainViewController.h"
#include "Classes/Presentation/Modules/ChatsContacts/Assembly/QVChatsContactsAssembly.h"
#include "Classes/Presentation/Modules/ChatsContacts/View/QVChatsContactsViewController.h"
#include "Classes/Presentation/Modules/ConfirmPhoneNumber/Assembly/QVConfirmPhoneNumberAssembly.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Assembly/QVFeedMainAssembly.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Assembly/QVFeedMainModuleAssemblies.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Router/QVFeedMainRouter.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/View/QVFeedMainViewController.h"
#include "Classes/Presentation/Modules/InvestorLevel/Assembly/QVInvestorLevelAssembly.h"
#include "Classes/Presentation/Modules/InvestorType/Assembly/QVInvestorTypeAssembly.h"
#include "Classes/Presentation/Modules/Landing/Assembly/QVLandingAssembly.h"
#include "Classes/Presentation/Modules/LoginEmail/Assembly/QVLoginEmailAssembly.h"
#include "Classes/Presentation/Modules/LoginPassword/Assembly/QVLoginPasswordAssembly.h"
#include "Classes/Presentation/Modules/MainNavigation/Assembly/QVMainNavigationAssembly.h"
#include "Classes/Presentation/Modules/MainNavigation/View/QVMainNavigationViewController.h"
#include "Classes/Presentation/Modules/Notifications/Assembly/QVNotificationsAssembly.h"
#include "Classes/Presentation/Modules/Notifications/View/QVNotificationsViewController.h"
#include "Classes/Presentation/Modules/Report/Assembly/QVReportAssembly.h"
#include "Classes/Presentation/Modules/Report/View/QVReportViewController.h"
#include "Classes/Presentation/Modules/SearchDetails/Assembly/QVSearchDetailsAssembly.h"
#include "Classes/Presentation/Modules/SearchDetails/View/QVSearchDetailsViewController.h"
#include "Classes/Presentation/Modules/SearchMain/Assembly/QVSearchMainAssembly.h"
#include "Classes/Presentation/Modules/SearchMain/Router/QVSearchMainRouter.h"
#include "Classes/Presentation/Modules/SearchMain/Submodules/SearchAutocomplete/Assembly/QVSearchAutocompleteAssembly.h"
#include "Classes/Presentation/Modules/SearchMain/Submodules/SearchLastSearches/Assembly/QVSearchLastSearchesAssembly.h"
#include "Classes/Presentation/Modules/SearchMain/Submodules/SearchOther/Assembly/QVSearchOtherAssembly.h"
#include "Classes/Presentation/Modules/SearchMain/View/QVSearchMainViewController.h"
#include "Classes/Presentation/Modules/SignUp/Assembly/QVSignUpAssembly.h"
#include "Classes/Presentation/Modules/SyndicateQuestionnaire/Assembly/QVSyndicateQuestionnaireAssembly.h"
#include "Classes/Presentation/Modules/SyndicateQuestionnaire/View/QVSyndicateQuestionnaireViewController.h"
#include "Classes/Presentation/Modules/TabBar/Assembly/QVTabBarAssembly.h"
#include "Classes/Presentation/Modules/TabBar/View/QVTabBarViewController.h"
#include "Classes/Presentation/Modules/WebViewContent/Assembly/QVWebViewContentAssembly.h"
#include "Classes/Presentation/Modules/WebViewContent/View/QVWebViewContentViewController.h"
#include "Classes/Presentation/Routes/QVSyndicateQuestionnaireModuleFactory.h"
#include "Classes/Presentation/Storyboards/QVChatsStoryboards.h"
#include "Classes/Presentation/Storyboards/QVContentPagesStoryboards.h"
#include "Classes/Presentation/Storyboards/QVOnboardingStoryboards.h"
#include "Classes/Presentation/Storyboards/QVSettingsStoryboards.h"
#include "Classes/QVApplicationContainer.h"
#include "Platform/Navigation/Storyboard.h"
#include "Platform/Navigation/StoryboardDefinition.h"
#include "Platform/Navigation/StoryboardRegistry.h"

#include <string>
#include <vector>

namespace {

// Serves scenes whose controller needs nothing from its storyboard. Each call makes a new
// Controller with its default constructor, so two openings never share a screen.
template <class Controller> platform::StoryboardDefinition::SceneFactory applicationScene() {
    return [](platform::Storyboard&) {
        return std::static_pointer_cast<platform::ViewController>(std::make_shared<Controller>());
    };
}

} // namespace

// Fills and registers six definitions: the main one, login, content pages, the syndicate
// questionnaire, search and chats. The main one comes first, but its lookups in other storyboards
// wait until a scene is opened, by which time this method must have run to its end.
void QVApplicationStoryboards::registerStoryboards() {
    platform::StoryboardDefinition main(QVApplicationContainer::kMainStoryboardName);
    // The initial scene is a navigation controller with the landing screen as its root. The
    // landing scene is looked up when this factory runs, so it does not have to be added above
    // this point.
    main.addScene(kMainNavigationScene,
                  [](platform::Storyboard& storyboard) {
                      auto landing = storyboard.instantiateViewControllerWithIdentifier(
                          QVOnboardingStoryboards::kLandingScene);
                      return std::static_pointer_cast<platform::ViewController>(
                          platform::NavigationController::createWithRootViewController<
                              QVMainNavigationViewController>(landing));
                  })
        .setInitialScene(kMainNavigationScene)
        .addScene(QVOnboardingStoryboards::kTabBarScene,
                  [](platform::Storyboard& storyboard) {
                      // The tab bar receives the storyboard itself, unlike the plain scenes below,
                      // because its tabs are instantiated from it.
                      return std::static_pointer_cast<platform::ViewController>(
                          QVTabBarViewController::instantiateWithTabsOfStoryboard(storyboard));
                  })
        .addScene(kFeedMainScene, applicationScene<QVFeedMainViewController>())
        .addScene(kBookmarksMainScene, applicationScene<QVBookmarksMainViewController>())
        .addScene(kNotificationsScene, applicationScene<QVNotificationsViewController>())
        .addScene(kReportScene, applicationScene<QVReportViewController>())
        .addScene(kWebViewContentScene, applicationScene<QVWebViewContentViewController>())
        .addScene(kChatsContactsScene, applicationScene<QVChatsContactsViewController>())
        .addScene(kChatsContactsModalScene, [](platform::Storyboard& storyboard) {
            // The modal variant wraps the chat list scene in a navigation controller of its own.
            // It has a separate identifier so that the bare list stays available under
            // kChatsContactsScene.
            return std::static_pointer_cast<platform::ViewController>(
                platform::NavigationController::createWithRootViewController<
                    QVNavigationController>(
                    storyboard.instantiateViewControllerWithIdentifier(kChatsContactsScene)));
        });
    // The main definition already holds the report scene, so these sources need only the segue,
    // not addReportScene.
    for (const char* scene : {kFeedMainScene, kBookmarksMainScene})
        addReportSegue(main, scene);
    // The tab bar is a source as well, so the chat list can also be opened from the container of
    // the tabs.
    for (const char* scene :
         {kFeedMainScene, kBookmarksMainScene, QVOnboardingStoryboards::kTabBarScene})
        main.addSegue(scene, QVBaseRouter::kShowChatsSegueIdentifier, kChatsContactsModalScene,
                      platform::StoryboardSegueKind::Modal);
    // Adds the two search scenes, which the list handed to
    // QVContentPagesStoryboards::addMainScenes below names among others; keep this call ahead of
    // it.
    addSearchScenes(main);
    QVChatsStoryboards::addMainScenes(main);
    QVSettingsStoryboards::addMainScenes(main);
    QVOnboardingStoryboards::addMainScenes(main);
    QVContentPagesStoryboards::addMainScenes(
        main, {kFeedMainScene, kBookmarksMainScene, kNotificationsScene, kSearchMainScene,
               kSearchDetailsScene, QVOnboardingStoryboards::kAccountScene, kChatsContactsScene});
    // The modal chat list was added above, so here the helper leaves it alone and adds only the
    // sharing segues and the conversation scene.
    addPageChatScenes(main);
    addReportSegue(main, QVContentPagesStoryboards::kFirmContentScene);
    // In the main definition the firm page gets plain segues to interests and preferences. The
    // content pages and chats storyboards go through addInterestsScene and addPreferencesScene
    // instead.
    main.addSegue(QVContentPagesStoryboards::kFirmContentScene,
                  QVBaseRouter::kShowManageInterestsSegueIdentifier,
                  QVSettingsStoryboards::kManageInterestsScene,
                  platform::StoryboardSegueKind::Push);
    main.addSegue(QVContentPagesStoryboards::kFirmContentScene,
                  QVBaseRouter::kShowPreferencesSegueIdentifier,
                  QVSettingsStoryboards::kPreferencesScene, platform::StoryboardSegueKind::Push);
    auto& registry = platform::StoryboardRegistry::shared();
    // The definition is moved out here, so every scene or segue meant for it has to be added
    // before this line. The same holds for the other definitions below.
    registry.registerStoryboard(std::move(main));
    registry.registerStoryboard(QVOnboardingStoryboards::loginStoryboard());
    auto pages = QVContentPagesStoryboards::contentPagesStoryboard();
    // This gives the content pages storyboard the same sharing segues as the main one, so a page
    // can open the chat list whichever of the two it was made from.
    addPageChatScenes(pages);
    // The firm page offers the report, the member's interests and preferences wherever it opens.
    addReportScene(pages, QVContentPagesStoryboards::kFirmContentScene);
    QVSettingsStoryboards::addInterestsScene(pages, QVContentPagesStoryboards::kFirmContentScene);
    QVSettingsStoryboards::addPreferencesScene(pages, QVContentPagesStoryboards::kFirmContentScene);
    registry.registerStoryboard(std::move(pages));
    // The name comes from the module factory's own constant, so registration and lookup cannot
    // drift apart.
    platform::StoryboardDefinition questionnaire(
        QVSyndicateQuestionnaireModuleFactory::kStoryboardName);
    // The initial scene must be set: the module factory instantiates the initial controller
    // without naming a scene, and QVModuleOpener finds nothing to open when neither a scene nor an
    // initial one is given.
    questionnaire
        .addScene(kSyndicateQuestionnaireScene,
                  applicationScene<QVSyndicateQuestionnaireViewController>())
        .setInitialScene(kSyndicateQuestionnaireScene);
    registry.registerStoryboard(std::move(questionnaire));
    // Search opened by a link over the tab bar: the search of "Main", where its ways out stand, in
    // a navigation of its own.
    platform::StoryboardDefinition search(kSearchStoryboardName);
    search
        .addScene(
            kSearchNavigationScene,
            [](platform::Storyboard& storyboard) {
                // The search screen is made by the main storyboard, looked up with this
                // storyboard's container, and becomes the root of a new navigation controller. Its
                // segues are therefore those defined in the main storyboard.
                return std::static_pointer_cast<platform::ViewController>(
                    platform::NavigationController::createWithRootViewController<
                        QVNavigationController>(
                        platform::Storyboard::storyboardWithName(
                            QVApplicationContainer::kMainStoryboardName, storyboard.container())
                            ->instantiateViewControllerWithIdentifier(kSearchMainScene)));
            })
        .setInitialScene(kSearchNavigationScene);
    registry.registerStoryboard(std::move(search));
    // The chats storyboard gets the same treatment as the content pages: sharing segues, then the
    // firm page's report, interests and preferences.
    auto chats = QVChatsStoryboards::chatsStoryboard();
    addPageChatScenes(chats);
    addReportScene(chats, QVContentPagesStoryboards::kFirmContentScene);
    QVSettingsStoryboards::addInterestsScene(chats, QVContentPagesStoryboards::kFirmContentScene);
    QVSettingsStoryboards::addPreferencesScene(chats, QVContentPagesStoryboards::kFirmContentScene);
    registry.registerStoryboard(std::move(chats));
}

// Search is a chain of pushes: the feed opens the search, and the search opens its details.
// Closing the search unwinds to the feed scene, so the feed must be in the same definition;
// registerStoryboards adds it before calling this.
void QVApplicationStoryboards::addSearchScenes(platform::StoryboardDefinition& main) {
    using platform::StoryboardSegueKind;
    main.addScene(kSearchMainScene, applicationScene<QVSearchMainViewController>())
        .addScene(kSearchDetailsScene, applicationScene<QVSearchDetailsViewController>())
        .addSegue(kFeedMainScene, QVFeedMainRouter::kShowSearchSegueIdentifier, kSearchMainScene,
                  StoryboardSegueKind::Push)
        .addSegue(kSearchMainScene,
                  QVSearchMainRouter::QVSearchMainShowAllSearchesContentSegueIdentifier,
                  kSearchDetailsScene, StoryboardSegueKind::Push)
        .addUnwindSegue(kSearchMainScene,
                        QVSearchMainRouter::QVSearchMainRouterCloseSearchSegueIdentifier,
                        kFeedMainScene);
}

// Every page shares its item in the chat list of "Main", where the list's own ways out stand, and
// the profile page opens its member's conversation of "Chats" over itself.
void QVApplicationStoryboards::addPageChatScenes(platform::StoryboardDefinition& storyboard) {
    using platform::StoryboardSegueKind;
    // The main definition has its own modal chat list and must keep it. The factory below asks
    // "Main" for this same identifier, so if it took the place of the main scene it would call
    // itself without end. Storyboards that lack the scene get this forwarding one.
    if (!storyboard.scene(kChatsContactsModalScene)) {
        storyboard.addScene(kChatsContactsModalScene, [](platform::Storyboard& pages) {
            return platform::Storyboard::storyboardWithName(
                       QVApplicationContainer::kMainStoryboardName, pages.container())
                ->instantiateViewControllerWithIdentifier(kChatsContactsModalScene);
        });
    }
    // The page list is copied into a local vector and the web view scene is appended to the copy.
    // Three page scenes, for example, would give four sharing segues, all to the same modal
    // target.
    std::vector<std::string> sharing = QVContentPagesStoryboards::pageScenes();
    sharing.push_back(kWebViewContentScene);
    for (const auto& page : sharing)
        storyboard.addSegue(page, QVBaseRouter::kShowChatsSegueIdentifier, kChatsContactsModalScene,
                            StoryboardSegueKind::Modal);
    // The conversation scene is added on every call, without the check made for the chat list, so
    // call this helper once for each definition.
    storyboard
        .addScene(kConversationNavigationScene,
                  [](platform::Storyboard& pages) {
                      // The chats storyboard is looked up when the conversation is opened. That is
                      // why the main definition can refer to it although it is registered last.
                      auto conversation = platform::Storyboard::storyboardWithName(
                                              QVBaseRouter::kChatsStoryboardName, pages.container())
                                              ->instantiateViewControllerWithIdentifier(
                                                  QVBaseRouter::kChatRestorationId);
                      // The conversation is wrapped in its own navigation controller because the
                      // profile page presents it modally.
                      return std::static_pointer_cast<platform::ViewController>(
                          platform::NavigationController::createWithRootViewController<
                              QVNavigationController>(conversation));
                  })
        .addSegue(QVContentPagesStoryboards::kProfileContentScene,
                  QVBaseRouter::kShowChatSegueIdentifier, kConversationNavigationScene,
                  StoryboardSegueKind::Modal);
}

// Adds only the way out; kReportScene must be in the same definition, either added directly, as in
// the main one, or through addReportScene.
void QVApplicationStoryboards::addReportSegue(platform::StoryboardDefinition& storyboard,
                                              const char* source) {
    storyboard.addSegue(source, QVBaseRouter::kShowReportSegueIdentifier, kReportScene,
                        platform::StoryboardSegueKind::Push);
}

// For a definition that has no report scene yet: it adds the scene together with the first segue
// to it. A further source in the same definition should use addReportSegue, since each call here
// adds the scene again.
void QVApplicationStoryboards::addReportScene(platform::StoryboardDefinition& storyboard,
                                              const char* source) {
    storyboard.addScene(kReportScene, applicationScene<QVReportViewController>());
    addReportSegue(storyboard, source);
}

// Collects the assembly classes, not instances, of the screens that the storyboards can show. The
// screens wired directly in this class are listed by hand, and the lists of the feed and the other
// storyboard classes are appended after them. A screen added to registerStoryboards by hand needs
// its assembly here too.
std::vector<platform::AssemblyClass> QVApplicationStoryboards::screenAssemblies() {
    std::vector assemblies{platform::AssemblyClass::of<QVValidatorsAssembly>(),
                           platform::AssemblyClass::of<QVAnalyticsAssembly>(),
                           platform::AssemblyClass::of<QVMainNavigationAssembly>(),
                           platform::AssemblyClass::of<QVLandingAssembly>(),
                           platform::AssemblyClass::of<QVLoginEmailAssembly>(),
                           platform::AssemblyClass::of<QVLoginPasswordAssembly>(),
                           platform::AssemblyClass::of<QVSignUpAssembly>(),
                           platform::AssemblyClass::of<QVInvestorLevelAssembly>(),
                           platform::AssemblyClass::of<QVAboutBusinessAssembly>(),
                           platform::AssemblyClass::of<QVInvestorTypeAssembly>(),
                           platform::AssemblyClass::of<QVTabBarAssembly>(),
                           platform::AssemblyClass::of<QVBookmarksMainAssembly>(),
                           platform::AssemblyClass::of<QVNotificationsAssembly>(),
                           platform::AssemblyClass::of<QVChatsContactsAssembly>(),
                           platform::AssemblyClass::of<QVAttachPhoneNumberAssembly>(),
                           platform::AssemblyClass::of<QVConfirmPhoneNumberAssembly>(),
                           platform::AssemblyClass::of<QVReportAssembly>(),
                           platform::AssemblyClass::of<QVSyndicateQuestionnaireAssembly>(),
                           platform::AssemblyClass::of<QVSearchMainAssembly>(),
                           platform::AssemblyClass::of<QVSearchLastSearchesAssembly>(),
                           platform::AssemblyClass::of<QVSearchAutocompleteAssembly>(),
                           platform::AssemblyClass::of<QVSearchOtherAssembly>(),
                           platform::AssemblyClass::of<QVSearchDetailsAssembly>(),
                           platform::AssemblyClass::of<QVWebViewContentAssembly>()};
    // Each list is kept in a named local before it is appended, so that begin and end come from
    // the same vector even if the call returns a new one each time.
    const auto feed = QVFeedMainModuleAssemblies::all();
    assemblies.insert(assemblies.end(), feed.begin(), feed.end());
    const auto pages = QVContentPagesStoryboards::screenAssemblies();
    assemblies.insert(assemblies.end(), pages.begin(), pages.end());
    // The chats, settings and onboarding lists come from the same classes that contributed their
    // scenes in registerStoryboards, so a screen and its assembly can be kept together there.
    const auto chats = QVChatsStoryboards::screenAssemblies();
    assemblies.insert(assemblies.end(), chats.begin(), chats.end());
    const auto settings = QVSettingsStoryboards::screenAssemblies();
    assemblies.insert(assemblies.end(), settings.begin(), settings.end());
    const auto onboarding = QVOnboardingStoryboards::screenAssemblies();
    assemblies.insert(assemblies.end(), onboarding.begin(), onboarding.end());
    // The order is the hand-written list, feed, content pages, chats, settings, onboarding.
    // Nothing removes duplicates: an assembly named in two of the lists appears twice in the
    // result.
    return assemblies;
}

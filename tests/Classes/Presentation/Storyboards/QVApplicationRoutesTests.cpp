/*
 * Checks, on the application's own storyboards and assemblies, that the ways out of its screens
 * lead to real scenes. A table maps each scene, keyed by storyboard and scene name, to the routes
 * its screen can take; the first test compares it with the registry in both directions and
 * resolves each route. The other tests open the tab bar on the running application and drive the
 * feed's router, the console's back command and the search link. They share a fixture that sets up
 * process-wide state in a fixed order and clears it after each test.
 */
#include "App/Console/ConsoleFrontEnd.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedNewsSimple.h"
#include "Classes/Core/Requests/QVAPIConfig.h"
#include "Classes/Core/Requests/Reachability/QVReachability.h"
#include "Classes/Presentation/Modules/Account/Router/QVAccountRouter.h"
#include "Classes/Presentation/Modules/AccountEdit/Router/QVAccountEditRouter.h"
#include "Classes/Presentation/Modules/AttachPhoneNumber/Router/QVAttachPhoneNumberRouter.h"
#include "Classes/Presentation/Modules/Base/QVBaseRouter.h"
#include "Classes/Presentation/Modules/Chat/Router/QVChatRouter.h"
#include "Classes/Presentation/Modules/ChatSettings/Router/QVChatSettingsRouter.h"
#include "Classes/Presentation/Modules/ChatsContacts/Router/QVChatsContactsRouter.h"
#include "Classes/Presentation/Modules/ChatsContacts/View/QVChatsContactsViewController.h"
#include "Classes/Presentation/Modules/ConfirmPhoneNumber/Router/QVConfirmPhoneNumberRouter.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Presenter/QVFeedMainPresenter.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Router/QVFeedMainRouter.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/View/QVFeedMainViewController.h"
#include "Classes/Presentation/Modules/FeedContent/FirmContent/Router/QVFirmContentRouter.h"
#include "Classes/Presentation/Modules/FeedContent/JobContent/Router/QVJobContentRouter.h"
#include "Classes/Presentation/Modules/FeedContent/SyndicateContent/Router/QVSyndicateContentRouter.h"
#include "Classes/Presentation/Modules/Landing/Router/QVLandingRouter.h"
#include "Classes/Presentation/Modules/LoginEmail/Router/QVLoginEmailRouter.h"
#include "Classes/Presentation/Modules/LoginPassword/Router/QVLoginPasswordRouter.h"
#include "Classes/Presentation/Modules/ManageInterests/View/QVManageInterestsViewController.h"
#include "Classes/Presentation/Modules/Preferences/View/QVPreferencesViewController.h"
#include "Classes/Presentation/Modules/Report/View/QVReportViewController.h"
#include "Classes/Presentation/Modules/SearchMain/Presenter/QVSearchMainPresenter.h"
#include "Classes/Presentation/Modules/SearchMain/Router/QVSearchMainRouter.h"
#include "Classes/Presentation/Modules/SearchMain/View/QVSearchMainViewController.h"
#include "Classes/Presentation/Modules/SignUpBase/QVSignUpBaseRouter.h"
#include "Classes/Presentation/Modules/SyndicateQuestionnaire/View/QVSyndicateQuestionnaireViewController.h"
#include "Classes/Presentation/Modules/TabBar/Presenter/QVTabBarPresenter.h"
#include "Classes/Presentation/Modules/TabBar/Router/QVTabBarRouter.h"
#include "Classes/Presentation/Modules/TabBar/View/QVTabBarViewController.h"
#include "Classes/Presentation/Routes/QVRouteDestination.h"
#include "Classes/Presentation/Routes/QVRoutesAssembly.h"
#include "Classes/Presentation/Routes/QVSyndicateQuestionnaireModuleFactory.h"
#include "Classes/Presentation/Storyboards/QVApplicationStoryboards.h"
#include "Classes/Presentation/Storyboards/QVOnboardingStoryboards.h"
#include "Classes/QVAppDelegate.h"
#include "Classes/QVApplicationContainer.h"
#include "Platform/Device/Application.h"
#include "Platform/Foundation/Console.h"
#include "Platform/Navigation/Storyboard.h"
#include "Platform/Navigation/StoryboardDefinition.h"
#include "Platform/Navigation/StoryboardRegistry.h"
#include "Platform/Navigation/ViewControllerTransitionHandler.h"
#include "Platform/SDK/CrashReporter.h"
#include "Platform/Storage/Keychain.h"
#include "Platform/Storage/ManagedObjectStore.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/ViewController.h"
#include "Platform/UI/Window.h"
#include "tests/Classes/Presentation/PresentationFixtures.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/MainLoop.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using Ways = std::vector<QVRouteDestination>;

// Appends the lists in the order given and keeps duplicates, so a route found in two parts is
// simply checked twice.
Ways joined(std::initializer_list<Ways> parts) {
    Ways all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The shared ways out, each taken only by the screens whose code asks for it.
const Ways kContent = {QVRouteDestination::bySegue(QVBaseRouter::kShowContentSegueIdentifier)};
// These lists are initialised from top to bottom, and kPage below copies kShare and kLinkedPages
// when it is built, so it has to stay after both of them.
const Ways kShare = {QVRouteDestination::bySegue(QVBaseRouter::kShowChatsSegueIdentifier)};
const Ways kConversation = {QVRouteDestination::bySegue(QVBaseRouter::kShowChatSegueIdentifier)};
const Ways kReport = {QVRouteDestination::bySegue(QVBaseRouter::kShowReportSegueIdentifier)};
const Ways kMembersChoices = {
    QVRouteDestination::bySegue(QVBaseRouter::kShowManageInterestsSegueIdentifier),
    QVRouteDestination::bySegue(QVBaseRouter::kShowPreferencesSegueIdentifier)};
// The route names a storyboard but no scene, so problemOf falls back to that storyboard's initial
// scene. kLinkedPages works the same way.
const Ways kQuestionnaire = {
    QVRouteDestination::byScene(QVSyndicateQuestionnaireModuleFactory::kStoryboardName)};
// A page's links to other items open them in a pager of their own.
const Ways kLinkedPages = {
    QVRouteDestination::byScene(QVTabBarRouter::kContentPagesStoryboardName)};

// Every page shares its item and follows its links.
const Ways kPage = joined({kShare, kLinkedPages});

// The ways out each scene's screen can take, in every storyboard where it stands: its router's
// own and the shared ones its code asks for; none for the containers and the screens that only
// close. A scene missing here fails the test, so a new screen brings its routes along.
std::map<std::string, Ways> routesByScene() {
    // Keys have the form "Main/Account", the same text the test builds from the registry. An empty
    // list still matters: it says the scene is known and has no route to check, while a scene with
    // no row is a failure. Scenes that repeat across storyboards are mostly added by the loops
    // below.
    std::map<std::string, Ways> all = {
        {"Main/QVMainNavigationViewController", {}},
        {"Main/QVLandingViewController", QVLandingRouter::destinations()},
        {"Main/QVLoginNavigationController", {}},
        {"Main/GoogleSignUpWizard", {}},
        {"Main/QVTabBarViewController", QVTabBarRouter::destinations()},
        {"Main/FeedMain", joined({QVFeedMainRouter::destinations(), kContent, kShare, kReport,
                                  kMembersChoices, kQuestionnaire})},
        {"Main/BookmarksMain", joined({kContent, kShare, kReport, kMembersChoices})},
        {"Main/Notifications", kContent},
        {"Main/Report", {}},
        {"SyndicateQuestionnaire/SyndicateQuestionnaire", {}},
        {"Main/ChatsContacts", joined({QVChatsContactsRouter::destinations(), kContent})},
        {"Main/AttachPhoneNumber", QVAttachPhoneNumberRouter::destinations()},
        {"Main/AttachPhoneNumberNavigation", {}},
        {"Main/ConfirmPhoneNumber", QVConfirmPhoneNumberRouter::destinations()},
        {"Main/Account", joined({QVAccountRouter::destinations(), kContent, kMembersChoices})},
        {"Main/AccountEdit", QVAccountEditRouter::destinations()},
        {"Main/AccountEditInvestorLevel", {}},
        {"Main/AccountEditInvestorType", {}},
        {"Main/ChangePassword", {}},
        {"Main/ChangePasswordNavigation", {}},
        {"Main/QVImagePickerViewController", {}},
        {"Search/SearchNavigation", {}},
        {"Login/QVLoginNavigationController", {}},
        {"Login/QVLoginEmailViewController", QVLoginEmailRouter::destinations()},
        {"Login/QVLoginPasswordViewController", QVLoginPasswordRouter::destinations()},
    };
    // The sign-up steps share one router base, so they get the same routes. Each key is built from
    // a std::string because two character pointers cannot be added.
    for (const char* step :
         {"QVSUW_STEP0200_NAME", "QVSUW_STEP_0300_SENIORITY", "QVSUW_STEP_0400_TITLE",
          "QVSUW_STEP_0500_INVESTORTYPE", "QVSUW_STEP_0700_PICTURE", "QVSUW_STEP_0400_EDUCATION",
          "QVSUW_STEP_0600_TAGS"})
        all[std::string("Login/") + step] = QVSignUpBaseRouter::destinations();
    // The picture step has one way more than the other steps. This has to follow the loop, which
    // assigns the whole row and would otherwise wipe the added route.
    all["Login/QVSUW_STEP_0700_PICTURE"].push_back(QVRouteDestination::byScene(
        QVRoutesAssembly::kImagePickerStoryboardName, QVRoutesAssembly::kImagePickerRestorationId));
    // A segue is looked up in the storyboard where its source scene stands, so a screen that
    // stands in three storyboards needs three rows: QVRankingViewController gets one under
    // "Main/", one under "ContentPages/" and one under "Chats/".
    for (const char* storyboard : {"Main/", "ContentPages/", "Chats/"}) {
        const std::string in = storyboard;
        all[in + "QVWebViewContentViewController"] = kPage;
        all[in + "QVContentPagesViewController"] = {};
        all[in + "QVContentPagesPagingPlaceholderViewController"] = kPage;
        for (const char* page : {"QVFeedNewsContentViewController", "QVEventViewController"})
            all[in + page] = kPage;
        // Here kPage brings two routes, sharing and the linked pages, and kContent a third, so
        // three are checked for this scene in each storyboard.
        all[in + "QVRankingViewController"] = joined({kPage, kContent});
        all[in + "QVJobContentViewController"] =
            joined({kPage, kContent, QVJobContentRouter::destinations()});
        all[in + "QVProfileContentViewController"] = joined({kPage, kContent, kConversation});
        // Before the router's own routes this row already holds six: two from kPage, one each from
        // kContent and kReport, and two from kMembersChoices.
        all[in + "QVFirmContentViewController"] = joined(
            {kPage, kContent, kReport, kMembersChoices, QVFirmContentRouter::destinations()});
        all[in + "QVSyndicateContentViewController"] =
            joined({kPage, kContent, kQuestionnaire, QVSyndicateContentRouter::destinations()});
        all[in + "ChatsContactsModal"] = {};
        all[in + "ConversationNavigation"] = {};
        all[in + "ManageInterests"] = {};
        all[in + "Preferences"] = {};
    }
    // The report scene of Main has its row in the table above, so only the other two storyboards
    // are added here.
    all["ContentPages/Report"] = {};
    all["Chats/Report"] = {};
    // ContentPages is left out on purpose of this loop: a row whose scene is not in the registry
    // fails the test just as a scene without a row does.
    for (const char* storyboard : {"Main/", "Chats/"}) {
        const std::string in = storyboard;
        all[in + "Chat"] = joined({QVChatRouter::destinations(), kContent});
        all[in + "ChatSettings"] = joined({QVChatSettingsRouter::destinations(), kContent});
        all[in + "ChatsUsers"] = {};
        all[in + "SearchMain"] = joined({QVSearchMainRouter::destinations(), kContent});
        all[in + "SearchDetails"] = kContent;
    }
    return all;
}

// Used in failure messages only. A segue shows its identifier, any other route "storyboard:scene",
// with nothing after the colon when the route leaves the scene to the storyboard.
std::string routeName(const QVRouteDestination& route) {
    return route.isSegue() ? route.segue : route.storyboard + ":" + route.scene.value_or("");
}

// The process as `quovana` starts it on a device where nobody is signed in (a sign-in test
// before this one keeps its session in the shared keychain): the storyboards registered, then
// the delegate set.
class ApplicationRoutes : public testing::Test {
protected:
    ApplicationRoutes() {
        // The keychain is emptied before the delegate is set, so the application cannot find a
        // kept session when it starts. EXPECT is used because a constructor cannot hold gtest's
        // fatal assertions.
        EXPECT_FALSE(platform::Keychain::defaultKeychain()->removeAll());
        platform::Application::shared()->reset();
        QVApplicationStoryboards::registerStoryboards();
        QVApplicationContainer::install(QVApplicationStoryboards::screenAssemblies());
        // The delegate comes last, when the storyboards and the container are already in place for
        // whatever it opens.
        platform::Application::shared()->setDelegate(delegate);
    }
    ~ApplicationRoutes() override {
        // The feed's failed load leaves a snack bar over later tests' screens.
        presentationtest::closeSnackBars();
        // The window may not exist, hence the check. The queue is then run empty while the
        // container and the storyboards are still there, so work left by the test does not meet
        // half-removed state.
        if (delegate->window) delegate->window->setHidden(true);
        qvtest::runMainQueueUntilEmpty();
        // What follows is shared by the whole process and would outlive this fixture, so each part
        // is put back for the tests that run later.
        platform::Application::shared()->reset();
        QVApplicationContainer::reset();
        platform::StoryboardRegistry::shared().removeAll();
        platform::CrashReporter::shared()->reset();
        platform::ManagedObjectStore::cleanUp();
        QVReachability::stopMonitoring();
    }

    // Built before the constructor's body and destroyed after the destructor's, so both can use it
    // although it is declared below them.
    std::shared_ptr<QVAppDelegate> delegate = std::make_shared<QVAppDelegate>();

    // The tab bar pushed over landing on the root navigation, as a sign-in leaves it.
    std::shared_ptr<QVTabBarViewController> pushTabBar(platform::NavigationController& root) {
        auto tabBar = std::dynamic_pointer_cast<QVTabBarViewController>(
            platform::Storyboard::storyboardWithName(QVOnboardingStoryboards::kMainStoryboardName)
                ->instantiateViewControllerWithIdentifier(QVOnboardingStoryboards::kTabBarScene));
        // Null means that the scene did not come out as a tab bar controller; the tests assert on
        // it before they go on.
        if (!tabBar) return nullptr;
        // The push is not animated, and the queue is run empty before returning, so a test starts
        // with the tab bar on top and the work it queued already done.
        root.pushViewController(tabBar, false);
        qvtest::runMainQueueUntilEmpty();
        return tabBar;
    }

    // Searches all registered storyboards, because an unwind returns to a screen that may come
    // from another storyboard than the one it starts in.
    static bool sceneExistsAnywhere(const std::string& scene) {
        auto& registry = platform::StoryboardRegistry::shared();
        for (const auto& name : registry.names()) {
            if (registry.definitionNamed(name)->scene(scene)) return true;
        }
        return false;
    }

    // Empty when the destination scene is registered and comes out of its storyboard with its
    // module (its assembly is in the application's list); else what is missing.
    static std::string problemOfScene(const std::string& storyboard, const std::string& scene) {
        // The scene is really built instead of only being looked up, since a scene can be
        // registered and still come out without a module input.
        auto controller = platform::Storyboard::storyboardWithName(storyboard)
                              ->instantiateViewControllerWithIdentifier(scene);
        if (!platform::ViewControllerTransitionHandler::moduleInputOf(controller))
            return "scene " + scene + " comes out without its module";
        return {};
    }

    // Gives an empty string when the route is good, else a short reason for the failure message.
    // The first two arguments matter for segues only; a scene route is resolved through its own
    // storyboard.
    static std::string problemOf(const std::string& storyboard, const std::string& source,
                                 const QVRouteDestination& route) {
        auto& registry = platform::StoryboardRegistry::shared();
        if (route.isSegue()) {
            // A segue belongs to its source scene, so the same identifier can be present on one
            // screen and absent on another. The definition is used without a null check because
            // the test takes the storyboard name from the registry itself.
            const auto* segue = registry.definitionNamed(storyboard)->segue(source, route.segue);
            if (!segue) return "no segue";
            // An unwind goes back to a screen that is already open and builds nothing, so it is
            // enough that its destination exists in some storyboard.
            if (segue->kind == platform::StoryboardSegueKind::Unwind) {
                return sceneExistsAnywhere(segue->destination)
                           ? std::string()
                           : "no scene " + segue->destination + " to unwind to";
            }
            return problemOfScene(storyboard, segue->destination);
        }
        auto definition = registry.definitionNamed(route.storyboard);
        if (!definition) return "no storyboard " + route.storyboard;
        // The scene can be absent in two ways: neither the route nor the storyboard names one, or
        // the name has no scene behind it. Both are ruled out before the optional is dereferenced
        // for the build.
        const auto scene = route.scene ? route.scene : definition->initialScene();
        if (!scene || !definition->scene(*scene)) return "no scene";
        return problemOfScene(route.storyboard, *scene);
    }
};

TEST_F(ApplicationRoutes, EveryRouteOfEveryScreenReachesARegisteredInjectedScene) {
    const auto routes = routesByScene();
    auto& registry = platform::StoryboardRegistry::shared();
    // Collects each key met in the registry, so that the last loop can find rows that match no
    // scene.
    std::set<std::string> seen;
    for (const auto& name : registry.names()) {
        for (const auto& scene : registry.definitionNamed(name)->sceneIdentifiers()) {
            const std::string key = name + "/" + scene;
            seen.insert(key);
            auto found = routes.find(key);
            if (found == routes.end()) {
                // The failure is recorded and the walk goes on, so one run lists all the missing
                // rows instead of stopping at the first.
                ADD_FAILURE() << key << " has no row in routesByScene()";
                continue;
            }
            for (const auto& route : found->second) {
                const std::string problem = problemOf(name, scene, route);
                EXPECT_TRUE(problem.empty())
                    << key << " -> " << routeName(route) << ": " << problem;
            }
        }
    }
    // The reverse check: a mistyped key or a row left behind by a removed scene would otherwise
    // stay in the table with its routes untested.
    for (const auto& [key, ways] : routes)
        EXPECT_TRUE(seen.contains(key)) << key << " has a row but no scene";
}

// The feed's ways out on the application's own storyboards and assemblies, against a loopback
// server: the interests, preferences, report and search screens open over the tab bar, and no way
// logs a missing screen.
TEST_F(ApplicationRoutes, EveryWayOutOfTheFeedOpensItsScreenOrNothing) {
    qvtest::LoopbackServer server;
    // Set before the tab bar is pushed, so that the address is in place when its screens begin to
    // load. The final 1 replaces a value that is already there, and setenv copies the text, so the
    // temporary string may go at the end of the statement.
    setenv(QVAPIConfig::kBaseURLEnvironmentVariable, (server.baseURL() + "api/v1/").c_str(), 1);
    auto root = std::dynamic_pointer_cast<platform::NavigationController>(
        delegate->window->rootViewController());
    ASSERT_TRUE(root);
    auto tabBar = pushTabBar(*root);
    ASSERT_TRUE(tabBar);
    // The feed is the first of the tab bar's controllers.
    auto feed =
        std::dynamic_pointer_cast<QVFeedMainViewController>(tabBar->viewControllers().front());
    ASSERT_TRUE(feed);
    // The router is reached through the screen and its presenter instead of being made here, so
    // the calls below go through the objects that the application's assemblies connected.
    auto presenter = std::dynamic_pointer_cast<QVFeedMainPresenter>(feed->output);
    ASSERT_TRUE(presenter);
    auto router = std::dynamic_pointer_cast<QVFeedMainRouter>(presenter->router);
    ASSERT_TRUE(router);
    std::vector<std::string> lines;
    // The observer holds `lines` by reference, so it must be removed before the vector goes out of
    // scope. No fatal assertion stands between adding and removing it, so the removal is reached
    // even when an expectation fails.
    auto token = platform::Console::observers().addObserver([&](const std::string& line) {
        if (line.starts_with("No screen yet")) lines.push_back(line);
    });

    auto news = std::make_shared<QVFeedNewsSimple>();
    news->uniqueID = "n1";
    router->showManageInterestsForUser(nullptr);
    // Opening a screen may leave work on the main queue, so the queue is run empty before the top
    // controller is looked at.
    qvtest::runMainQueueUntilEmpty();
    EXPECT_TRUE(lines.empty());
    EXPECT_TRUE(
        std::dynamic_pointer_cast<QVManageInterestsViewController>(root->topViewController()))
        << "the feed's More does not open the interests";
    // Popped so that the next way out starts from the tab bar again and its check cannot be met by
    // this screen.
    root->popViewControllerAnimated(false);
    platform::Console::observers().removeObserver(token);

    router->showPreferences();
    qvtest::runMainQueueUntilEmpty();
    EXPECT_TRUE(std::dynamic_pointer_cast<QVPreferencesViewController>(root->topViewController()))
        << "the feed's More does not open the preferences";
    root->popViewControllerAnimated(false);
    // The chat action opens "Share with" over the tab bar.
    router->showChatsWithFeedObject(news);
    qvtest::runMainQueueUntilEmpty();
    // The test does not fix which controller presents the share screen: it asks the feed, then the
    // tab bar, then the root navigation, and takes the first that has one.
    std::shared_ptr<platform::ViewController> shared = feed->presentedViewController();
    if (!shared) shared = tabBar->presentedViewController();
    if (!shared) shared = root->presentedViewController();
    auto sharing = std::dynamic_pointer_cast<platform::NavigationController>(shared);
    ASSERT_TRUE(sharing) << "no share screen was presented";
    EXPECT_TRUE(
        std::dynamic_pointer_cast<QVChatsContactsViewController>(sharing->topViewController()));
    // Dismissed before going on, because the questionnaire check below waits for the feed to
    // present something and could otherwise pick up the share screen.
    sharing->dismissViewControllerAnimated(false);
    qvtest::runMainQueueUntilEmpty();

    router->showReportModuleForObjectModuleOutput(news, nullptr);
    qvtest::runMainQueueUntilEmpty();
    EXPECT_TRUE(std::dynamic_pointer_cast<QVReportViewController>(root->topViewController()))
        << "the report screen is not on top";
    // The report screen is not popped first, so search opens above it; the check needs only the
    // top of the stack.
    router->showSearch();
    qvtest::runMainQueueUntilEmpty();
    EXPECT_TRUE(std::dynamic_pointer_cast<QVSearchMainViewController>(root->topViewController()))
        << "the magnifier does not open search";

    router->showSyndicateQuestionnaireWithOutput(nullptr);
    std::shared_ptr<platform::ViewController> presented;
    // The loop is run until the feed presents something, as a presentation may need more than one
    // emptying of the queue. The lambda stores what it finds in `presented`, which the cast below
    // then uses.
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] {
        presented = feed->presentedViewController();
        return presented != nullptr;
    }));
    auto questionnaire = std::dynamic_pointer_cast<platform::NavigationController>(presented);
    ASSERT_TRUE(questionnaire);
    EXPECT_TRUE(std::dynamic_pointer_cast<QVSyndicateQuestionnaireViewController>(
        questionnaire->viewControllers().front()));
    // The variable belongs to the process, so it is cleared here; a later test would otherwise be
    // pointed at a server that has stopped with this one.
    unsetenv(QVAPIConfig::kBaseURLEnvironmentVariable);
}

// Back, from the console or the page's Back button, at the root of a tab leaves the member on
// the tab: the screen offers no way back there.
TEST_F(ApplicationRoutes, BackAtTheRootOfATabStaysOnTheTabBar) {
    qvtest::LoopbackServer server;
    setenv(QVAPIConfig::kBaseURLEnvironmentVariable, (server.baseURL() + "api/v1/").c_str(), 1);
    auto root = std::dynamic_pointer_cast<platform::NavigationController>(
        delegate->window->rootViewController());
    ASSERT_TRUE(root);
    auto tabBar = pushTabBar(*root);
    ASSERT_TRUE(tabBar);
    std::ostringstream output;
    // The console writes its answers into `output`, where the test can read them back.
    ConsoleFrontEnd console(output);
    for (size_t tab :
         {QVTabBarViewController::kFeedTabIndex, QVTabBarViewController::kContactsTabIndex}) {
        SCOPED_TRACE(tab);
        // Each tab is selected and left to settle before the command is given, so "back" is tried
        // at the root of that tab.
        tabBar->setSelectedIndex(tab);
        qvtest::runMainQueueUntilEmpty();
        // Emptied on each pass, so the text found below is the answer for this tab and not the one
        // left from the tab before.
        output.str("");
        // The command counts as carried out even when there is nowhere to go back to; the refusal
        // shows in the printed text and in the unchanged top controller.
        ASSERT_TRUE(console.execute("back"));
        qvtest::runMainQueueUntilEmpty();
        EXPECT_EQ(root->topViewController(), tabBar) << "back left the signed-in tab bar";
        EXPECT_NE(output.str().find("no way back"), std::string::npos) << output.str();
    }
    unsetenv(QVAPIConfig::kBaseURLEnvironmentVariable);
}

// A search link opens search over the tab bar, and its close returns to the feed.
TEST_F(ApplicationRoutes, TheSearchLinkOpensSearchOverTheTabBar) {
    qvtest::LoopbackServer server;
    setenv(QVAPIConfig::kBaseURLEnvironmentVariable, (server.baseURL() + "api/v1/").c_str(), 1);
    auto root = std::dynamic_pointer_cast<platform::NavigationController>(
        delegate->window->rootViewController());
    ASSERT_TRUE(root);
    auto tabBar = pushTabBar(*root);
    ASSERT_TRUE(tabBar);
    auto presenter = std::dynamic_pointer_cast<QVTabBarPresenter>(tabBar->output);
    ASSERT_TRUE(presenter);
    // The request enters at the tab bar's presenter, so its own path to the search screen is
    // tested and not just the scene.
    presenter->didRequestSearch();
    std::shared_ptr<platform::NavigationController> search;
    // The wait ends only when the root navigation presents a navigation controller: the cast
    // leaves `search` null for a controller of another kind, and the wait then fails with the
    // message below.
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] {
        search = std::dynamic_pointer_cast<platform::NavigationController>(
            root->presentedViewController());
        return search != nullptr;
    })) << "the link opened nothing";
    auto screen =
        std::dynamic_pointer_cast<QVSearchMainViewController>(search->topViewController());
    ASSERT_TRUE(screen);
    auto router = std::dynamic_pointer_cast<QVSearchMainRouter>(
        std::dynamic_pointer_cast<QVSearchMainPresenter>(screen->output)->router);
    ASSERT_TRUE(router);
    router->close();
    // Closing may take several turns of the loop, so the test waits until the root presents
    // nothing instead of looking once.
    EXPECT_TRUE(qvtest::runMainLoopUntil([&] { return !root->presentedViewController(); }))
        << "search's close does not leave it";
    unsetenv(QVAPIConfig::kBaseURLEnvironmentVariable);
}

} // namespace

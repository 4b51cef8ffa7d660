#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedNewsSimple.h"
#include "Classes/Core/Requests/QVAPIConfig.h"
#include "Classes/Core/Requests/Reachability/QVReachability.h"
#include "Classes/Presentation/Modules/Account/Router/QVAccountRouter.h"
#include "Classes/Presentation/Modules/AccountEdit/Router/QVAccountEditRouter.h"
#include "Classes/Presentation/Modules/AttachPhoneNumber/Router/QVAttachPhoneNumberRouter.h"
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
#include "Classes/Presentation/Modules/SearchMain/Router/QVSearchMainRouter.h"
#include "Classes/Presentation/Modules/SearchMain/View/QVSearchMainViewController.h"
#include "Classes/Presentation/Modules/SignUpBase/QVSignUpBaseRouter.h"
#include "Classes/Presentation/Modules/SyndicateQuestionnaire/View/QVSyndicateQuestionnaireViewController.h"
#include "Classes/Presentation/Modules/TabBar/Router/QVTabBarRouter.h"
#include "Classes/Presentation/Modules/TabBar/View/QVTabBarViewController.h"
#include "Classes/Presentation/Modules/WebViewContent/Router/QVWebViewContentRouter.h"
#include "Classes/Presentation/Routes/QVRouteDestination.h"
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
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// The ways out of the base router whose screens are not built yet, and the screens that take them.
const std::vector<std::string> kBaseWaysNotBuilt = {
    "show_chat", "show_chats", "show_manage_interests_module", "show_preferences"};
// The interests screen opens from the feed, the bookmarks, the account and the firm page.
const std::string kInterestsWay = "show_manage_interests_module";
// The preferences open from the feed, the account and the firm page.
const std::string kPreferencesWay = "show_preferences";
const std::vector<std::string> kListScenes = {"Main/BookmarksMain", "Main/Notifications",
                                              "Main/SearchMain", "Main/SearchDetails"};
// Search and the pager that the conversation opens in "Chats", which has no report screen.
const std::vector<std::string> kChatsSearchScenes = {"Chats/SearchMain", "Chats/SearchDetails"};
const std::vector<std::string> kPageScenes = {
    "Main/QVContentPagesViewController",
    "Main/QVFeedNewsContentViewController",
    "Main/QVContentPagesPagingPlaceholderViewController",
    "Main/QVProfileContentViewController",
    "ContentPages/QVContentPagesViewController",
    "ContentPages/QVFeedNewsContentViewController",
    "ContentPages/QVContentPagesPagingPlaceholderViewController",
    "Main/QVEventViewController",
    "ContentPages/QVEventViewController",
    "Main/QVJobContentViewController",
    "ContentPages/QVJobContentViewController",
    "ContentPages/QVProfileContentViewController",
    "Main/QVRankingViewController",
    "ContentPages/QVRankingViewController",
    "Chats/QVContentPagesViewController",
    "Chats/QVFeedNewsContentViewController",
    "Chats/QVContentPagesPagingPlaceholderViewController",
    "Chats/QVProfileContentViewController",
    "Chats/QVEventViewController",
    "Chats/QVJobContentViewController",
    "Chats/QVRankingViewController"};
// The firm page takes its own router's ways; only "Main" holds the report screen.
const std::vector<std::string> kFirmScenes = {"Main/QVFirmContentViewController",
                                              "ContentPages/QVFirmContentViewController",
                                              "Chats/QVFirmContentViewController"};
// The syndicate page takes its own router's ways too.
const std::vector<std::string> kSyndicateScenes = {"Main/QVSyndicateContentViewController",
                                                   "ContentPages/QVSyndicateContentViewController",
                                                   "Chats/QVSyndicateContentViewController"};

// Routes whose destination screen is not built yet, as "<storyboard>/<scene> -> <way out>". Each
// does nothing and logs a line until its screen lands; then it must leave this list.
std::set<std::string> notYetBuilt() {
    std::set<std::string> all = {
        "Main/FeedMain -> show_chat",
        "Main/FeedMain -> close_feed",
        "Main/QVTabBarViewController -> show_content",
        "Main/QVTabBarViewController -> show_chat",
        "Main/QVTabBarViewController -> show_report",
        "Main/QVTabBarViewController -> show_manage_interests_module",
        "Main/QVTabBarViewController -> show_preferences",
        "Main/QVTabBarViewController -> show_debug_options",
        "Main/QVTabBarViewController -> Search:",
        "Main/Account -> show_report",
        "Main/ChatsContacts -> show_report",
    };
    // The conversation and group settings scenes stand in both storyboards.
    for (const char* storyboard : {"Chats/", "Main/"}) {
        for (const char* way :
             {"show_chats", "show_report", "show_manage_interests_module", "show_preferences"})
            all.insert(std::string(storyboard) + "Chat -> " + way);
        for (const char* way : {"show_content", "show_chats", "show_chat", "show_report",
                                "show_manage_interests_module", "show_preferences"})
            all.insert(std::string(storyboard) + "ChatSettings -> " + way);
    }
    for (const auto& way : kBaseWaysNotBuilt)
        if (way != "show_chat") all.insert(std::string("Main/ChatsContacts -> ") + way);
    for (const auto& scene : kListScenes)
        for (const auto& way : kBaseWaysNotBuilt)
            if (scene != "Main/BookmarksMain" || way != kInterestsWay)
                all.insert(scene + " -> " + way);
    for (const auto& way : kBaseWaysNotBuilt)
        if (way != "show_preferences" && way != kInterestsWay) all.insert("Main/Account -> " + way);
    for (const auto& scene : kPageScenes) {
        for (const auto& way : kBaseWaysNotBuilt)
            all.insert(scene + " -> " + way);
        all.insert(scene + " -> show_report");
    }
    for (const auto& scene : kFirmScenes)
        for (const auto& way : kBaseWaysNotBuilt)
            if (way != kInterestsWay && way != kPreferencesWay) all.insert(scene + " -> " + way);
    all.insert("ContentPages/QVFirmContentViewController -> show_report");
    all.insert("Chats/QVFirmContentViewController -> show_report");
    for (const auto& scene : kChatsSearchScenes) {
        for (const auto& way : kBaseWaysNotBuilt)
            all.insert(scene + " -> " + way);
        all.insert(scene + " -> show_report");
    }
    for (const auto& scene : kSyndicateScenes) {
        for (const auto& way : kBaseWaysNotBuilt)
            all.insert(scene + " -> " + way);
        all.insert(scene + " -> show_report");
    }
    // The pages of "Main" share their item through the chats list there.
    for (const char* page :
         {"QVFeedNewsContentViewController", "QVEventViewController", "QVJobContentViewController",
          "QVProfileContentViewController", "QVFirmContentViewController",
          "QVRankingViewController", "QVSyndicateContentViewController"})
        all.erase(std::string("Main/") + page + " -> show_chats");
    return all;
}
const std::set<std::string> kNotYetBuilt = notYetBuilt();

// The ways out of every scene of the application's storyboards: its router's, none for the
// containers and the screens that only close. A scene missing here fails the test, so a new screen
// brings its routes along.
std::map<std::string, std::vector<QVRouteDestination>> routesByScene() {
    std::map<std::string, std::vector<QVRouteDestination>> all = {
        {"Main/QVMainNavigationViewController", {}},
        {"Main/QVLandingViewController", QVLandingRouter::destinations()},
        {"Main/QVLoginNavigationController", {}},
        {"Main/GoogleSignUpWizard", {}},
        {"Main/QVTabBarViewController", QVTabBarRouter::destinations()},
        {"Main/FeedMain", QVFeedMainRouter::destinations()},
        {"Main/Report", {}},
        {"SyndicateQuestionnaire/SyndicateQuestionnaire", {}},
        {"Main/QVWebViewContentViewController", QVWebViewContentRouter::destinations()},
        {"ContentPages/QVWebViewContentViewController", QVWebViewContentRouter::destinations()},
        {"Main/ChatsContacts", QVChatsContactsRouter::destinations()},
        {"Main/ChatsContactsModal", {}},
        {"Main/AttachPhoneNumber", QVAttachPhoneNumberRouter::destinations()},
        {"Main/AttachPhoneNumberNavigation", {}},
        {"Main/ConfirmPhoneNumber", QVConfirmPhoneNumberRouter::destinations()},
        {"Main/Account", QVAccountRouter::destinations()},
        {"Main/AccountEdit", QVAccountEditRouter::destinations()},
        {"Main/AccountEditInvestorLevel", {}},
        {"Main/AccountEditInvestorType", {}},
        {"Main/ChangePassword", {}},
        {"Main/ChangePasswordNavigation", {}},
        {"Main/Preferences", {}},
        {"Login/QVLoginNavigationController", {}},
        {"Login/QVLoginEmailViewController", QVLoginEmailRouter::destinations()},
        {"Login/QVLoginPasswordViewController", QVLoginPasswordRouter::destinations()},
        {"Login/QVSUW_STEP0200_NAME", QVSignUpBaseRouter::destinations()},
        {"Login/QVSUW_STEP_0300_SENIORITY", QVSignUpBaseRouter::destinations()},
        {"Chats/Chat", QVChatRouter::destinations()},
        {"Chats/ChatSettings", QVChatSettingsRouter::destinations()},
        {"Chats/ChatsUsers", {}},
        {"Main/Chat", QVChatRouter::destinations()},
        {"Main/ChatSettings", QVChatSettingsRouter::destinations()},
        {"Main/ChatsUsers", {}},
        {"Login/QVSUW_STEP_0400_TITLE", QVSignUpBaseRouter::destinations()},
        {"Login/QVSUW_STEP_0500_INVESTORTYPE", QVSignUpBaseRouter::destinations()},
        {"Main/QVImagePickerViewController", {}},
        {"Login/QVSUW_STEP_0700_PICTURE", QVSignUpBaseRouter::destinations()},
        {"Login/QVSUW_STEP_0400_EDUCATION", QVSignUpBaseRouter::destinations()},
        {"Login/QVSUW_STEP_0600_TAGS", QVSignUpBaseRouter::destinations()},
        {"Main/ManageInterests", {}},
        {"ContentPages/ManageInterests", {}},
        {"ContentPages/Preferences", {}},
        {"Chats/ManageInterests", {}},
        {"Chats/Preferences", {}},
    };
    // The list screens and the content pages take the base router's ways.
    for (const auto& scene : kListScenes)
        all[scene] = QVBaseRouter::destinations();
    for (const auto& scene : kPageScenes)
        all[scene] = QVBaseRouter::destinations();
    for (const auto& scene : kChatsSearchScenes)
        all[scene] = QVBaseRouter::destinations();
    all["Main/SearchMain"] = QVSearchMainRouter::destinations();
    all["Chats/SearchMain"] = QVSearchMainRouter::destinations();
    all["Chats/QVWebViewContentViewController"] = QVWebViewContentRouter::destinations();
    for (const char* scene :
         {"Main/QVJobContentViewController", "ContentPages/QVJobContentViewController",
          "Chats/QVJobContentViewController"})
        all[scene] = QVJobContentRouter::destinations();
    for (const auto& scene : kFirmScenes)
        all[scene] = QVFirmContentRouter::destinations();
    for (const auto& scene : kSyndicateScenes)
        all[scene] = QVSyndicateContentRouter::destinations();
    return all;
}

std::string routeName(const QVRouteDestination& route) {
    return route.isSegue() ? route.segue : route.storyboard + ":" + route.scene.value_or("");
}

// The process as `quovana` starts it on a device where nobody is signed in (a sign-in test
// before this one keeps its session in the shared keychain): the storyboards registered, then
// the delegate set.
class ApplicationRoutes : public testing::Test {
protected:
    ApplicationRoutes() {
        EXPECT_FALSE(platform::Keychain::defaultKeychain()->removeAll());
        platform::Application::shared()->reset();
        QVApplicationStoryboards::registerStoryboards();
        QVApplicationContainer::install(QVApplicationStoryboards::screenAssemblies());
        platform::Application::shared()->setDelegate(delegate);
    }
    ~ApplicationRoutes() override {
        // The feed's failed load leaves a snack bar over later tests' screens.
        presentationtest::closeSnackBars();
        if (delegate->window) delegate->window->setHidden(true);
        qvtest::runMainQueueUntilEmpty();
        platform::Application::shared()->reset();
        QVApplicationContainer::reset();
        platform::StoryboardRegistry::shared().removeAll();
        platform::CrashReporter::shared()->reset();
        platform::ManagedObjectStore::cleanUp();
        QVReachability::stopMonitoring();
    }

    std::shared_ptr<QVAppDelegate> delegate = std::make_shared<QVAppDelegate>();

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
        auto controller = platform::Storyboard::storyboardWithName(storyboard)
                              ->instantiateViewControllerWithIdentifier(scene);
        if (!platform::ViewControllerTransitionHandler::moduleInputOf(controller))
            return "scene " + scene + " comes out without its module";
        return {};
    }

    static std::string problemOf(const std::string& storyboard, const std::string& source,
                                 const QVRouteDestination& route) {
        auto& registry = platform::StoryboardRegistry::shared();
        if (route.isSegue()) {
            const auto* segue = registry.definitionNamed(storyboard)->segue(source, route.segue);
            if (!segue) return "no segue";
            if (segue->kind == platform::StoryboardSegueKind::Unwind) {
                return sceneExistsAnywhere(segue->destination)
                           ? std::string()
                           : "no scene " + segue->destination + " to unwind to";
            }
            return problemOfScene(storyboard, segue->destination);
        }
        auto definition = registry.definitionNamed(route.storyboard);
        if (!definition) return "no storyboard " + route.storyboard;
        const auto scene = route.scene ? route.scene : definition->initialScene();
        if (!scene || !definition->scene(*scene)) return "no scene";
        return problemOfScene(route.storyboard, *scene);
    }
};

TEST_F(ApplicationRoutes, EveryRouteOfEveryScreenReachesARegisteredInjectedScene) {
    const auto routes = routesByScene();
    auto& registry = platform::StoryboardRegistry::shared();
    std::set<std::string> failing;
    for (const auto& name : registry.names()) {
        for (const auto& scene : registry.definitionNamed(name)->sceneIdentifiers()) {
            const std::string key = name + "/" + scene;
            auto found = routes.find(key);
            if (found == routes.end()) {
                ADD_FAILURE() << key << " has no row in routesByScene()";
                continue;
            }
            for (const auto& route : found->second) {
                const std::string entry = key + " -> " + routeName(route);
                const std::string problem = problemOf(name, scene, route);
                if (problem.empty()) {
                    EXPECT_FALSE(kNotYetBuilt.contains(entry))
                        << entry << " works now: take it off the not-yet-built list";
                } else {
                    failing.insert(entry);
                    EXPECT_TRUE(kNotYetBuilt.contains(entry)) << entry << ": " << problem;
                }
            }
        }
    }
    for (const auto& entry : kNotYetBuilt) {
        EXPECT_TRUE(failing.contains(entry))
            << entry << " is listed as not yet built, but no scene has that route any more";
    }
}

// The feed's ways out on the application's own storyboards and assemblies, against a loopback
// server: the interests, preferences, report and search screens open over the tab bar, and no way
// logs a missing screen.
TEST_F(ApplicationRoutes, EveryWayOutOfTheFeedOpensItsScreenOrNothing) {
    qvtest::LoopbackServer server;
    setenv(QVAPIConfig::kBaseURLEnvironmentVariable, (server.baseURL() + "api/v1/").c_str(), 1);
    auto root = std::dynamic_pointer_cast<platform::NavigationController>(
        delegate->window->rootViewController());
    ASSERT_TRUE(root);
    auto tabBar = std::dynamic_pointer_cast<QVTabBarViewController>(
        platform::Storyboard::storyboardWithName(QVOnboardingStoryboards::kMainStoryboardName)
            ->instantiateViewControllerWithIdentifier(QVOnboardingStoryboards::kTabBarScene));
    ASSERT_TRUE(tabBar);
    root->pushViewController(tabBar, false);
    qvtest::runMainQueueUntilEmpty();
    auto feed =
        std::dynamic_pointer_cast<QVFeedMainViewController>(tabBar->viewControllers().front());
    ASSERT_TRUE(feed);
    auto presenter = std::dynamic_pointer_cast<QVFeedMainPresenter>(feed->output);
    ASSERT_TRUE(presenter);
    auto router = std::dynamic_pointer_cast<QVFeedMainRouter>(presenter->router);
    ASSERT_TRUE(router);
    std::vector<std::string> lines;
    auto token = platform::Console::observers().addObserver([&](const std::string& line) {
        if (line.starts_with("No screen yet")) lines.push_back(line);
    });

    auto news = std::make_shared<QVFeedNewsSimple>();
    news->uniqueID = "n1";
    router->showManageInterestsForUser(nullptr);
    qvtest::runMainQueueUntilEmpty();
    EXPECT_TRUE(lines.empty());
    EXPECT_TRUE(
        std::dynamic_pointer_cast<QVManageInterestsViewController>(root->topViewController()))
        << "the feed's More does not open the interests";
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
    std::shared_ptr<platform::ViewController> shared = feed->presentedViewController();
    if (!shared) shared = tabBar->presentedViewController();
    if (!shared) shared = root->presentedViewController();
    auto sharing = std::dynamic_pointer_cast<platform::NavigationController>(shared);
    ASSERT_TRUE(sharing) << "no share screen was presented";
    EXPECT_TRUE(
        std::dynamic_pointer_cast<QVChatsContactsViewController>(sharing->topViewController()));
    sharing->dismissViewControllerAnimated(false);
    qvtest::runMainQueueUntilEmpty();

    router->showReportModuleForObjectModuleOutput(news, nullptr);
    qvtest::runMainQueueUntilEmpty();
    EXPECT_TRUE(std::dynamic_pointer_cast<QVReportViewController>(root->topViewController()))
        << "the report screen is not on top";
    router->showSearch();
    qvtest::runMainQueueUntilEmpty();
    EXPECT_TRUE(std::dynamic_pointer_cast<QVSearchMainViewController>(root->topViewController()))
        << "the magnifier does not open search";

    router->showSyndicateQuestionnaireWithOutput(nullptr);
    std::shared_ptr<platform::ViewController> presented;
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] {
        presented = feed->presentedViewController();
        return presented != nullptr;
    }));
    auto questionnaire = std::dynamic_pointer_cast<platform::NavigationController>(presented);
    ASSERT_TRUE(questionnaire);
    EXPECT_TRUE(std::dynamic_pointer_cast<QVSyndicateQuestionnaireViewController>(
        questionnaire->viewControllers().front()));
    unsetenv(QVAPIConfig::kBaseURLEnvironmentVariable);
}

} // namespace

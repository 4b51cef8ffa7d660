/*
 * Starts the application in process, as at launch, and checks that screens come out of their
 * storyboards with their modules attached. The fixture registers the storyboards, fills the
 * container and sets the delegate; the tests then go from the delegate's window, or from a
 * storyboard looked up by name, to concrete view controllers. A non-null output on a controller is
 * taken as proof that its module was injected. The fixture works on process-wide singletons, so
 * its destructor clears them to keep one test's state out of the next.
 */
#include "Classes/Core/Requests/Reachability/QVReachability.h"
#include "Classes/Presentation/CommonViews/LoginNavigationController/QVLoginNavigationController.h"
#include "Classes/Presentation/Modules/AttachPhoneNumber/View/QVAttachPhoneNumberViewController.h"
#include "Classes/Presentation/Modules/ConfirmPhoneNumber/View/QVConfirmPhoneNumberViewController.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/View/QVFeedMainViewController.h"
#include "Classes/Presentation/Modules/InvestorLevel/View/QVInvestorLevelViewController.h"
#include "Classes/Presentation/Modules/Landing/Router/QVLandingRouter.h"
#include "Classes/Presentation/Modules/Landing/View/QVLandingViewController.h"
#include "Classes/Presentation/Modules/LoginEmail/View/QVLoginEmailViewController.h"
#include "Classes/Presentation/Modules/LoginPassword/View/QVLoginPasswordViewController.h"
#include "Classes/Presentation/Modules/MainNavigation/View/QVMainNavigationViewController.h"
#include "Classes/Presentation/Modules/SignUp/View/QVSignUpViewController.h"
#include "Classes/Presentation/Modules/TabBar/View/QVTabBarViewController.h"
#include "Classes/Presentation/Storyboards/QVApplicationStoryboards.h"
#include "Classes/Presentation/Storyboards/QVOnboardingStoryboards.h"
#include "Classes/QVAppDelegate.h"
#include "Classes/QVApplicationContainer.h"
#include "Platform/Device/Application.h"
#include "Platform/Navigation/Storyboard.h"
#include "Platform/Navigation/StoryboardRegistry.h"
#include "Platform/Navigation/StoryboardSegue.h"
#include "Platform/SDK/CrashReporter.h"
#include "Platform/Storage/ManagedObjectStore.h"
#include "Platform/UI/Window.h"
#include "tests/support/MainLoop.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// The process as `quovana` starts it: the storyboards registered, then the delegate set.
class ApplicationRoot : public testing::Test {
protected:
    // The delegate member already exists when this body runs. The storyboards and the container
    // must be ready before the delegate is set, because the tests expect a window with injected
    // screens as soon as this constructor ends.
    ApplicationRoot() {
        platform::Application::shared()->reset();
        QVApplicationStoryboards::registerStoryboards();
        QVApplicationContainer::install(QVApplicationStoryboards::screenAssemblies());
        platform::Application::shared()->setDelegate(delegate);
    }
    // Runs even when an ASSERT has ended the test early, so nothing here may rely on the test
    // having finished.
    ~ApplicationRoot() override {
        // The window is null when startup made none, the very case the first test asserts against.
        if (delegate->window) delegate->window->setHidden(true);
        // Work still waiting on the main queue runs here; left until after the resets below, it
        // would meet an emptied container and registry.
        qvtest::runMainQueueUntilEmpty();
        platform::Application::shared()->reset();
        QVApplicationContainer::reset();
        platform::StoryboardRegistry::shared().removeAll();
        platform::CrashReporter::shared()->reset();
        platform::ManagedObjectStore::cleanUp();
        QVReachability::stopMonitoring();
    }

    std::shared_ptr<QVAppDelegate> delegate = std::make_shared<QVAppDelegate>();
};

TEST_F(ApplicationRoot, TheWindowShowsTheRootNavigationWithLandingAtItsRoot) {
    ASSERT_TRUE(delegate->window);
    // The cast gives null both for a missing root controller and for one of another class, so the
    // ASSERT below covers both.
    auto root = std::dynamic_pointer_cast<QVMainNavigationViewController>(
        delegate->window->rootViewController());
    ASSERT_TRUE(root) << "the window's first controller is not the root navigation";
    EXPECT_TRUE(root->output) << "the root navigation was not injected";
    // One controller means nothing has been pushed over landing, and it makes front() below valid.
    ASSERT_EQ(root->viewControllers().size(), 1u);
    auto landing =
        std::dynamic_pointer_cast<QVLandingViewController>(root->viewControllers().front());
    ASSERT_TRUE(landing);
    EXPECT_TRUE(landing->output) << "landing was not injected";
}

TEST_F(ApplicationRoot, LandingsRoadsLeadToTheLoginAndTheTabBarWithTheFeedInjected) {
    auto storyboard =
        platform::Storyboard::storyboardWithName(QVOnboardingStoryboards::kMainStoryboardName);
    // EXPECT lets the loop go on after a missing segue, and the streamed name tells which one it
    // was.
    for (const char* segue : {QVLandingRouter::QVLandingRouterShowFeedMainSegueIdentifier,
                              QVLandingRouter::QVLandingRouterShowFeedMainAnimatedSegueIdentifier,
                              QVLandingRouter::QVLandingRouterShowEmailLoginSegueIdentifier}) {
        EXPECT_TRUE(storyboard->hasSegue(QVOnboardingStoryboards::kLandingScene, segue)) << segue;
    }
    // The scene is asked of the main storyboard but must yield the login's own navigation
    // controller, with the e-mail page as its single root.
    auto login = std::dynamic_pointer_cast<QVLoginNavigationController>(
        storyboard->instantiateViewControllerWithIdentifier(QVOnboardingStoryboards::kLoginScene));
    ASSERT_TRUE(login) << "the e-mail login does not open the login storyboard";
    ASSERT_EQ(login->viewControllers().size(), 1u);
    auto email =
        std::dynamic_pointer_cast<QVLoginEmailViewController>(login->viewControllers().front());
    ASSERT_TRUE(email);
    EXPECT_TRUE(email->output) << "the e-mail page was not injected";

    auto tabBar = std::dynamic_pointer_cast<QVTabBarViewController>(
        storyboard->instantiateViewControllerWithIdentifier(QVOnboardingStoryboards::kTabBarScene));
    ASSERT_TRUE(tabBar);
    EXPECT_TRUE(tabBar->output) << "the tab bar was not injected";
    ASSERT_FALSE(tabBar->viewControllers().empty());
    auto feed =
        std::dynamic_pointer_cast<QVFeedMainViewController>(tabBar->viewControllers().front());
    ASSERT_TRUE(feed) << "the feed is not the first tab";
    EXPECT_TRUE(feed->output) << "the feed was not injected";
}

// Every scene a road of the onboarding reaches must come out of its storyboard with its module.
TEST_F(ApplicationRoot, TheOnboardingAndPhoneScenesComeOutInjected) {
    using Controller = std::shared_ptr<platform::ViewController>;
    // Generic over the controller class: callers pass the result of a cast, and a null one gives
    // false before output is read.
    auto injected = [](auto typed) { return typed && typed->output; };
    struct Case {
        const char* storyboard;
        const char* scene;
        std::function<bool(const Controller&)> hasModule;
    };
    // To cover another scene, add a row with its storyboard, its identifier and a check that casts
    // to the expected class.
    const Case cases[] = {
        {QVOnboardingStoryboards::kLoginStoryboardName,
         QVOnboardingStoryboards::kLoginPasswordScene,
         [&](const Controller& c) {
             return injected(std::dynamic_pointer_cast<QVLoginPasswordViewController>(c));
         }},
        {QVOnboardingStoryboards::kLoginStoryboardName, QVOnboardingStoryboards::kSignUpNameScene,
         [&](const Controller& c) {
             return injected(std::dynamic_pointer_cast<QVSignUpViewController>(c));
         }},
        {QVOnboardingStoryboards::kLoginStoryboardName,
         QVOnboardingStoryboards::kSignUpSeniorityScene,
         [&](const Controller& c) {
             // This scene needs its display manager and module input besides the output. A failed
             // cast stops at injected(level), so a null level is not dereferenced.
             auto level = std::dynamic_pointer_cast<QVInvestorLevelViewController>(c);
             return injected(level) && level->dataDisplayManager && level->moduleInput;
         }},
        {QVOnboardingStoryboards::kMainStoryboardName,
         QVOnboardingStoryboards::kAttachPhoneNumberScene,
         [&](const Controller& c) {
             auto attach = std::dynamic_pointer_cast<QVAttachPhoneNumberViewController>(c);
             return injected(attach) && attach->dataDisplayManager && attach->moduleInput;
         }},
        {QVOnboardingStoryboards::kMainStoryboardName,
         QVOnboardingStoryboards::kConfirmPhoneNumberScene,
         [&](const Controller& c) {
             auto confirm = std::dynamic_pointer_cast<QVConfirmPhoneNumberViewController>(c);
             return injected(confirm) && confirm->moduleInput;
         }},
    };
    for (const auto& c : cases) {
        // Names the scene in a failure message, as the EXPECT below is the same line for every
        // row.
        SCOPED_TRACE(c.scene);
        auto storyboard = platform::Storyboard::storyboardWithName(c.storyboard);
        // A null controller fails here too: its cast stays null and hasModule returns false.
        EXPECT_TRUE(c.hasModule(storyboard->instantiateViewControllerWithIdentifier(c.scene)));
    }
    auto main =
        platform::Storyboard::storyboardWithName(QVOnboardingStoryboards::kMainStoryboardName);
    EXPECT_TRUE(main->hasSegue(QVOnboardingStoryboards::kAttachPhoneNumberScene,
                               "show_confirm_phone_number_module"));
    EXPECT_TRUE(main->hasSegue(QVOnboardingStoryboards::kConfirmPhoneNumberScene,
                               "unwind_to_account_module"));
}

} // namespace

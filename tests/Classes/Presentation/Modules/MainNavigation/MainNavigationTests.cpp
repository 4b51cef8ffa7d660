/*
 * Runs the main navigation screen against a loopback server and checks how it answers a refused
 * session, an offered update and a required update. The fixture registers a storyboard whose root
 * already holds the landing screen, points the request creator at the server and shows the root in
 * a window. Tests push screens, raise an event through a real request or directly on the error
 * handler's output, drain the main queue, then look at the stack, alerts, landing resets and
 * opened addresses. Storyboards, alerts and opened addresses are reached through shared state, so
 * teardown clears the first two and tests compare the third with a count taken beforehand.
 */
#include "Classes/BusinessLogic/Models/Paging/QVFeedPaging.h"
#include "Classes/BusinessLogic/Requests/QVRequestCreatorImplementation.h"
#include "Classes/BusinessLogic/Services/Assembly/QVServicesAssembly.h"
#include "Classes/BusinessLogic/Services/DeAuthorization/QVDeAuthorizationService.h"
#include "Classes/BusinessLogic/Services/Feed/QVFeedService.h"
#include "Classes/BusinessLogic/Services/Keychain/QVKeychainServiceImplementation.h"
#include "Classes/BusinessLogic/Services/RequestErrors/QVRequestErrorsHandlerImplementation.h"
#include "Classes/BusinessLogic/Services/RequestErrors/QVRequestErrorsHandlerOutput.h"
#include "Classes/BusinessLogic/Services/SessionStorage/QVSessionStorageImplementation.h"
#include "Classes/Core/Categories/NSError+ApplicationErrors.h"
#include "Classes/Presentation/Modules/Landing/Presenter/QVLandingModuleInput.h"
#include "Classes/Presentation/Modules/MainNavigation/Assembly/QVMainNavigationAssembly.h"
#include "Classes/Presentation/Modules/MainNavigation/View/QVMainNavigationViewController.h"
#include "Platform/Container/Container.h"
#include "Platform/Device/Application.h"
#include "Platform/Foundation/JSON.h"
#include "Platform/Navigation/Storyboard.h"
#include "Platform/Navigation/StoryboardDefinition.h"
#include "Platform/Navigation/StoryboardRegistry.h"
#include "Platform/UI/AlertAction.h"
#include "Platform/UI/AlertController.h"
#include "Platform/UI/Window.h"
#include "tests/Classes/Presentation/Modules/RoutesFixtures.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/MainLoop.h"
#include "tests/support/ManualClockScope.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Stands in for the landing module. Only a reset leaves a trace, so a test can tell how many times
// the navigation sent landing back to its start.
class LandingInput final : public QVLandingModuleInput {
public:
    int resets = 0;
    void configureModule() override {}
    void resetToInitialState() override { ++resets; }
    void authorizationCompletedSuccessfully() override {}
};

// Makes a new screen on each call, so the pushed screen and the one presented over it are
// different objects.
std::shared_ptr<platform::ViewController> plainMainNavigationScreen() {
    return std::make_shared<routestest::RouteScreen>();
}

class MainNavigationTest : public testing::Test {
protected:
    MainNavigationTest() {
        auto& registry = platform::StoryboardRegistry::shared();
        // Emptied first, so that no scene registered by an earlier test can be found in place of
        // these.
        registry.removeAll();
        registry.setContainer(container);
        platform::StoryboardDefinition main("Main");
        main.addScene("Root",
                      [](platform::Storyboard& storyboard) {
                          auto navigation = std::make_shared<QVMainNavigationViewController>();
                          // Landing is built through the same storyboard while Root is being made,
                          // so the root starts with one controller. That is the count the tests
                          // expect again after a return to landing.
                          navigation->setViewControllers(
                              {storyboard.instantiateViewControllerWithIdentifier("Landing")});
                          return std::static_pointer_cast<platform::ViewController>(navigation);
                      })
            .addScene("Landing",
                      [this](platform::Storyboard&) {
                          auto screen = std::make_shared<routestest::RouteScreen>();
                          // Ties the scene to the fixture's own input, so a reset sent to the
                          // landing module shows up in landing->resets.
                          screen->moduleInput = landing;
                          return std::static_pointer_cast<platform::ViewController>(screen);
                      })
            .setInitialScene("Root");
        registry.registerStoryboard(std::move(main));

        services()->requestCreator();
        std::dynamic_pointer_cast<QVRequestCreatorImplementation>(services()->requestCreator())
            ->baseURLString = server.baseURL() + "api/v1/";
        // Registered for every test, because a refused session makes the app send a logout of its
        // own.
        server.route("POST", "/api/v1/logout/", 200, R"({"status":{"isSuccess":true}})");

        // The cast holds because the initial scene is Root, whose factory above makes exactly this
        // type.
        root = std::static_pointer_cast<QVMainNavigationViewController>(
            platform::Storyboard::storyboardWithName("Main")->instantiateInitialViewController());
        window->setRootViewController(root);
        window->makeKeyAndVisible();
        // Lets the work queued by showing the window finish, so each test starts from a settled
        // screen.
        qvtest::runMainQueueUntilEmpty();
    }
    // Undoes what a test may have left behind. The session goes first, so a token stored by
    // signIn() does not stay for the next test, and the result is dropped because there may have
    // been no session.
    ~MainNavigationTest() override {
        (void)sessionStorage()->resetCurrentSession();
        // The list of alerts is static, so one left on screen would be counted by the
        // alertTitles() of a later test.
        for (const auto& alert : platform::AlertController::presentedAlerts())
            alert->dismissViewControllerAnimated(false);
        window->setHidden(true);
        qvtest::runMainQueueUntilEmpty();
        // The Landing factory holds this fixture's pointer, so it must be gone from the shared
        // registry before the fixture is.
        platform::StoryboardRegistry::shared().removeAll();
    }

    std::shared_ptr<QVServicesAssembly> services() {
        return container->assembly<QVServicesAssembly>();
    }
    std::shared_ptr<QVSessionStorageImplementation> sessionStorage() {
        return std::dynamic_pointer_cast<QVSessionStorageImplementation>(
            services()->sessionStorage());
    }
    // Where the request-errors handler sends its events.
    std::shared_ptr<QVRequestErrorsHandlerOutput> requestEvents() {
        return std::dynamic_pointer_cast<QVRequestErrorsHandlerImplementation>(
                   services()->requestErrorsHandler())
            ->output();
    }
    // The call returns an error on failure and nothing on success, hence ASSERT_FALSE. An
    // assertion that fails here leaves only this helper; the test itself goes on.
    void signIn() {
        ASSERT_FALSE(sessionStorage()->createCurrentSessionFromResponse(
            {{"token", "token-1"}, {"profile", {{"unique_id", "prof_me"}}}}));
    }
    // The tab bar's place on the stack, with a page presented over it.
    void goPastLanding(bool presentPage) {
        // Landing plus this screen makes a stack of two, which is how the tests tell "past
        // landing" from "on landing".
        root->pushViewController(plainMainNavigationScreen(), false);
        qvtest::runMainQueueUntilEmpty();
        if (presentPage) {
            // Presented by the pushed screen and not by the root, so a return to landing has to
            // take down a page that belongs to a screen further up.
            root->topViewController()->presentViewController(plainMainNavigationScreen(), false);
            qvtest::runMainQueueUntilEmpty();
        }
    }
    // Any request answered so.
    void answerARequestWith(int status, const nlohmann::json& body) {
        // Sends a real feed request, so the event comes out of the handling of an answer and not
        // from a direct call on requestEvents().
        server.route("GET", "/api/v1/stream/summary/", status, body.dump());
        bool done = false;
        // The completion takes whatever arguments come and only marks the end, because a refused
        // answer finishes the request just as a good one does.
        services()->feedService()->feedWithPagingCompletion(QVFeedPaging{},
                                                            [&](auto&&...) { done = true; });
        ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return done; }));
        qvtest::runMainQueueUntilEmpty();
    }
    // The description is the text the tests then expect in front of the buttons in alertTitles().
    static QVError updateError(int64_t code) {
        return QVError{kQVApplicationErrorDomain, code, {{kQVLocalizedDescriptionKey, "Update"}}};
    }
    // Gives one line for each alert: its title, then its actions in order, each in brackets. A
    // title "Update" with the actions Later and Update reads "Update [Later] [Update]". A missing
    // title counts as empty.
    static std::vector<std::string> alertTitles() {
        std::vector<std::string> titles;
        for (const auto& alert : platform::AlertController::presentedAlerts()) {
            std::string line = alert->title().value_or("");
            for (const auto& action : alert->actions())
                line += " [" + action->title().value_or("") + "]";
            titles.push_back(line);
        }
        return titles;
    }
    static bool tapAlertAction(const std::string& title) {
        for (const auto& alert : platform::AlertController::presentedAlerts()) {
            if (alert->tapActionWithTitle(title)) {
                // The dismissal and the action's work may be queued, so they are run before the
                // caller looks. Returning right after also ends the walk over a list that the tap
                // may have changed.
                qvtest::runMainQueueUntilEmpty();
                return true;
            }
        }
        return false;
    }

    // Members are destroyed in reverse order, so the server, declared first, is still there while
    // the window and the container are let go.
    qvtest::LoopbackServer server;
    std::shared_ptr<LandingInput> landing = std::make_shared<LandingInput>();
    std::shared_ptr<platform::Container> container =
        std::make_shared<platform::Container>(std::vector<platform::AssemblyClass>{
            platform::AssemblyClass::of<QVServicesAssembly>(),
            platform::AssemblyClass::of<QVMainNavigationAssembly>()});
    std::shared_ptr<platform::Window> window =
        std::make_shared<platform::Window>(platform::Rect{0, 0, 375, 667});
    std::shared_ptr<QVMainNavigationViewController> root;
};

TEST_F(MainNavigationTest, ARefusedSessionReturnsToLandingAndSignsOut) {
    signIn();
    goPastLanding(true);
    answerARequestWith(401, {{"status", {{"isSuccess", false}}}});
    const auto logoutsSent = [&] {
        size_t logouts = 0;
        // The comparison adds 1 for a matching path and 0 for another.
        for (const auto& request : server.requests())
            logouts += request.path == "/api/v1/logout/";
        return logouts;
    };
    // Signing out takes a round trip to the server, so the test waits for both the logout request
    // and the removal of the session before it looks at the screens.
    ASSERT_TRUE(qvtest::runMainLoopUntil(
        [&] { return logoutsSent() == 1 && !sessionStorage()->session(); }));
    EXPECT_EQ(root->viewControllers().size(), 1u);
    EXPECT_FALSE(root->presentedViewController());
    EXPECT_EQ(landing->resets, 1);
    // Drained and counted once more, so that a second logout queued behind the first would be
    // noticed.
    qvtest::runMainQueueUntilEmpty();
    EXPECT_EQ(logoutsSent(), 1u);
}

// Nobody signs in here, so there is no session to end: the stack keeps its two screens, landing is
// not reset and no logout is sent.
TEST_F(MainNavigationTest, ARefusedSessionWithoutATokenChangesNothing) {
    goPastLanding(false);
    requestEvents()->didReceiveNoAuthError();
    qvtest::runMainQueueUntilEmpty();
    EXPECT_EQ(root->viewControllers().size(), 2u);
    EXPECT_EQ(landing->resets, 0);
    EXPECT_EQ(server.requestCount(), 0u);
}

TEST_F(MainNavigationTest, AnAvailableUpdateIsOfferedPastLandingOnceAndLaterWaitsADay) {
    // Time moves only through clock.advance(), which lets the test pass a day without waiting.
    qvtest::ManualClockScope clock;
    const auto url = platform::URL::parse("https://apps.example.test/quovana");
    requestEvents()->didReceiveVersionUpdateAvailableErrorWithURL(updateError(-312), url);
    EXPECT_TRUE(alertTitles().empty()) << "not while landing is the only screen";

    goPastLanding(false);
    requestEvents()->didReceiveVersionUpdateAvailableErrorWithURL(updateError(-312), url);
    // Raised a second time while the first alert is still up. One alert is expected, so a repeated
    // event does not stack another.
    requestEvents()->didReceiveVersionUpdateAvailableErrorWithURL(updateError(-312), url);
    qvtest::runMainQueueUntilEmpty();
    EXPECT_EQ(alertTitles(), std::vector<std::string>{"Update [Later] [Update]"});

    ASSERT_TRUE(tapAlertAction("Later"));
    clock.advance(3600);
    requestEvents()->didReceiveVersionUpdateAvailableErrorWithURL(updateError(-312), url);
    qvtest::runMainQueueUntilEmpty();
    EXPECT_TRUE(alertTitles().empty()) << "an hour after Later";
    // Comes on top of the hour already passed, so the next event arrives 25 hours after Later,
    // beyond the day's pause.
    clock.advance(24 * 3600);
    requestEvents()->didReceiveVersionUpdateAvailableErrorWithURL(updateError(-312), url);
    qvtest::runMainQueueUntilEmpty();
    EXPECT_EQ(alertTitles().size(), 1u) << "a day after Later";

    // The list of requested addresses grows over the whole run, so only the difference from this
    // count says anything about the tap.
    const size_t opened = platform::Application::shared()->requestedURLs().size();
    ASSERT_TRUE(tapAlertAction("Update"));
    ASSERT_EQ(platform::Application::shared()->requestedURLs().size(), opened + 1);
    EXPECT_EQ(platform::Application::shared()->requestedURLs().back().absoluteString(),
              "https://apps.example.test/quovana");
    // The clock has not moved since Update was tapped, so an alert here shows that only Later
    // starts a pause.
    requestEvents()->didReceiveVersionUpdateAvailableErrorWithURL(updateError(-312), url);
    qvtest::runMainQueueUntilEmpty();
    EXPECT_EQ(alertTitles().size(), 1u) << "Update pauses nothing";
}

TEST_F(MainNavigationTest, OnlyAnHTTPSUpdateAddressIsOpened) {
    goPastLanding(false);
    // The alert is offered for these addresses too; it is the tap on Update that must open
    // nothing. As Update starts no pause, the next address can ask again in the same test.
    for (const auto& address :
         {"http://apps.example.test/quovana", "javascript:alert(1)", "file:///etc/passwd"}) {
        SCOPED_TRACE(address);
        const size_t opened = platform::Application::shared()->requestedURLs().size();
        requestEvents()->didReceiveVersionUpdateAvailableErrorWithURL(
            updateError(-312), platform::URL::parse(address));
        qvtest::runMainQueueUntilEmpty();
        ASSERT_TRUE(tapAlertAction("Update"));
        EXPECT_EQ(platform::Application::shared()->requestedURLs().size(), opened);
    }
}

TEST_F(MainNavigationTest, ARequiredUpdateReturnsToLandingThenAsksOnce) {
    signIn();
    goPastLanding(false);
    // The answer itself is a success with status 200. The version block alone makes the update
    // required, and its message becomes the alert's title.
    answerARequestWith(200, {{"status", {{"isSuccess", true}}},
                             {"version",
                              {{"isUpgradeRequired", true},
                               {"iosUrl", "https://apps.example.test/quovana"},
                               {"message", "Please update"}}}});
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return !alertTitles().empty(); }));
    EXPECT_EQ(root->viewControllers().size(), 1u);
    EXPECT_EQ(landing->resets, 1);
    // There is no Later button: a required update cannot be put off.
    EXPECT_EQ(alertTitles(), std::vector<std::string>{"Please update [Update]"});
    EXPECT_TRUE(sessionStorage()->session()) << "the session stays";

    // A second event while the alert is up adds no alert, but it resets landing again and replaces
    // the stored address with none. The tap on Update below therefore opens nothing, although the
    // first event had brought an address.
    requestEvents()->didReceiveVersionUpdateRequiredErrorWithURL(updateError(-313), std::nullopt);
    qvtest::runMainQueueUntilEmpty();
    EXPECT_EQ(alertTitles().size(), 1u);
    EXPECT_EQ(landing->resets, 2);
    const size_t opened = platform::Application::shared()->requestedURLs().size();
    ASSERT_TRUE(tapAlertAction("Update"));
    EXPECT_EQ(platform::Application::shared()->requestedURLs().size(), opened)
        << "the latest event brought no address";
}

TEST_F(MainNavigationTest, TheReturnToLandingCompletesOnce) {
    goPastLanding(false);
    int completions = 0;
    root->closeRelatedSubmodulesCompletion([&](const auto& input) {
        // The completion receives the landing module's input, the same object the scene was given.
        EXPECT_EQ(input, landing);
        ++completions;
    });
    qvtest::runMainQueueUntilEmpty();
    EXPECT_EQ(completions, 1);
    // Goes past landing and back a second time by an ordinary pop. The completion must have been
    // let go after its first call, or the count would reach 2.
    goPastLanding(false);
    root->popViewControllerAnimated(true);
    qvtest::runMainQueueUntilEmpty();
    EXPECT_EQ(completions, 1);
}

} // namespace

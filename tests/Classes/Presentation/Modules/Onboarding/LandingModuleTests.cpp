/*
 * Runs the landing screen in a window of its own against a scripted server and checks where each
 * way in leads: a kept session, Google, e-mail, or a return after signing out. A test first
 * prepares the state that launch() will find (keychain, routes, Google outcome), then launches,
 * acts, and lets the main loop drain before it looks at anything. Results are read from the
 * navigation stack, the presented login pages, the open alerts and the shared animation recorder.
 * That recorder and the Google session are shared objects, so what one step leaves in them is seen
 * by the next unless it is cleared.
 */
#include "Classes/BusinessLogic/Models/Session/QVSession.h"
#include "Classes/BusinessLogic/Services/Authorization/QVAuthorizationService.h"
#include "Classes/Presentation/CommonViews/Buttons/QVButton.h"
#include "Classes/Presentation/CommonViews/LoginNavigationController/QVLoginNavigationController.h"
#include "Classes/Presentation/Modules/InvestorLevel/View/QVInvestorLevelViewController.h"
#include "Classes/Presentation/Modules/Landing/Presenter/QVLandingModuleInput.h"
#include "Classes/Presentation/Modules/Landing/View/QVLandingViewController.h"
#include "Classes/Presentation/Modules/LoginEmail/View/QVLoginEmailViewController.h"
#include "Kit/KVBPullToRefresh/KVBLoaderView.h"
#include "Platform/Device/GoogleSignInSession.h"
#include "Platform/Foundation/JSON.h"
#include "Platform/UI/AlertController.h"
#include "Platform/UI/AnimationRecorder.h"
#include "Platform/UI/Label.h"
#include "tests/Classes/Presentation/Modules/Onboarding/OnboardingFixture.h"

#include <gmock/gmock.h>

namespace onboardingtest {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LandingModuleTest : public OnboardingFixture {
protected:
    // The raised button container has its top at 667 - 180 = 487. A hidden but still spinning
    // loader fails the check too, so this turns true only once waiting has really ended.
    bool showsWelcomeState() const {
        return landing->welcomeLabel()->alpha() == 1 &&
               landing->bottomButtonContainerOffset() ==
                   QVLandingViewController::kButtonContainerHeight &&
               landing->bottomButtonContainerView()->frame().origin.y == 667 - 180 &&
               landing->loaderView()->alpha() == 0 && !landing->loaderView()->isAnimating();
    }
    // The container's top at 667 is 180 points below its welcome position. This is not the
    // opposite of showsWelcomeState(): halfway through the change both are false.
    bool showsInitialState() const {
        return landing->welcomeLabel()->alpha() == 0 &&
               landing->bottomButtonContainerView()->frame().origin.y == 667;
    }
    // Gives null if the controller's input is of another type; the callers use the result without
    // checking it.
    std::shared_ptr<QVLandingModuleInput> moduleInput() const {
        return std::dynamic_pointer_cast<QVLandingModuleInput>(landing->moduleInput);
    }
};

TEST_F(LandingModuleTest, WithoutAKeptSessionTheWelcomeStateShowsAtOnce) {
    launch();
    EXPECT_TRUE(showsWelcomeState());
    EXPECT_EQ(topController(), landing);
    EXPECT_TRUE(window->navigation->isNavigationBarHidden());
    EXPECT_EQ(server.requestCount(), 0u);
    // The layout may change through animation calls at launch, but each recorded one must have run
    // with animations switched off. The switch is global, so the check after the loop makes sure
    // it was turned on again.
    for (const auto& record : platform::AnimationRecorder::shared().records()) {
        EXPECT_FALSE(record.animationsEnabled) << record.duration;
    }
    EXPECT_TRUE(platform::View::areAnimationsEnabled());

    // The layout of the welcome state, in points.
    EXPECT_EQ(landing->emailButton()->frame(), (platform::Rect{16, 8, 343, 44}));
    // Rows are 16 points apart: 8 + 44 + 16 = 68 for this button, then 68 + 44 + 16 = 128 for the
    // terms. Across, 16 + 343 + 16 = 375, and half of that is the logo's 187.5.
    EXPECT_EQ(landing->googleButton()->frame(), (platform::Rect{16, 68, 343, 44}));
    EXPECT_EQ(landing->termsOfServiceAttributedLabel()->frame(),
              (platform::Rect{16, 128, 343, 28}));
    EXPECT_EQ(landing->logoImageView()->center(), (platform::Point{187.5, 667.0 / 4}));
    EXPECT_EQ(landing->loaderView()->center(), landing->welcomeLabel()->center());
    EXPECT_EQ(landing->welcomeLabel()->text(), "Welcome\nto Quovana");
}

TEST_F(LandingModuleTest, AKeptSessionOpensTheTabBarWithoutARequestOrTheButtons) {
    // Has to come before launch(), which drains the main loop: when it returns, landing has
    // already chosen its road.
    keepSession("kept-1");
    launch();
    auto tabBar = topStandIn();
    ASSERT_TRUE(tabBar);
    ASSERT_TRUE(inputOf<RecordingTabBarInput>(tabBar));
    EXPECT_EQ(inputOf<RecordingTabBarInput>(tabBar)->configured, 1);
    // ElementsAre(false) asks for exactly one appearance, without animation; a second one would
    // fail as well.
    EXPECT_THAT(tabBar->appearances, ElementsAre(false));
    EXPECT_EQ(server.requestCount(), 0u);
    // The landing screen under the tab bar never raised its buttons.
    EXPECT_TRUE(showsInitialState());
    ASSERT_TRUE(sessionStorage->session());
    EXPECT_EQ(sessionStorage->session()->token, "kept-1");
    // Both the order and the absence of a third entry are checked.
    EXPECT_THAT(journal->entries, ElementsAre("login actions", "Logged in"));
}

TEST_F(LandingModuleTest, AGoogleSignInEndsOnItsRoadAndAFailureLeavesLandingUsable) {
    // An empty kitOutcome leaves the Google session as reset() made it, and the sign-in then goes
    // on to the server. The alerts are beginnings of the expected texts, not whole ones.
    struct Case {
        const char* name;
        std::optional<QVError> kitOutcome;
        int httpStatus;
        bool newMember;
        bool opensTabBar;
        bool opensLevelStep;
        std::vector<std::string> alerts;
    };
    const Case cases[] = {
        {"existing member", std::nullopt, 200, false, true, false, {}},
        // A member who came by Google has a name already: the wizard starts at the level.
        {"new member", std::nullopt, 200, true, false, true, {}},
        {"cancelled by the member",
         QVError{platform::kGoogleSignInErrorDomain, platform::kGoogleSignInCanceledError, {}},
         200,
         false,
         false,
         false,
         {}},
        {"server failure",
         std::nullopt,
         500,
         false,
         false,
         false,
         {"Failed to sign in with Google: "}},
        // The errors handler takes a 401 over and signs out; landing only stops waiting.
        {"session refused", std::nullopt, 401, false, false, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The Google session is shared, so the cancellation scripted for one case would otherwise
        // still be there for the next.
        platform::GoogleSignInSession::shared()->reset();
        // A session kept by an earlier successful case would make this launch open the tab bar by
        // itself. The call gives a false value on success, also when nothing was stored, as in the
        // first round.
        ASSERT_FALSE(keychainService->removeObjectForKey("session")) << "a fresh launch";
        if (c.kitOutcome) platform::GoogleSignInSession::shared()->scriptOutcome(*c.kitOutcome);
        nlohmann::json answer = sessionAnswer("g-1");
        answer["new_user"] = c.newMember;
        server.route("POST", "/api/v1/auth/google/", c.httpStatus,
                     c.httpStatus == 200 ? envelope(true, answer) : std::string("{}"));
        launch();
        ASSERT_TRUE(tap(landing->googleButton()));
        // Only the case with a scripted outcome demands a spinning loader here; for the others the
        // second half is already true.
        EXPECT_TRUE(landing->loaderView()->isAnimating() || !c.kitOutcome);
        // Any one of three ends stops the wait: a screen pushed over landing, a presented login
        // page, or the welcome state with its loader gone.
        ASSERT_TRUE(qvtest::runMainLoopUntil(
            [&] { return topController() != landing || loginPage() || showsWelcomeState(); }));
        drain();
        auto tabBar = topStandIn();
        EXPECT_EQ(static_cast<bool>(tabBar), c.opensTabBar);
        EXPECT_EQ(std::dynamic_pointer_cast<QVInvestorLevelViewController>(loginPage()) != nullptr,
                  c.opensLevelStep);
        if (tabBar) {
            // A fresh sign-in shows the tab bar with animation, unlike a kept session.
            EXPECT_THAT(tabBar->appearances, ElementsAre(true));
            EXPECT_EQ(inputOf<RecordingTabBarInput>(tabBar)->configured, 1);
        } else if (!c.opensLevelStep) {
            EXPECT_TRUE(showsWelcomeState());
            EXPECT_TRUE(landing->googleButton()->isUserInteractionEnabled());
        }
        auto texts = alertTexts();
        // Stops the test on a difference, since the loop below uses the same index for both lists.
        ASSERT_EQ(texts.size(), c.alerts.size());
        for (size_t i = 0; i < texts.size(); ++i) {
            EXPECT_THAT(texts[i], testing::StartsWith(c.alerts[i]));
            EXPECT_GT(texts[i].size(), c.alerts[i].size()) << "the error's description follows";
        }
        // Alerts left open would be counted among the next case's texts.
        for (const auto& alert : platform::AlertController::presentedAlerts()) {
            alert->tapActionWithTitle("OK");
        }
        // launch() builds the new window before the assignment drops the old one, so the old one
        // is released here first and its last queued work is run.
        window.reset();
        drain();
    }
}

TEST_F(LandingModuleTest, TheTermsLinksOpenTheirPagesWithTheirTitles) {
    launch();
    const std::pair<std::string, std::string> links[] = {
        {QVLandingViewController::termsOfServiceURLString(), "Terms of use"},
        {QVLandingViewController::privacyPolicyURLString(), "Privacy policy"},
    };
    for (const auto& [address, title] : links) {
        SCOPED_TRACE(title);
        auto url = platform::URL::parse(address);
        ASSERT_TRUE(url);
        // The tap goes to a point where the label really shows this link, so a link missing from
        // the text fails here.
        ASSERT_TRUE(tapLink(landing->termsOfServiceAttributedLabel(), *url));
        drain();
        auto page = topStandIn();
        ASSERT_TRUE(page);
        auto input = inputOf<RecordingWebPageInput>(page);
        ASSERT_TRUE(input);
        EXPECT_THAT(input->pages, ElementsAre(std::pair(address, title)));
        // Landing must be on top again before the second link can be tapped.
        window->navigation->popViewControllerAnimated(false);
        drain();
    }
    EXPECT_THAT(QVLandingViewController::termsOfServiceURLString(),
                testing::EndsWith("/mobile/popup/terms/"));
    EXPECT_THAT(QVLandingViewController::privacyPolicyURLString(),
                testing::EndsWith("/mobile/popup/privacy/"));
}

TEST_F(LandingModuleTest, JoinWithEmailPresentsTheLoginPages) {
    launch();
    ASSERT_TRUE(tap(landing->emailButton()));
    drain();
    // The login pages are presented over landing, not pushed, which is why they are looked for
    // here and through loginPage() and not with topController().
    EXPECT_TRUE(
        std::dynamic_pointer_cast<QVLoginNavigationController>(landing->presentedViewController()));
    EXPECT_TRUE(std::dynamic_pointer_cast<QVLoginEmailViewController>(loginPage()));
}

TEST_F(LandingModuleTest, ReturningAfterASignOutAnimatesTheWelcomeStateBack) {
    // With a kept session landing stays in its initial state under the tab bar, so the pop and
    // reset below have a real change to animate.
    keepSession("kept-2");
    launch();
    window->navigation->popToRootViewControllerAnimated(false);
    // Drops what launch recorded, so that the three records counted below belong to the reset
    // alone.
    platform::AnimationRecorder::shared().clear();
    moduleInput()->resetToInitialState();
    drain();
    EXPECT_TRUE(showsWelcomeState());
    const auto& records = platform::AnimationRecorder::shared().records();
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].duration, 0.25);
    EXPECT_TRUE(records[0].animationsEnabled);
    // The spring is optional and is read through a dereference below, so its presence is asserted
    // first.
    ASSERT_TRUE(records[1].spring);
    EXPECT_EQ(records[1].duration, 0.5);
    // The delay equals the duration: this step starts 0.5 s after it is set up and ends at 1.0 s.
    EXPECT_EQ(records[1].delay, 0.5);
    EXPECT_EQ(*records[1].spring, (platform::AnimationSpring{0.95, 0.5}));
    EXPECT_EQ(records[2].duration, 0.5) << "the welcome text fades in after the loader";

    // A finished sign-in keeps the look and opens the tab bar without animation.
    moduleInput()->authorizationCompletedSuccessfully();
    drain();
    auto tabBar = topStandIn();
    ASSERT_TRUE(tabBar);
    EXPECT_THAT(tabBar->appearances, ElementsAre(false));
    EXPECT_TRUE(showsWelcomeState());
}

} // namespace
} // namespace onboardingtest

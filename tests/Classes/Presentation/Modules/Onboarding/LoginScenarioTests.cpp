/*
 * Walks the e-mail and password pages as a member would, typing, tapping and pressing return,
 * while a scripted server answers. A typical test sets its routes, reaches a page through
 * openEmailPage() or openPasswordPage(), acts, waits on the main loop, and then compares requests,
 * alerts and page state. Request counts run on through a test, so they are compared with a count
 * taken just before the action. The waits matter: answers are handled on the main loop, and a
 * check made straight after a tap would see the state before the answer.
 */
#include "Classes/BusinessLogic/Models/Session/QVSession.h"
#include "Classes/Presentation/CommonViews/Buttons/QVArrowButton.h"
#include "Classes/Presentation/CommonViews/Buttons/QVButton.h"
#include "Classes/Presentation/CommonViews/TextInputs/QVTextField.h"
#include "Classes/Presentation/Modules/Landing/View/QVLandingViewController.h"
#include "Classes/Presentation/Modules/LoginEmail/View/QVLoginEmailViewController.h"
#include "Classes/Presentation/Modules/LoginPassword/View/QVLoginPasswordViewController.h"
#include "Kit/KVBPullToRefresh/KVBLoaderView.h"
#include "Platform/Foundation/JSON.h"
#include "Platform/UI/AlertController.h"
#include "Platform/UI/BarButtonItem.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/KeyboardDriver.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/NavigationItem.h"
#include "tests/Classes/Presentation/Modules/Onboarding/OnboardingFixture.h"

#include <gmock/gmock.h>

namespace onboardingtest {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kEmailCheckPath = "/api/v1/wizard/QVSUW_STEP0100_EMAIL/";
constexpr const char* kLoginPath = "/api/v1/auth/";
constexpr const char* kResetPath = "/api/v1/auth/password/reset/";

// Adds typing, waiting and page opening to the shared fixture. The helpers that open pages return
// null when the expected page did not come up, so tests assert the result before using it.
class LoginScenarioTest : public OnboardingFixture {
protected:
    // Runs before the base destructor, so the keyboard goes down while the window still exists.
    // The driver is shared, and a keyboard left up would be visible to the next test.
    ~LoginScenarioTest() override { platform::KeyboardDriver::shared().hide(); }

    // This answer leads from the e-mail page to the password page. Its greeting becomes the title
    // there and its e-mail the subtitle.
    void routeKnownMember() {
        nlohmann::json answer = {
            {"status", {{"isSuccess", true}, {"code", "SUCCESS_EXISTINGUSER"}}},
            {"wizardData", {{"email", "ada@example.com"}, {"greetings", "Welcome back, Ada"}}}};
        server.route("POST", kEmailCheckPath, 200, answer.dump());
    }

    // A failed tap is only recorded and does not stop the test; the cast then gives null, and the
    // caller's assertion ends it.
    std::shared_ptr<QVLoginEmailViewController> openEmailPage() {
        launch();
        EXPECT_TRUE(tap(landing->emailButton()));
        drain();
        return std::dynamic_pointer_cast<QVLoginEmailViewController>(loginPage());
    }

    // Sends one byte per insertText() call, so a length bound is met letter by letter. Typing 300
    // letters is 300 separate edits, whereas one insertText() with a long string stands for a
    // paste.
    static void type(const std::shared_ptr<platform::TextField>& field, const std::string& text) {
        for (char c : text)
            field->insertText(std::string(1, c));
    }

    // Waits until a request reached the server and its answer was handled.
    bool waitForRequests(size_t count) {
        // The count is the total since the server began recording, not the number of new requests,
        // so callers pass their earlier count plus one.
        bool sent = qvtest::runMainLoopUntil([&] { return server.requestCount() >= count; });
        drain();
        // If nothing was sent, the result is false at once, without a second wait.
        return sent && qvtest::runMainLoopUntil(
                           [] { return !platform::RunLoop::main().hasQueuedBlocks(); });
    }

    // Leaves one request behind, the e-mail check, so later counts do not start from zero. The
    // result of the wait is not used: if the page never came, the last cast gives null.
    std::shared_ptr<QVLoginPasswordViewController> openPasswordPage() {
        routeKnownMember();
        auto email = openEmailPage();
        if (!email) return nullptr;
        type(email->emailTextField(), "ada@example.com");
        tap(email->nextButton());
        qvtest::runMainLoopUntil([&] {
            return std::dynamic_pointer_cast<QVLoginPasswordViewController>(loginPage()) != nullptr;
        });
        drain();
        return std::dynamic_pointer_cast<QVLoginPasswordViewController>(loginPage());
    }

    // The drain lets the alerts go away before a caller reads alertTexts() again.
    void closeAlerts() {
        for (const auto& alert : platform::AlertController::presentedAlerts())
            alert->tapActionWithTitle("OK");
        drain();
    }
};

TEST_F(LoginScenarioTest, AMemberSignsInByEmailAndPasswordAndReachesTheTabBar) {
    // The login route can be set this early because the e-mail check uses a path of its own.
    server.route("POST", kLoginPath, 200, envelope(true, sessionAnswer("t-42")));
    auto password = openPasswordPage();
    ASSERT_TRUE(password);
    // The last request is still the e-mail check here; further down, after the login, the same
    // call gives the login request.
    EXPECT_EQ(server.lastRequest()->param("email"), "ada@example.com");
    EXPECT_EQ(password->titleLabel()->text(), "Welcome back, Ada");
    EXPECT_EQ(password->subtitleLabel()->text(), "ada@example.com");
    EXPECT_TRUE(password->passwordTextField()->isFirstResponder());

    type(password->passwordTextField(), "Harbor-Lantern-47");
    ASSERT_TRUE(password->loginButton()->isEnabled());
    ASSERT_TRUE(tap(password->loginButton()));
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return topStandIn() != nullptr; }));
    drain();

    auto tabBar = topStandIn();
    EXPECT_EQ(inputOf<RecordingTabBarInput>(tabBar)->configured, 1);
    EXPECT_THAT(tabBar->appearances, ElementsAre(false));
    EXPECT_FALSE(landing->presentedViewController()) << "the login pages are gone";
    EXPECT_FALSE(platform::KeyboardDriver::shared().isVisible());
    auto login = server.lastRequest();
    EXPECT_EQ(login->path, kLoginPath);
    EXPECT_EQ(login->param("email"), "ada@example.com");
    EXPECT_EQ(login->param("password"), "Harbor-Lantern-47");
    ASSERT_TRUE(sessionStorage->session());
    EXPECT_EQ(sessionStorage->session()->token, "t-42");
    EXPECT_THAT(alertTexts(), IsEmpty());
}

// Members may hold passwords older than the sign-up rule: any password that is not empty may be
// tried.
TEST_F(LoginScenarioTest, AnyPasswordThatIsNotEmptyMayBeTried) {
    server.route("POST", kLoginPath, 200, envelope(true, sessionAnswer("t-1")));
    auto password = openPasswordPage();
    ASSERT_TRUE(password);
    auto field = password->passwordTextField();
    EXPECT_FALSE(password->loginButton()->isEnabled());
    size_t before = server.requestCount();
    // The return key is a second way to send the form and must respect the empty field just as the
    // disabled button does.
    field->pressReturn();
    EXPECT_EQ(server.requestCount(), before) << "nothing is sent for an empty password";

    type(field, "a");
    EXPECT_TRUE(password->loginButton()->isEnabled());
    // The button follows each edit in both directions: one letter enables it, and deleting that
    // letter disables it again.
    field->deleteBackward();
    EXPECT_EQ(field->text(), "");
    EXPECT_FALSE(password->loginButton()->isEnabled());

    type(field, "ab1");
    ASSERT_TRUE(tap(password->loginButton()));
    // The main loop has not run since the first tap, so this tap and the return key come while
    // that login is under way. The tap's result is left unchecked because only the request count
    // matters.
    tap(password->loginButton());
    field->pressReturn();
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return topStandIn() != nullptr; }));
    EXPECT_EQ(server.requestCount(), before + 1) << "one login request only";
    EXPECT_EQ(server.lastRequest()->param("password"), "ab1");
}

TEST_F(LoginScenarioTest, ThePasswordFieldChangesExactlyWhatWasSelected) {
    auto password = openPasswordPage();
    ASSERT_TRUE(password);
    auto field = password->passwordTextField();
    // The selection is a start and a length: {2, 0} is a caret after two units, {1, 2} covers "bc"
    // in "abcd". When deletes is set, typed is not used.
    struct Case {
        const char* name;
        const char* start;
        platform::TextRange selection;
        const char* typed;
        bool deletes;
        const char* result;
    };
    // In the last case the character between a and z takes two units, so the caret after it is 1 +
    // 2 = 3, although it is four bytes long in the string. The expected text is split in two
    // literals because b is a hex digit and would be read as part of the escape before it.
    const Case cases[] = {
        {"typing in the middle", "abcd", {2, 0}, "X", false, "abXcd"},
        {"typing over a selection", "abcd", {1, 2}, "Z", false, "aZd"},
        {"deleting a selection", "abcd", {1, 2}, "", true, "ad"},
        {"deleting before the caret", "abcd", {4, 0}, "", true, "abc"},
        {"typing after a two-unit character",
         "a\xF0\x9F\x94\x91z",
         {3, 0},
         "b",
         false,
         "a\xF0\x9F\x94\x91"
         "bz"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh text, and the selection is set after it because it refers
        // to that text.
        field->setText(c.start);
        field->setSelectedTextRange(c.selection);
        if (c.deletes) {
            field->deleteBackward();
        } else {
            field->insertText(c.typed);
        }
        EXPECT_EQ(field->text(), c.result);
        // None of the results is empty, so the login button has to stay enabled throughout.
        EXPECT_TRUE(password->loginButton()->isEnabled());
    }
}

// Probe: 200 KB typed or pasted into the e-mail field, which once took it all and spent 0.62 s
// on every keystroke after. The e-mail field now stops at the server's 254 bytes and the password
// field at its 128, while shortening edits still go through.
TEST_F(LoginScenarioTest, TheEmailAndPasswordFieldsTakeNoMoreThanTheServerDoes) {
    routeKnownMember();
    auto email = openEmailPage();
    ASSERT_TRUE(email);
    const auto field = email->emailTextField();
    // The first 254 letters go in one by one and the remaining 46 are refused.
    type(field, std::string(300, 'a'));
    EXPECT_EQ(field->text(), std::string(254, 'a'));
    // The text is not cut to fit; the field keeps its 254 letters.
    field->insertText(std::string(200 * 1024, 'b'));
    EXPECT_EQ(field->text().size(), 254u) << "a paste past the bound is refused whole";
    field->deleteBackward();
    type(field, "\xC3\xA9");
    EXPECT_EQ(field->text().size(), 253u) << "a two-byte letter does not fit one byte";
    // Replaces the long text with the address that the route answers for, so that the test can
    // move on to the password page.
    field->setText("ada@example.com");
    tap(email->nextButton());
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] {
        return std::dynamic_pointer_cast<QVLoginPasswordViewController>(loginPage()) != nullptr;
    }));
    drain();
    // The wait above has already shown that this cast succeeds, so the page is used directly.
    const auto password =
        std::dynamic_pointer_cast<QVLoginPasswordViewController>(loginPage())->passwordTextField();
    // Same rule with the smaller bound: 128 letters go in, the last two do not.
    type(password, std::string(130, 'p'));
    EXPECT_EQ(password->text(), std::string(128, 'p'));
    password->insertText(std::string(1024, 'q'));
    EXPECT_EQ(password->text(), std::string(128, 'p'));
    // A full field must still accept an edit that makes it shorter: 128 - 1 = 127.
    password->deleteBackward();
    EXPECT_EQ(password->text(), std::string(127, 'p'));
}

TEST_F(LoginScenarioTest, ALoginFailureIsShownAndAHandledRefusalOnlyStopsTheLoader) {
    // The alerts are whole texts here, in the "title: message" form that alertTexts() builds.
    struct Case {
        const char* name;
        int httpStatus;
        std::string body;
        std::vector<std::string> alerts;
    };
    // The first case is a failure inside an HTTP 200: the status object decides, and its message
    // reaches the member. The second fails by HTTP status and must show nothing.
    const Case cases[] = {
        {"wrong password",
         200,
         R"({"status":{"isSuccess":false,"message":"Wrong password"}})",
         {"Login failed: Wrong password"}},
        // The errors handler took the answer over; the member is told by it, not here.
        {"session refused", 401, "{}", {}},
    };
    auto password = openPasswordPage();
    ASSERT_TRUE(password);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Takes the place of the successful route set at the end of the previous round.
        server.route("POST", kLoginPath, c.httpStatus, c.body);
        // Both rounds use the same page, so the field is emptied first; otherwise the second round
        // would send "secretsecret".
        password->passwordTextField()->setText("");
        type(password->passwordTextField(), "secret");
        size_t before = server.requestCount();
        ASSERT_TRUE(tap(password->loginButton()));
        ASSERT_TRUE(waitForRequests(before + 1));
        // An answer that has arrived does not yet mean the page is done with it, so the end of the
        // loader is awaited separately.
        ASSERT_TRUE(
            qvtest::runMainLoopUntil([&] { return !password->loaderView()->isAnimating(); }));
        drain();
        EXPECT_EQ(alertTexts(), c.alerts);
        // The loader and the button trade places by alpha: after a failure the loader has to be
        // invisible and the button fully visible again.
        EXPECT_EQ(password->loaderView()->alpha(), 0);
        EXPECT_EQ(password->loginButton()->alpha(), 1);
        EXPECT_FALSE(topStandIn());
        closeAlerts();
        // Still usable: the next try is sent.
        server.route("POST", kLoginPath, 200, envelope(true, sessionAnswer("t-2")));
    }
    // This tap is answered by the successful route from the end of the last round, with the
    // password typed there still in the field.
    ASSERT_TRUE(tap(password->loginButton()));
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return topStandIn() != nullptr; }));
}

TEST_F(LoginScenarioTest, APasswordResetAsksFirstAndTellsTheOutcome) {
    auto password = openPasswordPage();
    ASSERT_TRUE(password);
    size_t before = server.requestCount();
    ASSERT_TRUE(tap(password->forgotPasswordButton()));
    drain();
    ASSERT_THAT(alertTexts(), ElementsAre("Forgot password?: Reset your password?"));
    platform::AlertController::presentedAlerts().front()->tapActionWithTitle("Cancel");
    drain();
    // Cancelling must send nothing, so the earlier count is still right for the second attempt
    // below.
    EXPECT_EQ(server.requestCount(), before);

    server.route("POST", kResetPath, 200, envelope(true));
    ASSERT_TRUE(tap(password->forgotPasswordButton()));
    drain();
    // Tapped only after the drain, when the question is up and is the first open alert.
    platform::AlertController::presentedAlerts().front()->tapActionWithTitle("Reset");
    ASSERT_TRUE(waitForRequests(before + 1));
    // The outcome alert may come up after the answer was handled, so it gets its own wait. The
    // exact match below also shows that the question is gone.
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return !alertTexts().empty(); }));
    EXPECT_THAT(alertTexts(), ElementsAre("Password reset: Check your email"));
    EXPECT_EQ(server.lastRequest()->param("email"), "ada@example.com");
    EXPECT_FALSE(password->loaderView()->isAnimating());
}

TEST_F(LoginScenarioTest, TheEmailPageChecksTheAddressBeforeAskingTheServer) {
    auto email = openEmailPage();
    ASSERT_TRUE(email);
    auto field = email->emailTextField();
    EXPECT_TRUE(field->isFirstResponder());
    EXPECT_FALSE(email->nextButton()->isEnabled());

    type(field, "not-an-address");
    // Typing is checked only for being there at all; the form of the address is judged on the tap,
    // which is why a wrong one still enables the button.
    EXPECT_TRUE(email->nextButton()->isEnabled());
    ASSERT_TRUE(tap(email->nextButton()));
    drain();
    EXPECT_THAT(alertTexts(), ElementsAre("Enter correct email: Please check that you entered "
                                          "email address correctly"));
    // The refusal is local: no request leaves the page.
    EXPECT_EQ(server.requestCount(), 0u);
    closeAlerts();

    struct Case {
        const char* name;
        int httpStatus;
        std::string body;
        std::vector<std::string> alerts;
    };
    // The first expected text begins with a colon because that alert carries a message but no
    // title.
    const Case cases[] = {
        {"server failure",
         200,
         R"({"status":{"isSuccess":false,"message":"Service unavailable"}})",
         {": Service unavailable"}},
        {"session refused", 401, "{}", {}},
    };
    // Set once for both cases, so the second round also shows that a failure leaves the address in
    // place.
    field->setText("ada@example.com");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.route("POST", kEmailCheckPath, c.httpStatus, c.body);
        size_t before = server.requestCount();
        ASSERT_TRUE(tap(email->nextButton()));
        // Two more attempts follow while the first check is under way, by button and by return
        // key; the count below allows one request for all three.
        tap(email->nextButton());
        field->pressReturn();
        ASSERT_TRUE(waitForRequests(before + 1));
        ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return !email->loaderView()->isAnimating(); }));
        drain();
        EXPECT_EQ(server.requestCount(), before + 1) << "one check only";
        EXPECT_EQ(alertTexts(), c.alerts);
        EXPECT_EQ(email->nextButton()->alpha(), 1);
        closeAlerts();
    }
}

TEST_F(LoginScenarioTest, TheCloseButtonReturnsToLanding) {
    auto email = openEmailPage();
    ASSERT_TRUE(email);
    // The button belongs to the navigation item and not to the page's own view, so the test sends
    // its action directly instead of tapping a point.
    auto close = email->navigationItem()->leftBarButtonItem();
    ASSERT_TRUE(close);
    close->sendAction();
    drain();
    EXPECT_FALSE(landing->presentedViewController());
    EXPECT_EQ(topController(), landing);
}

} // namespace
} // namespace onboardingtest

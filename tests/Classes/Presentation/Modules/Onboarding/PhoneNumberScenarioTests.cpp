#include "Classes/BusinessLogic/Models/Countries/QVCountry.h"
#include "Classes/BusinessLogic/Models/Session/QVSession.h"
#include "Classes/BusinessLogic/Models/User/QVUser.h"
#include "Classes/BusinessLogic/Services/Countries/QVCountriesService.h"
#include "Classes/Presentation/CommonViews/Buttons/QVArrowButton.h"
#include "Classes/Presentation/CommonViews/PickerView/QVPickerView.h"
#include "Classes/Presentation/CommonViews/TextInputs/QVTextField.h"
#include "Classes/Presentation/Modules/AccountEdit/View/PickerAccessoryView/QVPickerAccessoryView.h"
#include "Classes/Presentation/Modules/AttachPhoneNumber/Presenter/QVAttachPhoneNumberModuleInput.h"
#include "Classes/Presentation/Modules/AttachPhoneNumber/View/QVAttachPhoneNumberViewController.h"
#include "Classes/Presentation/Modules/ConfirmPhoneNumber/View/QVConfirmPhoneNumberViewController.h"
#include "Classes/Presentation/Modules/TabBar/Router/QVTabBarRouter.h"
#include "Classes/Presentation/Storyboards/QVOnboardingStoryboards.h"
#include "Kit/KVBPullToRefresh/KVBLoaderView.h"
#include "Platform/Drawing/ScreenRenderer.h"
#include "Platform/Foundation/Locale.h"
#include "Platform/Navigation/OpenModulePromise.h"
#include "Platform/Navigation/Storyboard.h"
#include "Platform/UI/AlertController.h"
#include "Platform/UI/BarButtonItem.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/KeyboardDriver.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/NavigationItem.h"
#include "Platform/UI/PickerViewDelegate.h"
#include "Platform/UI/Window.h"
#include "tests/Classes/Presentation/Modules/Onboarding/OnboardingFixture.h"
#include "tests/Platform/Drawing/PixelProbe.h"

#include "Platform/Foundation/JSON.h"
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <mutex>

namespace onboardingtest {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Tests register these same paths again to replace the scripted answer with a failure, so the
// scripted routes have to be installed before a test does that.
constexpr const char* kPhoneValidatePath = "/api/v1/settings/phone/validate/";
constexpr const char* kPhoneConfirmPath = "/api/v1/settings/phone/confirm/";

// What the server does with recovery numbers: it sends a code to the number it is given and
// confirms only that number with that code.
class PhoneScenarioServer {
public:
    // The one code the confirm route accepts. Tests type it for the good path and use "111111" as
    // the wrong one.
    static constexpr const char* kCode = "246810";

    // Both routes share pendingNumber_, which links the two requests: validate stores the number
    // and confirm compares with it. The handlers capture this, so the object has to stay where it
    // is once installed.
    void install(qvtest::LoopbackServer& server) {
        server.route("POST", kPhoneValidatePath, [this](const auto& request) {
            std::lock_guard lock(mutex_);
            // The latest request wins. A resend for the same number stores the same value again,
            // so a confirmation still matches afterwards.
            pendingNumber_ = request.param("phone_number");
            return answer(true, "");
        });
        server.route("POST", kPhoneConfirmPath, [this](const auto& request) {
            std::lock_guard lock(mutex_);
            // Number and code both have to match. For +447911123456 with "111111" the number is
            // right but the code is not, so the answer is a refusal with a message.
            bool right =
                request.param("phone_number") == pendingNumber_ && request.param("code") == kCode;
            return answer(right, right ? "" : "The confirmation code is wrong.");
        });
    }

private:
    // Success or refusal travels in the JSON body, not in the HTTP status, which is left at its
    // default here. A success gives {"status":{"isSuccess":true}} with no message key, because an
    // empty message is left out.
    static qvtest::LoopbackServer::Answer answer(bool success, const std::string& message) {
        nlohmann::json status = {{"isSuccess", success}};
        if (!message.empty()) status["message"] = message;
        qvtest::LoopbackServer::Answer answer;
        answer.body = nlohmann::json{{"status", status}}.dump();
        return answer;
    }

    // Guards pendingNumber_, which both route handlers touch; each takes the lock before it reads
    // or writes.
    std::mutex mutex_;
    // Number of the last validate request, in the form the app sent it, for example
    // "+447911123456".
    std::string pendingNumber_;
};

// Signs a member in under a British locale and adds the steps the tests share: opening the
// screens, typing, sending a number and waiting for the answer.
class PhoneNumberScenarioTest : public OnboardingFixture {
protected:
    // The locale has to be set before a screen opens, since the attach screen takes its first
    // country from it: en_GB gives United Kingdom and +44. The sign-in stores the session that
    // memberNumber() reads later.
    PhoneNumberScenarioTest() {
        platform::Locale::setCurrentLocaleIdentifier("en_GB");
        signInWithToken("t-1");
        phoneServer.install(server);
    }
    // The keyboard driver and the current locale are shared by the whole process, so what a test
    // leaves there would reach the tests that run after it.
    ~PhoneNumberScenarioTest() override {
        platform::KeyboardDriver::shared().hide();
        platform::Locale::setCurrentLocaleIdentifier("");
    }

    // Inserts one character at a time, as a keyboard does, so the field regroups the digits and
    // the button is checked again after each key. The text is split by byte, so it has to be
    // ASCII; a longer UTF-8 character would arrive in pieces.
    static void type(const std::shared_ptr<platform::TextField>& field, const std::string& text) {
        for (char c : text)
            field->insertText(std::string(1, c));
    }

    // The account screen, shown in the window, opens the attach screen by its segue.
    std::shared_ptr<QVAttachPhoneNumberViewController> openFromAccount() {
        auto storyboard =
            platform::Storyboard::storyboardWithName(QVOnboardingStoryboards::kMainStoryboardName);
        // Kept in the fixture so a test can check that this same screen is back on top once the
        // phone screens close.
        account = std::dynamic_pointer_cast<StandInScreen>(
            storyboard->instantiateViewControllerWithIdentifier(
                QVOnboardingStoryboards::kAccountScene));
        // The account screen has to sit in a window before the segue runs, because the phone
        // screens are found through this window's navigation.
        window = std::make_unique<presentationtest::NavigationWindow>(account);
        account
            ->openModuleUsingSegue(QVOnboardingStoryboards::kShowAttachPhoneNumberSegueIdentifier)
            ->thenChainUsingBlock([](const std::shared_ptr<platform::ModuleInput>& input) {
                // The segue hands over the new module's input, and the attach module is configured
                // through it. The null result means that no output is connected back to the
                // account screen.
                if (auto attach = std::dynamic_pointer_cast<QVAttachPhoneNumberModuleInput>(input))
                    attach->configureModule();
                return std::shared_ptr<platform::ModuleOutput>();
            });
        // Lets the queued presentation run before the screen is looked up. The cast gives null
        // when something else, or nothing, is on top, so callers assert the result first.
        drain();
        return std::dynamic_pointer_cast<QVAttachPhoneNumberViewController>(phoneScreen());
    }

    // The screen on top of the navigation the phone screens were presented in.
    std::shared_ptr<platform::ViewController> phoneScreen() const {
        // Nothing presented makes the cast null, and so the result. Tests use that as the sign
        // that the attach and confirm screens have both gone.
        auto presented = std::dynamic_pointer_cast<platform::NavigationController>(
            window->navigation->presentedViewController());
        return presented ? presented->topViewController() : nullptr;
    }

    // Types a valid number and sends it; the confirm screen comes up.
    std::shared_ptr<QVConfirmPhoneNumberViewController>
    sendCode(const std::shared_ptr<QVAttachPhoneNumberViewController>& attach) {
        // Valid for the United Kingdom, the country the fixture's locale selects. Under another
        // country the button could stay disabled and the tap would not lead to the confirm screen.
        type(attach->phoneNumberTextField(), "7911123456");
        if (!tap(attach->sendCodeButton())) return nullptr;
        // The outcome of the wait is not checked here; if the confirm screen did not come up, the
        // cast at the end returns null and the caller's assertion stops the test.
        qvtest::runMainLoopUntil([&] {
            return std::dynamic_pointer_cast<QVConfirmPhoneNumberViewController>(phoneScreen()) !=
                   nullptr;
        });
        drain();
        return std::dynamic_pointer_cast<QVConfirmPhoneNumberViewController>(phoneScreen());
    }

    // Asks the picker's delegate for the title, so it reads what the wheel would show in its first
    // component. A row without a title reads as an empty string.
    static std::string rowTitle(platform::PickerView& picker, int64_t row) {
        return picker.delegate()->pickerViewTitleForRowForComponent(picker, row, 0).value_or("");
    }
    // -1 when no row has the title.
    static int64_t rowTitled(platform::PickerView& picker, const std::string& title) {
        // Scans from the top and returns the first match, so the result can be passed straight to
        // spinComponentToRow once it is known not to be negative.
        for (int64_t row = 0; row < picker.numberOfRowsInComponent(0); ++row)
            if (rowTitle(picker, row) == title) return row;
        return -1;
    }

    // A still loader counts as the answer, so call this after the tap that starts it; before that
    // it would return at once. The drain then runs what the answer queued, such as an alert. False
    // means the loader was still turning when the wait gave up.
    bool waitForAnswer(const std::shared_ptr<KVBLoaderView>& loader) {
        bool answered = qvtest::runMainLoopUntil([&] { return !loader->isAnimating(); });
        drain();
        return answered;
    }

    // Dismisses alerts through their own OK action, as a user would. Call it between steps, or the
    // next look at alertTexts() would still find the earlier alert.
    void closeAlerts() {
        for (const auto& alert : platform::AlertController::presentedAlerts())
            alert->tapActionWithTitle("OK");
        drain();
    }

    // Reads the stored session instead of a screen, so it shows whether a confirmed number was
    // really kept. The result is empty without a session, without a user, or when the user has no
    // number.
    std::optional<std::string> memberNumber() const {
        auto session = sessionStorage->session();
        return session && session->user ? session->user->phoneNumber : std::nullopt;
    }

    // Installed on the loopback server by the constructor, before a test can send anything.
    PhoneScenarioServer phoneServer;
    // Set by openFromAccount(); stays null in the test that opens the screens from a link.
    std::shared_ptr<StandInScreen> account;
};

// Walks the whole path with one wrong code first, so the same confirm screen has to survive a
// refusal and then accept the right code.
TEST_F(PhoneNumberScenarioTest, AWrongCodeIsRefusedAndTheRightOneAttachesTheNumber) {
    auto attach = openFromAccount();
    ASSERT_TRUE(attach);
    EXPECT_EQ(attach->navigationItem()->title(), "Attach phone number");
    EXPECT_EQ(attach->countryTextField()->text(), "United Kingdom");
    EXPECT_EQ(attach->phoneNumberTextField()->title(), "Your phone  (+44)");
    EXPECT_TRUE(attach->phoneNumberTextField()->isFirstResponder());
    EXPECT_EQ(attach->sendCodeButton()->currentTitle(), "SEND CONFIRMATION CODE");

    // The national part shows grouped as it is typed; only a whole number may be sent.
    auto phone = attach->phoneNumberTextField();
    // Holds the button's state after each of the ten digits. Nine false values and a last true one
    // show that the button opens on the complete number and not before.
    std::vector<bool> sendable;
    for (char digit : std::string("7911123456")) {
        type(phone, std::string(1, digit));
        sendable.push_back(attach->sendCodeButton()->isEnabled());
    }
    EXPECT_EQ(phone->text(), "7911 123456");
    EXPECT_EQ(std::count(sendable.begin(), sendable.end(), true), 1);
    EXPECT_TRUE(sendable.back());

    // Comparing with the count before the tap shows that one tap sends exactly one request.
    size_t before = server.requestCount();
    ASSERT_TRUE(tap(attach->sendCodeButton()));
    // Checked straight after the tap, before the main loop runs again: the loader has to replace
    // the button at once, which also keeps a second tap from sending the number twice.
    EXPECT_TRUE(attach->sendCodeButton()->isHidden()) << "the loader takes the button's place";
    EXPECT_TRUE(attach->loaderView()->isAnimating());
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] {
        return std::dynamic_pointer_cast<QVConfirmPhoneNumberViewController>(phoneScreen()) !=
               nullptr;
    }));
    drain();
    ASSERT_EQ(server.requestCount(), before + 1);
    EXPECT_EQ(server.lastRequest()->path, kPhoneValidatePath);
    // The number goes out in international form: calling code 44 plus the typed 7911123456,
    // without the space shown in the field.
    EXPECT_EQ(server.lastRequest()->param("phone_number"), "+447911123456");

    auto confirm = std::dynamic_pointer_cast<QVConfirmPhoneNumberViewController>(phoneScreen());
    EXPECT_EQ(confirm->titleLabel()->text(),
              "Enter confirmation code that we sent to +447911123456");
    EXPECT_TRUE(confirm->codeTextField()->isFirstResponder());
    EXPECT_FALSE(confirm->doneButton()->isEnabled());

    type(confirm->codeTextField(), "111111");
    ASSERT_TRUE(confirm->doneButton()->isEnabled());
    ASSERT_TRUE(tap(confirm->doneButton()));
    EXPECT_TRUE(confirm->doneButton()->isHidden());
    EXPECT_TRUE(confirm->resendButton()->isHidden());
    ASSERT_TRUE(waitForAnswer(confirm->loaderView()));
    // The alert carries the message the server put in its refusal.
    EXPECT_THAT(alertTexts(), ElementsAre(": The confirmation code is wrong."));
    EXPECT_EQ(confirm->codeTextField()->text(), "111111") << "the code stays for another try";
    EXPECT_FALSE(confirm->doneButton()->isHidden());
    EXPECT_FALSE(confirm->resendButton()->isHidden());
    EXPECT_EQ(server.lastRequest()->param("code"), "111111");
    // A refused code must leave the stored member untouched; the number is kept after the server
    // confirms it.
    EXPECT_EQ(memberNumber(), std::nullopt);
    closeAlerts();

    confirm->codeTextField()->becomeFirstResponder();
    // The refused code is still in the field and typing adds to it, so without clearing it the
    // field would hold "111111246810".
    confirm->codeTextField()->setText("");
    type(confirm->codeTextField(), PhoneScenarioServer::kCode);
    ASSERT_TRUE(tap(confirm->doneButton()));
    // Success closes the whole presented navigation, so the wait is for no phone screen at all and
    // not for a step back to the attach screen.
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return !phoneScreen(); }));
    drain();
    EXPECT_FALSE(window->navigation->presentedViewController()) << "both phone screens closed";
    EXPECT_EQ(window->navigation->topViewController(), account);
    EXPECT_FALSE(platform::KeyboardDriver::shared().isVisible());
    EXPECT_EQ(server.lastRequest()->path, kPhoneConfirmPath);
    EXPECT_EQ(server.lastRequest()->param("phone_number"), "+447911123456");
    EXPECT_EQ(memberNumber(), "+447911123456");
    EXPECT_THAT(alertTexts(), IsEmpty());
}

// Runs two kinds of failure through one screen, one after the other, to show that it recovers and
// can send again after each.
TEST_F(PhoneNumberScenarioTest, AFailedCodeRequestIsShownAndAHandledRefusalOnlyStopsTheLoader) {
    struct Case {
        const char* name;
        int httpStatus;
        std::string body;
        std::vector<std::string> alerts;
    };
    // The first case is an HTTP 200 whose body reports the failure, and its message is shown. The
    // second is a 401, which brings no alert from this screen but must still stop the loader.
    const Case cases[] = {
        {"server failure",
         200,
         R"({"status":{"isSuccess":false,"message":"This number cannot take texts"}})",
         {": This number cannot take texts"}},
        {"session refused", 401, "{}", {}},
    };
    auto attach = openFromAccount();
    ASSERT_TRUE(attach);
    // Typed once, before the loop. The second case sends what the first one left in the field, so
    // a number lost on failure would break it.
    type(attach->phoneNumberTextField(), "7911123456");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Takes the place of the scripted validate route for this case.
        server.route("POST", kPhoneValidatePath, c.httpStatus, c.body);
        ASSERT_TRUE(tap(attach->sendCodeButton()));
        ASSERT_TRUE(waitForAnswer(attach->loaderView()));
        EXPECT_EQ(alertTexts(), c.alerts);
        EXPECT_FALSE(attach->sendCodeButton()->isHidden());
        EXPECT_TRUE(attach->loaderView()->isHidden());
        EXPECT_EQ(attach->phoneNumberTextField()->text(), "7911 123456");
        EXPECT_TRUE(attach->phoneNumberTextField()->isFirstResponder());
        EXPECT_EQ(phoneScreen(), attach) << "the screen stays";
        // Without this the first case's alert would still be up when the second case expects none.
        closeAlerts();
    }
}

// Covers the second button of the confirm screen, then a refused session on the confirm request. A
// successful resend gives no alert; a failed one does.
TEST_F(PhoneNumberScenarioTest, ResendAsksForTheSameNumberAndOnlyAFailureIsShown) {
    auto attach = openFromAccount();
    ASSERT_TRUE(attach);
    auto confirm = sendCode(attach);
    ASSERT_TRUE(confirm);
    // One character is enough to enable the button: the screen checks that there is a code, not
    // how long it is, and leaves the rest to the server.
    type(confirm->codeTextField(), "1");
    EXPECT_TRUE(confirm->doneButton()->isEnabled());
    confirm->codeTextField()->deleteBackward();
    EXPECT_FALSE(confirm->doneButton()->isEnabled()) << "an empty code cannot be sent";

    size_t before = server.requestCount();
    ASSERT_TRUE(tap(confirm->resendButton()));
    ASSERT_TRUE(waitForAnswer(confirm->loaderView()));
    ASSERT_EQ(server.requestCount(), before + 1);
    // A resend repeats the validate request with the number from the first screen; it does not
    // touch the confirm path.
    EXPECT_EQ(server.lastRequest()->path, kPhoneValidatePath);
    EXPECT_EQ(server.lastRequest()->param("phone_number"), "+447911123456");
    EXPECT_THAT(alertTexts(), IsEmpty());
    EXPECT_FALSE(confirm->resendButton()->isHidden());

    // A 500 with an empty object has no message of its own, so the test counts the alert and does
    // not compare its text.
    server.route("POST", kPhoneValidatePath, 500, "{}");
    ASSERT_TRUE(tap(confirm->resendButton()));
    ASSERT_TRUE(waitForAnswer(confirm->loaderView()));
    EXPECT_EQ(alertTexts().size(), 1u);
    EXPECT_EQ(phoneScreen(), confirm);
    closeAlerts();

    // The errors handler answers a refused session itself; the screen only stops loading.
    server.route("POST", kPhoneConfirmPath, 401, "{}");
    // The field is empty since the deleteBackward above, so the code typed here is sent whole.
    type(confirm->codeTextField(), PhoneScenarioServer::kCode);
    ASSERT_TRUE(tap(confirm->doneButton()));
    ASSERT_TRUE(waitForAnswer(confirm->loaderView()));
    EXPECT_THAT(alertTexts(), IsEmpty());
    EXPECT_FALSE(confirm->doneButton()->isHidden());
    EXPECT_EQ(phoneScreen(), confirm);
}

// Types a United States number under the British locale, so the same digits go from refused to
// accepted when the country changes.
TEST_F(PhoneNumberScenarioTest, ThePickerOverTheKeyboardChangesTheCountryAndItsCallingCode) {
    auto attach = openFromAccount();
    ASSERT_TRUE(attach);
    auto phone = attach->phoneNumberTextField();
    type(phone, "2025550143");
    EXPECT_FALSE(attach->sendCodeButton()->isEnabled()) << "not a number of the United Kingdom";

    ASSERT_TRUE(tap(attach->countryTextField()));
    drain();
    auto picker = attach->pickerView();
    ASSERT_TRUE(picker->pickerWindow()) << "the picker shows on the next turn";
    // The top edge works out at 403, and 403 + 264 = 667, so the window spans the full 375 width
    // and ends at the bottom edge of the screen.
    EXPECT_EQ(picker->pickerWindow()->frame(), (platform::Rect{0, 667 - 216 - 48, 375, 264}));
    const int64_t rows = picker->numberOfRowsInComponent(0);
    EXPECT_GT(rows, 200);
    // Shows that the countries service does name Antarctica. Otherwise its absence from the picker
    // could just mean that the name was missing from the start.
    bool localeNamesAntarctica = false;
    // The completion writes to a local and the flag is checked on the next statement, so this
    // relies on the completion running before the call returns.
    services->countriesService()->fetchCountriesWithCompletion(
        [&](QVCountriesService::Countries countries, std::optional<QVError>) {
            for (const auto& country : countries)
                localeNamesAntarctica |= country->name == "Antarctica";
        });
    EXPECT_TRUE(localeNamesAntarctica);
    EXPECT_EQ(rowTitled(*picker, "Antarctica"), -1) << "it has no numbering plan";
    EXPECT_EQ(rowTitle(*picker, picker->selectedRowInComponent(0)), "United Kingdom");
    // Starts at row 1 and compares with the row above. Equal names pass; the comparison is by
    // bytes, not by the rules of a language.
    for (int64_t row = 1; row < rows; ++row)
        ASSERT_LE(rowTitle(*picker, row - 1), rowTitle(*picker, row)) << "sorted by name";

    int64_t unitedStates = rowTitled(*picker, "United States");
    ASSERT_GE(unitedStates, 0);
    // Selecting the row changes the country right away, without DONE: the name, the calling code,
    // the grouping and the button all follow before the bar is touched.
    picker->spinComponentToRow(0, unitedStates);
    EXPECT_EQ(attach->countryTextField()->text(), "United States");
    EXPECT_EQ(phone->title(), "Your phone  (+1)");
    EXPECT_EQ(phone->text(), "202-555-0143") << "the number is read again for the new country";
    EXPECT_TRUE(attach->sendCodeButton()->isEnabled());

    auto bar = std::dynamic_pointer_cast<QVPickerAccessoryView>(picker->inputAccessoryView());
    ASSERT_TRUE(bar);
    // DONE moves the focus back to the number field, which takes the picker away.
    ASSERT_TRUE(tap(bar->button()));
    drain();
    EXPECT_TRUE(phone->isFirstResponder());
    EXPECT_FALSE(picker->pickerWindow()) << "DONE hides the picker";

    ASSERT_TRUE(tap(attach->sendCodeButton()));
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return phoneScreen() != attach; }));
    // The digits typed before the change are kept: 2025550143 now goes out with calling code 1.
    EXPECT_EQ(server.lastRequest()->param("phone_number"), "+12025550143");
}

// Covers a locale that names a language but no region, so there is no country to start from.
TEST_F(PhoneNumberScenarioTest, WithoutALocaleCountryNothingCanBeSentUntilOneIsPicked) {
    // Replaces the en_GB set by the constructor, and has to come before the screen opens and picks
    // its country.
    platform::Locale::setCurrentLocaleIdentifier("en");
    auto attach = openFromAccount();
    ASSERT_TRUE(attach);
    EXPECT_EQ(attach->countryTextField()->text(), "Select country");
    EXPECT_EQ(attach->phoneNumberTextField()->title(), "Your phone  (+0)");
    // These digits are a whole British number, yet without a country they cannot be checked, so
    // the button stays disabled.
    type(attach->phoneNumberTextField(), "7911123456");
    EXPECT_FALSE(attach->sendCodeButton()->isEnabled());

    // Keys that reach the country field leave the name alone.
    ASSERT_TRUE(tap(attach->countryTextField()));
    type(attach->countryTextField(), "12");
    EXPECT_EQ(attach->countryTextField()->text(), "Select country");
    drain();
    auto picker = attach->pickerView();
    int64_t unitedKingdom = rowTitled(*picker, "United Kingdom");
    ASSERT_GE(unitedKingdom, 0);
    // Picking the country reads the digits already typed again: they become "7911 123456" and the
    // button opens without another key.
    picker->spinComponentToRow(0, unitedKingdom);
    EXPECT_EQ(attach->phoneNumberTextField()->text(), "7911 123456");
    EXPECT_TRUE(attach->sendCodeButton()->isEnabled());
}

TEST_F(PhoneNumberScenarioTest, TheCloseButtonClosesTheAttachScreen) {
    auto attach = openFromAccount();
    ASSERT_TRUE(attach);
    auto close = attach->navigationItem()->leftBarButtonItem();
    ASSERT_TRUE(close);
    // Fires the bar button's action directly instead of sending a touch to its place on screen.
    close->sendAction();
    drain();
    EXPECT_FALSE(window->navigation->presentedViewController());
    // Zero requests in the whole test: neither the fixture's sign-in nor opening and closing the
    // screen contacts the server.
    EXPECT_EQ(server.requestCount(), 0u);
}

// A link opens the attach screen through the tab bar's router, in a navigation of its own over
// the current screen; with no account screen below, a confirmed number still closes both.
TEST_F(PhoneNumberScenarioTest, ScreensOpenedFromALinkCloseTogetherOnceTheNumberIsConfirmed) {
    // Stands for whatever screen is showing when the link arrives. The router presents over it, so
    // it has to be in the window and set as the transition handler before the call.
    auto current = std::make_shared<StandInScreen>();
    window = std::make_unique<presentationtest::NavigationWindow>(current);
    auto router = std::make_shared<QVTabBarRouter>();
    router->setTransitionHandler(current);
    router->showAttachPhoneNumber();
    drain();
    auto attach = std::dynamic_pointer_cast<QVAttachPhoneNumberViewController>(phoneScreen());
    ASSERT_TRUE(attach);
    EXPECT_TRUE(attach->output) << "the link's screen comes out of the storyboard injected";

    auto confirm = sendCode(attach);
    ASSERT_TRUE(confirm);
    type(confirm->codeTextField(), PhoneScenarioServer::kCode);
    ASSERT_TRUE(tap(confirm->doneButton()));
    // The same end as from the account screen: the presented navigation goes as a whole and the
    // screen below is back on top.
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return !phoneScreen(); }));
    drain();
    EXPECT_FALSE(window->navigation->presentedViewController());
    EXPECT_EQ(window->navigation->topViewController(), current);
    EXPECT_EQ(memberNumber(), "+447911123456");
}

// The see-through bar shows the screen's own ground, as on every other screen.
TEST_F(PhoneNumberScenarioTest, TheBarShowsTheScreensGround) {
    auto attach = openFromAccount();
    ASSERT_TRUE(attach);
    const auto ground = attach->view()->backgroundColor();
    ASSERT_TRUE(ground);
    // Compares pixels of the rendered screen, because a bar painting its own colour would not show
    // up in the view's properties.
    const auto picture = platform::ScreenRenderer::renderScreen();
    const auto expected = [&] {
        // Turns a colour component from 0 to 1 into a byte, rounding to the nearest: 0.5 gives
        // 127.5 and so 128. Plain truncation would give 127.
        const auto byte = [](double v) { return static_cast<uint8_t>(std::lround(v * 255)); };
        return drawtest::RGBA{byte(ground->red), byte(ground->green), byte(ground->blue), 255};
    }();
    // Two points at different heights and places, so a bar that covers just part of its area is
    // still noticed.
    for (const platform::Point point : {platform::Point{360, 40}, platform::Point{250, 62}})
        EXPECT_TRUE(drawtest::near(drawtest::at(picture, point.x, point.y), expected))
            << "the bar is not the screen's ground at " << point.x << ", " << point.y;
}

} // namespace
} // namespace onboardingtest

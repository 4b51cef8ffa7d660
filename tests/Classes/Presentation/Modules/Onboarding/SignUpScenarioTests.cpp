/*
 * Drives the e-mail, name and level pages of the sign-up wizard by taps and inserted text against
 * a loopback server, then checks the requests sent, the alerts shown and the state of the pages.
 * Tests start from openNameStep, which launches the app and submits a new address, or from
 * openLevelStep, which builds on it by filling and posting the name form. The JSON routed for a
 * step decides which page comes next, so a route has to be in place before the tap that sends the
 * request. Asynchronous results are awaited by running the main loop until a page, a request or a
 * released control is seen.
 */
#include "Classes/BusinessLogic/Models/Profile/QVInvestorLevel.h"
#include "Classes/BusinessLogic/Models/Session/QVSession.h"
#include "Classes/BusinessLogic/Services/Signup/QVSignupServiceImplementation.h"
#include "Classes/Presentation/CommonViews/Buttons/QVArrowButton.h"
#include "Classes/Presentation/CommonViews/Buttons/QVButton.h"
#include "Classes/Presentation/CommonViews/LoginNavigationController/QVLoginNavigationController.h"
#include "Classes/Presentation/CommonViews/TextInputs/QVTextField.h"
#include "Classes/Presentation/CommonViews/TextInputs/QVTextFieldCollection.h"
#include "Classes/Presentation/Modules/InvestorLevel/Presenter/QVInvestorLevelModuleOutput.h"
#include "Classes/Presentation/Modules/InvestorLevel/Presenter/QVInvestorLevelPresenter.h"
#include "Classes/Presentation/Modules/InvestorLevel/View/QVInvestorLevelBaseTableViewCell.h"
#include "Classes/Presentation/Modules/InvestorLevel/View/QVInvestorLevelViewController.h"
#include "Classes/Presentation/Modules/Landing/View/QVLandingViewController.h"
#include "Classes/Presentation/Modules/LoginEmail/View/QVLoginEmailViewController.h"
#include "Classes/Presentation/Modules/SignUp/View/QVSignUpViewController.h"
#include "Kit/KVBPullToRefresh/KVBLoaderView.h"
#include "Platform/Foundation/JSON.h"
#include "Platform/UI/AlertController.h"
#include "Platform/UI/KeyboardDriver.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/NavigationItem.h"
#include "Platform/UI/TableView.h"
#include "tests/Classes/Presentation/Modules/Onboarding/OnboardingFixture.h"

#include <gmock/gmock.h>

namespace onboardingtest {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kNameStepPath = "/api/v1/wizard/QVSUW_STEP0200_NAME/";
constexpr const char* kLevelStepPath = "/api/v1/wizard/QVSUW_STEP_0300_SENIORITY/";

// Keeps the very pointers it is handed, in order, so a test can check both how often a level was
// reported and that it is the same object as in the presenter's list.
class RecordingLevelOutput final : public QVInvestorLevelModuleOutput {
public:
    void moduleInvestorLevel(QVInvestorLevelModuleInput&,
                             const std::shared_ptr<QVInvestorLevel>& level) override {
        chosen.push_back(level);
    }
    std::vector<std::shared_ptr<QVInvestorLevel>> chosen;
};

class SignUpScenarioTest : public OnboardingFixture {
protected:
    // The sign-up service has to work on the fixture's own setup service. The cast result is used
    // directly, so the services under test must hand out a QVSignupServiceImplementation.
    SignUpScenarioTest() {
        std::dynamic_pointer_cast<QVSignupServiceImplementation>(services->signupService())
            ->applicationSetupService = applicationSetupService;
    }
    // The keyboard driver is shared by the whole process. Tests leave fields focused, so the
    // keyboard is hidden here to keep it from reaching into the next test.
    ~SignUpScenarioTest() override { platform::KeyboardDriver::shared().hide(); }

    // The name step's answer: nextStep brings up the level page, and the token in wizardData
    // becomes the session's token. With "w-7" the first test reads "w-7" back from the session
    // storage.
    static std::string stepAnswer(const std::string& token) {
        // A braced list made up only of pairs that start with a string becomes a JSON object,
        // while the two plain step names under signupSteps become an array.
        nlohmann::json answer = {
            {"wizardWorkFlow",
             {{"currentStep", "QVSUW_STEP0200_NAME"}, {"nextStep", "QVSUW_STEP_0300_SENIORITY"}}},
            {"signupSteps", {"QVSUW_STEP0200_NAME", "QVSUW_STEP_0300_SENIORITY"}},
            {"wizardData",
             {{"firstName", "Ada"},
              {"lastName", "Lovelace"},
              {"unique_id", "u-9"},
              {"token", token}}}};
        return envelope(true, answer);
    }

    // The level step's answer; without a next step the wizard ends.
    static std::string levelAnswer(const std::optional<std::string>& next) {
        nlohmann::json flow = {{"currentStep", "QVSUW_STEP_0300_SENIORITY"}};
        // The key is left out altogether when there is no next step, rather than being written as
        // null.
        if (next) flow["nextStep"] = *next;
        nlohmann::json answer = {{"wizardWorkFlow", flow},
                                 {"signupSteps", {"QVSUW_STEP_0300_SENIORITY"}}};
        return envelope(true, answer);
    }

    // Null whenever another kind of page is on top, so the same call serves to wait for the level
    // page to appear and to wait for it to go.
    std::shared_ptr<QVInvestorLevelViewController> levelPage() const {
        return std::dynamic_pointer_cast<QVInvestorLevelViewController>(loginPage());
    }

    // Signs a new member up through the name step, which leads to the level step.
    std::shared_ptr<QVInvestorLevelViewController> openLevelStep() {
        // Each stage returns null as soon as it fails, and the caller's ASSERT_TRUE on the page
        // reports it. The form is filled before the tap because the sign-up button starts out
        // disabled.
        auto page = openNameStep();
        if (!page) return nullptr;
        fill(page, "Ada", "Lovelace", "analytical-1");
        server.route("POST", kNameStepPath, 200, stepAnswer("w-7"));
        if (!tap(page->signupButton())) return nullptr;
        // The result of the wait is not needed: if it runs out, levelPage() below is still null
        // and the caller sees that.
        qvtest::runMainLoopUntil([&] { return levelPage() != nullptr; });
        drain();
        return levelPage();
    }

    // Looks the cell up in section 0 on each call instead of keeping it, so a check made after a
    // tap sees the cell the table shows at that moment.
    static std::shared_ptr<QVInvestorLevelBaseTableViewCell>
    levelCard(const std::shared_ptr<QVInvestorLevelViewController>& page, int64_t row) {
        return std::dynamic_pointer_cast<QVInvestorLevelBaseTableViewCell>(
            page->tableView()->cellForRowAtIndexPath({0, row}));
    }

    // Inserts straight into the field, one byte per call, so the text must be ASCII; a two-byte
    // letter would be torn into two broken inserts. It appends to what the field already holds.
    static void type(const std::shared_ptr<platform::TextField>& field, const std::string& text) {
        for (char c : text)
            field->insertText(std::string(1, c));
    }

    // A new address on the e-mail page opens the name step with it.
    std::shared_ptr<QVSignUpViewController> openNameStep() {
        // The code SUCCESS_NEWUSER makes the e-mail page go on to the name step.
        nlohmann::json answer = {{"status", {{"isSuccess", true}, {"code", "SUCCESS_NEWUSER"}}}};
        server.route("POST", "/api/v1/wizard/QVSUW_STEP0100_EMAIL/", 200, answer.dump());
        launch();
        if (!tap(landing->emailButton())) return nullptr;
        drain();
        auto email = std::dynamic_pointer_cast<QVLoginEmailViewController>(loginPage());
        if (!email) return nullptr;
        type(email->emailTextField(), "new.member@example.com");
        tap(email->nextButton());
        // The post is answered asynchronously, so the page is awaited by its type. If it does not
        // come, the cast at the end gives null.
        qvtest::runMainLoopUntil([&] {
            return std::dynamic_pointer_cast<QVSignUpViewController>(loginPage()) != nullptr;
        });
        drain();
        return std::dynamic_pointer_cast<QVSignUpViewController>(loginPage());
    }

    // Fills the fields by position: 0 takes the first name, 1 the last name, 2 the password. The
    // array holds three texts, so the page must have no more than three fields. An empty text
    // leaves its field focused but untouched.
    void fill(const std::shared_ptr<QVSignUpViewController>& page, const std::string& first,
              const std::string& last, const std::string& password) {
        auto fields = page->textFieldsCollection()->textFields();
        const std::string* texts[] = {&first, &last, &password};
        for (size_t i = 0; i < fields.size(); ++i) {
            fields[i]->becomeFirstResponder();
            type(fields[i], *texts[i]);
        }
    }
};

// Follows one member from the e-mail page to the end of the wizard, with the level's answer held
// back for a while to look at the page as it waits.
TEST_F(SignUpScenarioTest, ANewAddressSignsUpAndTheWizardEndsInTheTabBar) {
    auto page = openNameStep();
    ASSERT_TRUE(page);
    EXPECT_FALSE(page->signupButton()->isEnabled());
    fill(page, "Ada", "Lovelace", "analytical-1");
    ASSERT_TRUE(page->signupButton()->isEnabled());
    auto lastName = page->textFieldsCollection()->textFields()[1];
    lastName->becomeFirstResponder();
    // The field is cleared first so that the single blank is its whole content. This blank is also
    // what gets posted as the last name; the routed answer is fixed and does not depend on it.
    lastName->setText("");
    lastName->insertText(" ");
    EXPECT_TRUE(page->signupButton()->isEnabled()) << "a blank counts as a name";

    server.route("POST", kNameStepPath, 200, stepAnswer("w-7"));
    ASSERT_TRUE(tap(page->signupButton()));
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return levelPage() != nullptr; }));
    drain();
    auto request = server.lastRequest();
    EXPECT_EQ(request->path, kNameStepPath);
    // The address was typed on the previous page, so this shows that the wizard carries it into
    // the name step's request.
    EXPECT_EQ(request->param("email"), "new.member@example.com");
    ASSERT_TRUE(sessionStorage->session());
    EXPECT_EQ(sessionStorage->session()->token, "w-7");

    // The level's answer names no next step: the wizard ends on landing's road.
    auto gate = std::make_shared<qvtest::LoopbackServer::Gate>();
    // The gate holds the answer back until it is opened. Without it the answer could arrive before
    // the checks on the locked table and the running loader.
    server.route("POST", kLevelStepPath,
                 qvtest::LoopbackServer::Answer{
                     200, levelAnswer(std::nullopt), "application/json", {}, gate});
    auto levels = levelPage();
    auto wizard =
        std::dynamic_pointer_cast<QVLoginNavigationController>(levels->navigationController());
    ASSERT_TRUE(wizard);
    // The five is not the length of signupSteps, since the name step's answer lists only two. The
    // level page has index 0, so the name page before it is not counted.
    EXPECT_EQ(wizard->expectedControllersCount(), 5u);
    EXPECT_EQ(wizard->currentControllerIndex(), 0u);
    EXPECT_TRUE(wizard->shouldShowNavigationToolbar());
    EXPECT_FALSE(wizard->shouldShowNavigationButtons());
    EXPECT_FALSE(levels->navigationItem()->leftBarButtonItem()) << "the level step has no way back";
    ASSERT_TRUE(tap(levelCard(levels, 0)));
    EXPECT_FALSE(levels->tableView()->isUserInteractionEnabled()) << "no second choice meanwhile";
    EXPECT_TRUE(levelCard(levels, 0)->loaderView()->isAnimating());
    // A second tap on another card while the first request is pending. Its result is left
    // unchecked here; the list of role codes at the end shows whether it sent anything.
    tap(levelCard(levels, 2));
    drain();
    // Opened only after the second tap, so that tap falls inside the waiting time.
    gate->open();
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return topStandIn() != nullptr; }));
    drain();
    EXPECT_EQ(inputOf<RecordingTabBarInput>(topStandIn())->configured, 1);
    EXPECT_FALSE(landing->presentedViewController());
    // Gathers the role code of every request to the level step. Exactly one entry, the first
    // card's, proves that the tap on the third card was ignored.
    std::vector<std::string> levelRequests;
    for (const auto& sentRequest : server.requests()) {
        if (sentRequest.path == kLevelStepPath)
            levelRequests.push_back(sentRequest.param("roleCode"));
    }
    EXPECT_THAT(levelRequests, ElementsAre("QVROLE_0100_EXPERIENCED"));
}

// The names stop at the server's 200 characters (not bytes) and the password at its 128 bytes;
// a paste past the bound is refused whole, so the fields never grow without end.
TEST_F(SignUpScenarioTest, TheNamesAndThePasswordTakeNoMoreThanTheServerDoes) {
    auto page = openNameStep();
    ASSERT_TRUE(page);
    const auto fields = page->textFieldsCollection()->textFields();
    ASSERT_EQ(fields.size(), 3u);
    // Each letter is one character of two UTF-8 bytes, so the expected text is 200 characters but
    // 400 bytes. A limit counted in bytes would already stop at 100 letters and fail the
    // comparison.
    std::string twoHundredLetters;
    for (int i = 0; i < 200; ++i)
        twoHundredLetters += "\xC3\xA9";
    for (size_t name : {0, 1}) {
        fields[name]->becomeFirstResponder();
        // A key a letter, each two bytes long.
        for (int i = 0; i < 203; ++i)
            fields[name]->insertText("\xC3\xA9");
        // Of the 203 keys the last three are refused.
        EXPECT_EQ(fields[name]->text(), twoHundredLetters);
        // The field is already full, so this insert of 65,536 characters must leave it exactly as
        // it was, with no part of it taken.
        fields[name]->insertText(std::string(64 * 1024, 'n'));
        EXPECT_EQ(fields[name]->text(), twoHundredLetters);
    }
    fields[2]->becomeFirstResponder();
    // Typed as 130 separate keys: the first 128 are kept and the last two dropped.
    type(fields[2], std::string(130, 'p'));
    EXPECT_EQ(fields[2]->text(), std::string(128, 'p'));
    // A full field must still accept deletion: 128 characters become 127.
    fields[2]->deleteBackward();
    EXPECT_EQ(fields[2]->text(), std::string(127, 'p'));
}

TEST_F(SignUpScenarioTest, AFailedStepIsShownAndAHandledRefusalOnlyStopsTheLoader) {
    auto page = openNameStep();
    ASSERT_TRUE(page);
    // A short password does not keep the form from being submitted. It is refused on the device
    // with an alert, which the unchanged request count below confirms.
    fill(page, "Ada", "Lovelace", "short");
    size_t before = server.requestCount();
    ASSERT_TRUE(tap(page->signupButton()));
    drain();
    EXPECT_THAT(alertTexts(), ElementsAre("Invalid password: Please enter a valid one"));
    EXPECT_EQ(server.requestCount(), before);
    for (const auto& alert : platform::AlertController::presentedAlerts())
        alert->tapActionWithTitle("OK");
    drain();

    struct Case {
        const char* name;
        int httpStatus;
        std::string body;
        std::vector<std::string> alerts;
    };
    // An HTTP 200 whose status says isSuccess false is shown with the server's message. A 401 must
    // show no alert at all, yet still stop the loader.
    const Case cases[] = {
        {"server failure",
         200,
         R"({"status":{"isSuccess":false,"message":"Address taken"}})",
         {"Sign up failed: Address taken"}},
        {"session refused", 401, "{}", {}},
    };
    auto password = page->passwordTextField();
    password->becomeFirstResponder();
    // Typing appends, so without clearing, the field would hold "short" followed by the new
    // password.
    password->setText("");
    type(password, "analytical-1");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.route("POST", kNameStepPath, c.httpStatus, c.body);
        size_t sent = server.requestCount();
        ASSERT_TRUE(tap(page->signupButton()));
        // The order of the two waits matters. The loader is also still before the request goes
        // out, so waiting for it alone could succeed at once and check the page too early.
        ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return server.requestCount() > sent; }));
        ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return !page->loaderView()->isAnimating(); }));
        drain();
        EXPECT_EQ(alertTexts(), c.alerts);
        EXPECT_EQ(page->signupButton()->alpha(), 1);
        // The alert is closed before the next case, which compares the whole list of alert texts
        // and expects none.
        for (const auto& alert : platform::AlertController::presentedAlerts())
            alert->tapActionWithTitle("OK");
        drain();
    }
}

// Uses the Return key instead of the button, first with an incomplete form and then with a
// complete one.
TEST_F(SignUpScenarioTest, ReturnInThePasswordSendsTheStepOnceTheKeyboardHasHidden) {
    auto page = openNameStep();
    ASSERT_TRUE(page);
    // The last name stays empty, so Return in the password must neither post nor show an alert.
    fill(page, "Ada", "", "analytical-1");
    size_t before = server.requestCount();
    auto password = page->passwordTextField();
    password->becomeFirstResponder();
    password->pressReturn();
    drain();
    EXPECT_EQ(server.requestCount(), before) << "an empty last name sends nothing";
    EXPECT_THAT(alertTexts(), IsEmpty());

    server.route("POST", kNameStepPath, 200, stepAnswer("w-8"));
    page->textFieldsCollection()->textFields()[1]->becomeFirstResponder();
    type(page->textFieldsCollection()->textFields()[1], "Lovelace");
    password->becomeFirstResponder();
    password->pressReturn();
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return levelPage() != nullptr; }));
    // The count covers requests to any path, so a step posted twice by one Return would show here
    // as before + 2.
    EXPECT_EQ(server.requestCount(), before + 1);
}

TEST_F(SignUpScenarioTest, TheLevelCardsReadTitleThenSummaryWithOnlyTheTitleInSemibold) {
    auto page = openLevelStep();
    ASSERT_TRUE(page);
    ASSERT_EQ(page->tableView()->numberOfRowsInSection(0), 4);
    const char* const expected[] = {
        "Experienced institutional investor or manager",
        "Junior-level institutional investor or manager",
        "Student or graduate exploring institutional investor career path",
        "Other (e.g. recruiter, reporter, service provider, etc.)",
    };
    // Each row's full text is compared first; the fonts are then sampled at one character of the
    // title and one of the summary.
    for (int64_t row = 0; row < 4; ++row) {
        auto card = levelCard(page, row);
        ASSERT_TRUE(card);
        auto text = card->textLabel()->attributedText();
        ASSERT_TRUE(text);
        EXPECT_EQ(text->string(), expected[row]);
        auto title = text->attributesAtIndex(0).font;
        // Skips the title and the one character that separates it from the summary. A title of
        // five characters fills indexes 0 to 4, the separator is 5, and index 6 is the summary's
        // first character.
        auto summary = text->attributesAtIndex(card->title().size() + 1).font;
        ASSERT_TRUE(title && summary);
        EXPECT_EQ(title->weight, platform::FontWeight::Semibold);
        EXPECT_TRUE(title->monospacedDigits);
        EXPECT_EQ(summary->weight, platform::FontWeight::Regular);
        EXPECT_FALSE(card->loaderView()->isAnimating());
    }
}

TEST_F(SignUpScenarioTest, AFailedLevelIsShownAndAHandledRefusalOnlyReleasesTheCards) {
    auto page = openLevelStep();
    ASSERT_TRUE(page);
    struct Case {
        const char* name;
        int httpStatus;
        std::string body;
        std::vector<std::string> alerts;
    };
    // The server's message follows the colon with nothing before it, unlike the name step's alert,
    // which reads "Sign up failed: ".
    const Case cases[] = {
        {"server failure",
         200,
         R"({"status":{"isSuccess":false,"message":"Level refused"}})",
         {": Level refused"}},
        {"session refused", 401, "{}", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.route("POST", kLevelStepPath, c.httpStatus, c.body);
        size_t sent = server.requestCount();
        ASSERT_TRUE(tap(levelCard(page, 1)));
        // The table also accepts touches before the request is sent, so the request is awaited
        // first and the release of the table after it.
        ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return server.requestCount() > sent; }));
        ASSERT_TRUE(qvtest::runMainLoopUntil(
            [&] { return page->tableView()->isUserInteractionEnabled(); }));
        drain();
        EXPECT_EQ(alertTexts(), c.alerts);
        // The cleared selection matters for the next case too, which taps the same row again.
        EXPECT_TRUE(page->tableView()->indexPathsForSelectedRows().empty());
        EXPECT_FALSE(levelCard(page, 1)->loaderView()->isAnimating());
        EXPECT_EQ(levelPage(), page) << "the member stays to choose again";
        for (const auto& alert : platform::AlertController::presentedAlerts())
            alert->tapActionWithTitle("OK");
        drain();
    }
}

TEST_F(SignUpScenarioTest, TheLevelTitleTakesTwoLinesOnlyOnATallScreen) {
    auto page = openLevelStep();
    ASSERT_TRUE(page);
    struct Case {
        double height;
        const char* text;
        double pointSize;
    };
    // The width stays at 320 in both cases, so only the height can account for the change of title
    // and font size.
    for (const auto& c : {Case{480, QVInvestorLevelViewController::kWideTitle, 16},
                          Case{568, QVInvestorLevelViewController::kTallTitle, 24}}) {
        SCOPED_TRACE(c.height);
        page->view()->setFrame({0, 0, 320, c.height});
        // Forces the layout pass now; otherwise the label and the frames read below could still
        // belong to the previous size.
        page->view()->layoutIfNeeded();
        EXPECT_EQ(page->titleLabel()->text(), c.text);
        EXPECT_EQ(page->titleLabel()->font().pointSize, c.pointSize);
        auto title = page->titleLabel()->frame();
        // The table begins 10 points under the title, whatever its height. A title at y 20 that is
        // 60 high would put the table at 90.
        EXPECT_EQ(page->tableView()->frame().origin.y, title.origin.y + title.size.height + 10);
    }
}

TEST_F(SignUpScenarioTest, ReturningToTheLevelStepLeavesNoCardSelected) {
    auto page = openLevelStep();
    ASSERT_TRUE(page);
    // The answer names the name step as the next one, which puts a page of another type on top, so
    // levelPage() turns null and ends the wait.
    server.route("POST", kLevelStepPath, 200, levelAnswer("QVSUW_STEP0200_NAME"));
    ASSERT_TRUE(tap(levelCard(page, 3)));
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return levelPage() == nullptr; }));
    drain();
    EXPECT_EQ(server.lastRequest()->param("roleCode"), "QVROLE_0400_OTHER");
    EXPECT_TRUE(page->tableView()->isUserInteractionEnabled());
    page->navigationController()->popViewControllerAnimated(false);
    drain();
    // The same object has to be on top again, not a new level page. A new one would have no
    // selection anyway and would prove nothing about clearing it.
    ASSERT_EQ(levelPage(), page);
    EXPECT_TRUE(page->tableView()->indexPathsForSelectedRows().empty());
    EXPECT_FALSE(levelCard(page, 3)->loaderView()->isAnimating());
}

// Turns the wizard's level page into the profile editor's chooser by giving its presenter an
// output.
TEST_F(SignUpScenarioTest, InTheProfileEditorTheChosenLevelIsHandedBackWithoutARequest) {
    auto page = openLevelStep();
    ASSERT_TRUE(page);
    auto presenter = std::dynamic_pointer_cast<QVInvestorLevelPresenter>(page->moduleInput);
    ASSERT_TRUE(presenter);
    auto output = std::make_shared<RecordingLevelOutput>();
    presenter->moduleOutput = output;
    // Called by hand because the page appeared before it had an output. The bar button depends on
    // the output: in the wizard, without one, there is none.
    page->viewWillAppear(false);
    ASSERT_TRUE(page->navigationItem()->leftBarButtonItem()) << "the editor's chooser cancels";
    size_t before = server.requestCount();
    ASSERT_TRUE(tap(levelCard(page, 2)));
    drain();
    EXPECT_EQ(server.requestCount(), before);
    ASSERT_EQ(output->chosen.size(), 1u);
    // Compares pointers, not contents: row 2 must hand back entry 2 of the presenter's list
    // itself.
    EXPECT_EQ(output->chosen[0], presenter->investorLevels->at(2)) << "the list's own object";
    EXPECT_EQ(output->chosen[0]->uniqueID, "QVROLE_0300_STUDENT");
}

} // namespace
} // namespace onboardingtest

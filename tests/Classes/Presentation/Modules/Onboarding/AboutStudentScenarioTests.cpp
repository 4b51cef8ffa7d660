/*
 * Drives the sign-up wizard's school step with taps and typed text against a loopback server, then
 * checks the form, the NEXT button and the posts that arrive. Each test starts with
 * openSchoolStep, which stores the page and the wizard; fillAll called before it would dereference
 * a null page. Taps and answers take effect on the main loop, so the tests drain it, or run it
 * until a condition holds, before they look at the outcome.
 */
#include "Classes/Presentation/CommonViews/Buttons/QVArrowButton.h"
#include "Classes/Presentation/CommonViews/LoginNavigationController/QVLoginNavigationController.h"
#include "Classes/Presentation/CommonViews/PickerView/QVPickerView.h"
#include "Classes/Presentation/CommonViews/TextInputs/QVTextField.h"
#include "Classes/Presentation/Modules/AboutStudent/View/QVAboutStudentViewController.h"
#include "Kit/KVBPullToRefresh/KVBLoaderView.h"
#include "Platform/UI/BarButtonItem.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/NavigationItem.h"
#include "Platform/UI/TouchSynthesizer.h"
#include "Platform/UI/Window.h"
#include "Platform/UI/WindowStack.h"
#include "tests/Classes/Presentation/Modules/Onboarding/SignUpWizardFixture.h"

#include <gmock/gmock.h>

namespace onboardingtest {
namespace {

// The same identifier is the last segment of the path below. If only one of them changed, the
// routed answers and the search through the recorded requests would miss the post.
constexpr const char* kSchoolStep = "QVSUW_STEP_0400_EDUCATION";
constexpr const char* kSchoolPath = "/api/v1/wizard/QVSUW_STEP_0400_EDUCATION/";

// The school step, reached as a student reaches it: name step, then the level step.
class AboutStudentScenarioTest : public SignUpWizardFixture {
protected:
    // The cast gives null when the walk ends on another kind of screen, so callers wrap the call
    // in ASSERT_TRUE before they touch page.
    std::shared_ptr<QVAboutStudentViewController>
    openSchoolStep(const std::vector<std::string>& steps) {
        page = std::dynamic_pointer_cast<QVAboutStudentViewController>(
            walkPastTheLevelStep(kSchoolStep, steps));
        wizardSteps = wizard();
        return page;
    }
    // The tap gives the field the focus that type() relies on. A failed ASSERT_TRUE returns only
    // from this helper: the failure is recorded, but the calling test goes on.
    void fill(const std::shared_ptr<QVTextField>& field, const std::string& text) {
        ASSERT_TRUE(tap(field));
        type(text);
    }
    // Leaves the country out, so NEXT stays disabled afterwards until the country field has been
    // tapped.
    void fillAll(const std::string& year) {
        fill(page->schoolNameTextField(), "Harbour Institute");
        fill(page->degreeTextField(), "MBA");
        fill(page->fieldOfStudyTextField(), "Finance");
        fill(page->graduationYearTextField(), year);
    }
    // Also false when no wizard was found, so an expected false does not prove that the wizard
    // exists.
    bool forwardEnabled() const { return wizardSteps && wizardSteps->forwardButtonEnabled(); }

    const std::vector<std::string> kFullSteps = {"QVSUW_STEP0200_NAME", "QVSUW_STEP_0300_SENIORITY",
                                                 kSchoolStep};
    std::shared_ptr<QVAboutStudentViewController> page;
    std::shared_ptr<QVLoginNavigationController> wizardSteps;
};

TEST_F(AboutStudentScenarioTest, TheStudentFillsTheFormAndThePostCarriesIt) {
    ASSERT_TRUE(openSchoolStep(kFullSteps));
    ASSERT_TRUE(wizardSteps);
    EXPECT_EQ(wizardSteps->currentControllerIndex(), 1u);
    EXPECT_EQ(page->countryTextField()->text(), "Select country");
    EXPECT_EQ(page->titleLabel()->text(), "Where do you\nstudy?");
    EXPECT_FALSE(forwardEnabled());

    fillAll("2027");
    EXPECT_FALSE(forwardEnabled()) << "no country until its field was focused";

    // The first focus fills the locale's country and turns the wheel, shown at once, to it.
    ASSERT_TRUE(tap(page->countryTextField()));
    drain();
    auto picker = page->pickerView();
    EXPECT_EQ(page->countryTextField()->text(), "United States");
    ASSERT_GT(picker->numberOfRowsInComponent(0), 200);
    auto middle = std::dynamic_pointer_cast<platform::Label>(
        picker->viewForRowForComponent(picker->selectedRowInComponent(0), 0));
    ASSERT_TRUE(middle) << "the first list is on show at once";
    EXPECT_EQ(middle->text(), "United States");
    EXPECT_TRUE(forwardEnabled());

    // A tap on the row under the middle turns the wheel to it and picks its country.
    const int64_t next = picker->selectedRowInComponent(0) + 1;
    auto below =
        std::dynamic_pointer_cast<platform::Label>(picker->viewForRowForComponent(next, 0));
    ASSERT_TRUE(below);
    // Copied before the tap, so the check afterwards does not depend on what this label shows once
    // the wheel has turned.
    const std::string nextCountry = below->text();
    ASSERT_TRUE(tap(below));
    drain();
    EXPECT_EQ(page->countryTextField()->text(), nextCountry);

    // Typing reaches no other field than the one being edited; clearing one disables NEXT.
    ASSERT_TRUE(tap(page->degreeTextField()));
    EXPECT_TRUE(qvtest::runMainLoopUntil([&] { return !picker->superview(); }))
        << "another row hides the wheel";
    // One backspace for each letter of "MBA", so the field ends up empty; another degree in
    // fillAll needs another count here.
    for (int i = 0; i < 3; ++i)
        page->degreeTextField()->deleteBackward();
    drain();
    EXPECT_FALSE(forwardEnabled());
    type("MSc");
    EXPECT_TRUE(forwardEnabled());

    // The answer waits for gate->open(), so the loader can be seen while the post is under way.
    // Without the gate the answer could arrive before isAnimating is read.
    auto gate = std::make_shared<qvtest::LoopbackServer::Gate>();
    server.route(
        "POST", kSchoolPath,
        qvtest::LoopbackServer::Answer{
            200, stepAnswer(kSchoolStep, std::nullopt, kFullSteps), "application/json", {}, gate});
    ASSERT_TRUE(tap(wizardSteps->forwardButton()));
    drain();
    EXPECT_TRUE(wizardSteps->loaderView()->isAnimating());
    gate->open();
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return topStandIn() != nullptr; }));
    std::vector<qvtest::LoopbackServer::Request> posts;
    // The server records the requests of the whole walk, so the posts are picked out by path.
    // Exactly one shows that a single tap on NEXT does not send the form twice.
    for (const auto& request : server.requests())
        if (request.path == kSchoolPath) posts.push_back(request);
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].param("schoolName"), "Harbour Institute");
    EXPECT_EQ(posts[0].param("degree"), "MSc");
    EXPECT_EQ(posts[0].param("field"), "Finance");
    EXPECT_EQ(posts[0].param("graduationYear"), "2027");
    // The wheel went one row past the United States, so the code must have two characters and
    // differ from US. The exact code would depend on the order of the country list.
    EXPECT_EQ(posts[0].param("countryCode").size(), 2u);
    EXPECT_NE(posts[0].param("countryCode"), "US");
}

TEST_F(AboutStudentScenarioTest, TheGraduationYearTakesUpToNineCharacters) {
    ASSERT_TRUE(openSchoolStep(kFullSteps));
    // With the other texts filled here and the country by the tap below, NEXT depends on the year
    // alone.
    fillAll("");
    ASSERT_TRUE(tap(page->countryTextField()));
    drain();
    struct Case {
        const char* year;
        bool valid;
    };
    // Lengths 0 and 10 lie just outside the limits, 1 and 9 just inside. Only the length counts:
    // "1" passes as a year. The rows share one page, so each has to replace the text left by the
    // one before.
    const Case cases[] = {{"", false}, {"1", true}, {"123456789", true}, {"1234567890", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.year);
        auto year = page->graduationYearTextField();
        ASSERT_TRUE(tap(year));
        // The tap put the caret where it fell: the whole year is selected and deleted.
        year->setSelectedTextRange(platform::TextRange{0, year->text().size()});
        year->deleteBackward();
        type(c.year);
        drain();
        EXPECT_EQ(page->graduationYearTextField()->text(), c.year);
        EXPECT_EQ(forwardEnabled(), c.valid);
    }
}

// Each text stops at the server's 200 characters, and a paste past it is refused whole; the
// year past nine characters stays the validator's to refuse.
TEST_F(AboutStudentScenarioTest, TheTextsTakeNoMoreThanTheServerDoes) {
    ASSERT_TRUE(openSchoolStep(kFullSteps));
    for (const auto& field : {page->schoolNameTextField(), page->degreeTextField(),
                              page->fieldOfStudyTextField(), page->graduationYearTextField()}) {
        ASSERT_TRUE(tap(field));
        // From 199 characters there is room for one more: "t" becomes the 200th, and "u" and "v"
        // are dropped.
        field->setText(std::string(199, 's'));
        type("tuv");
        EXPECT_EQ(field->text(), std::string(199, 's') + "t");
        // The field is full by now, so the size must stay at 200 after this insert of 65536
        // characters.
        field->insertText(std::string(64 * 1024, 'w'));
        EXPECT_EQ(field->text().size(), 200u);
    }
}

TEST_F(AboutStudentScenarioTest, ARefusedPostKeepsTheFormAndAHandledOneOnlyStopsTheLoader) {
    ASSERT_TRUE(openSchoolStep(kFullSteps));
    fillAll("2030");
    ASSERT_TRUE(tap(page->countryTextField()));
    drain();
    // This also proves that wizardSteps is not null, which the loop below relies on.
    ASSERT_TRUE(forwardEnabled());
    struct Case {
        const char* name;
        int httpStatus;
        std::string body;
        std::vector<std::string> alerts;
        bool forwardAfter;
    };
    // A refusal inside a 200 answer raises an alert and leaves NEXT disabled; a 401 raises none
    // and leaves NEXT enabled.
    const Case cases[] = {
        {"server failure",
         200,
         R"({"status":{"isSuccess":false,"message":"School refused"}})",
         {": School refused"},
         false},
        {"session refused", 401, "{}", {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.route("POST", kSchoolPath, c.httpStatus, c.body);
        const size_t sent = server.requestCount();
        // The first case ends with NEXT disabled, so it is switched on by hand; otherwise the
        // second case could not send its post.
        wizardSteps->setForwardButtonEnabled(true);
        ASSERT_TRUE(tap(wizardSteps->forwardButton()));
        // The request has to be seen first. The loader is also at rest before the post starts, so
        // waiting for it alone could end too early.
        ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return server.requestCount() > sent; }));
        ASSERT_TRUE(
            qvtest::runMainLoopUntil([&] { return !wizardSteps->loaderView()->isAnimating(); }));
        drain();
        EXPECT_EQ(alertTexts(), c.alerts);
        EXPECT_EQ(forwardEnabled(), c.forwardAfter);
        EXPECT_EQ(loginPage(), page);
        EXPECT_EQ(page->schoolNameTextField()->text(), "Harbour Institute");
        closeAlerts();
    }
}

// After the school step with nothing further in the server's list, SKIP goes to the type step.
TEST_F(AboutStudentScenarioTest, SkipPostsNothingAndFallsBackToTheTypeStep) {
    ASSERT_TRUE(openSchoolStep(kFullSteps));
    auto skip = page->navigationItem()->rightBarButtonItem();
    ASSERT_TRUE(skip && skip->customView());
    const auto skipPoint = platform::TouchSynthesizer::screenPointOfViewCenter(skip->customView());
    // A tap lands on whatever view lies on top at that point, so the test waits until the middle
    // of SKIP belongs to SKIP or one of its subviews.
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] {
        auto key = platform::WindowStack::shared().keyWindow();
        auto hit = key ? key->hitTest(skipPoint) : nullptr;
        return hit && hit->isDescendantOfView(skip->customView().get());
    }));
    ASSERT_TRUE(tap(skip->customView()));
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] {
        auto top = loginPage();
        return top && top->restorationIdentifier() == "QVSUW_STEP_0500_INVESTORTYPE";
    }));
    // The type step loads its own list from the server, so the check goes by path and not by the
    // number of requests.
    for (const auto& request : server.requests())
        EXPECT_NE(request.path, kSchoolPath) << "a skipped step posts nothing";
}

} // namespace
} // namespace onboardingtest

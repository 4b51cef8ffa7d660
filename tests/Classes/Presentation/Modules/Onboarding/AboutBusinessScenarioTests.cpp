/*
 * Walks the sign-up wizard's business step as a member would, with synthesized taps and typing
 * against a loopback server, and checks what the screen shows and what it posts. The job title and
 * company fields share one suggestion list, the country comes from a wheel, and the wizard's
 * forward button comes on once all three are filled. Tests open the step through the fixture's
 * walk, focus a field before typing into it, then wait on the main loop for the list, a request or
 * the next page. Other cases cover skipping the step, text limits, the caret, a locale without a
 * region and the heading's size.
 */
#include "Classes/BusinessLogic/Services/Signup/QVSignupServiceImplementation.h"
#include "Classes/Presentation/CommonViews/Buttons/QVArrowButton.h"
#include "Classes/Presentation/CommonViews/Buttons/QVButton.h"
#include "Classes/Presentation/CommonViews/Buttons/QVRadioButton.h"
#include "Classes/Presentation/CommonViews/LoginNavigationController/QVLoginNavigationController.h"
#include "Classes/Presentation/CommonViews/PickerView/QVPickerView.h"
#include "Classes/Presentation/CommonViews/TablePickerView/QVTablePickerView.h"
#include "Classes/Presentation/CommonViews/TablePickerView/QVTablePickerViewItem.h"
#include "Classes/Presentation/CommonViews/TextInputs/QVTextField.h"
#include "Classes/Presentation/CommonViews/TextInputs/QVTextFieldCollection.h"
#include "Classes/Presentation/Modules/AboutBusiness/View/QVAboutBusinessViewController.h"
#include "Classes/Presentation/Modules/InvestorLevel/View/QVInvestorLevelBaseTableViewCell.h"
#include "Classes/Presentation/Modules/InvestorLevel/View/QVInvestorLevelViewController.h"
#include "Classes/Presentation/Modules/Landing/View/QVLandingViewController.h"
#include "Classes/Presentation/Modules/LoginEmail/View/QVLoginEmailViewController.h"
#include "Classes/Presentation/Modules/SignUp/View/QVSignUpViewController.h"
#include "Kit/KVBPullToRefresh/KVBLoaderView.h"
#include "Platform/Device/Application.h"
#include "Platform/Foundation/JSON.h"
#include "Platform/Foundation/Locale.h"
#include "Platform/UI/AlertController.h"
#include "Platform/UI/BarButtonItem.h"
#include "Platform/UI/KeyboardDriver.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/Layer.h"
#include "Platform/UI/NavigationItem.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TextInput.h"
#include "Platform/UI/TouchSynthesizer.h"
#include "Platform/UI/Window.h"
#include "Platform/UI/WindowStack.h"
#include "tests/Classes/Presentation/Modules/Onboarding/SignUpWizardFixture.h"

#include <gmock/gmock.h>

namespace onboardingtest {
namespace {

using testing::ElementsAre;

// The part before the last slash is the step's identifier, so it has to agree with the entry in
// the step lists below.
constexpr const char* kTitlePath = "/api/v1/wizard/QVSUW_STEP_0400_TITLE/";
constexpr const char* kJobsPath = "/api/v1/catalogue/job-titles/";
constexpr const char* kFirmsPath = "/api/v1/catalogue/firms/";

// The business step, reached as a new member reaches it: name step, then the level step.
class AboutBusinessScenarioTest : public SignUpWizardFixture {
protected:
    // Null when another page is on top, so comparing the result with an earlier page also shows
    // that the wizard has not moved on.
    std::shared_ptr<QVAboutBusinessViewController> businessPage() const {
        return std::dynamic_pointer_cast<QVAboutBusinessViewController>(loginPage());
    }

    // Null when the walk ends on some other page, so callers assert on the result before they use
    // it.
    std::shared_ptr<QVAboutBusinessViewController>
    openBusinessStep(const std::vector<std::string>& steps) {
        return std::dynamic_pointer_cast<QVAboutBusinessViewController>(
            walkPastTheLevelStep("QVSUW_STEP_0400_TITLE", steps));
    }

    // Waits for the suggestion list to come up with its rows, lifted and faded in.
    bool waitForSuggestions(const std::shared_ptr<QVAboutBusinessViewController>& page) {
        // All three conditions are needed: the list can be showing before its rows are in, and
        // with rows while it is still fading. A timeout gives false, and the queue is drained
        // either way.
        bool up = qvtest::runMainLoopUntil([&] {
            return page->isTablePickerShowing() && !page->tablePickerView()->items().empty() &&
                   page->tablePickerView()->alpha() == 1;
        });
        drain();
        return up;
    }

    std::vector<std::string>
    suggestions(const std::shared_ptr<QVAboutBusinessViewController>& page) {
        // Kept in row order, so ElementsAre checks the order of the suggestions as well as their
        // texts.
        std::vector<std::string> titles;
        for (const auto& item : page->tablePickerView()->items())
            titles.push_back(item->title);
        return titles;
    }

    // The business step is last, so posting it ends the wizard. The first identifier has no
    // underscore after STEP, unlike the other two, and must be written that way.
    const std::vector<std::string> kFullSteps = {"QVSUW_STEP0200_NAME", "QVSUW_STEP_0300_SENIORITY",
                                                 "QVSUW_STEP_0400_TITLE"};
};

TEST_F(AboutBusinessScenarioTest, TheMemberTypesPicksAndTicksAndThePostCarriesIt) {
    server.route("GET", kJobsPath, [](const qvtest::LoopbackServer::Request& request) {
        // The first title repeats the query as the server decoded it, so the list itself shows
        // whether the typed text arrived whole.
        nlohmann::json titles = {request.param("q") + " analyst", "Associate"};
        return qvtest::LoopbackServer::Answer{
            200, envelope(true, {{"job_titles", titles}}), "application/json", {}, nullptr};
    });
    server.route("GET", kFirmsPath, 200,
                 envelope(true, {{"firms",
                                  {{{"firm_id", "f-1"}, {"firm_name", "Acme Capital"}},
                                   {{"firm_id", "f-2"}, {"firm_name", "Acme Partners"}}}}}));
    auto page = openBusinessStep(kFullSteps);
    ASSERT_TRUE(page);
    auto steps = wizard();
    ASSERT_TRUE(steps);
    // The step is third in kFullSteps but has index 1, so this index is not a position in that
    // list.
    EXPECT_EQ(steps->currentControllerIndex(), 1u);
    EXPECT_TRUE(steps->shouldShowNavigationToolbar());
    EXPECT_TRUE(steps->shouldShowNavigationButtons());
    EXPECT_FALSE(steps->forwardButtonEnabled());
    EXPECT_TRUE(page->navigationItem()->rightBarButtonItem()) << "SKIP";
    // The prompt is the field's actual text, yet it does not count as a country: the forward
    // button stays off until a real one replaces it.
    EXPECT_EQ(page->countryTextField()->text(), "Select country");

    // Query syntax typed into the field stays inside the one "q" value.
    ASSERT_TRUE(tap(page->jobTitleTextField()));
    type("a&b=c/..");
    ASSERT_TRUE(waitForSuggestions(page));
    // Each keystroke asked; under load the answers and the requests' arrival may come in any
    // order, so the full text's request is looked for among them.
    std::optional<qvtest::LoopbackServer::Request> sent;
    for (const auto& request : server.requests()) {
        if (request.path == kJobsPath && request.param("q") == "a&b=c/..") sent = request;
    }
    ASSERT_TRUE(sent);
    // Had the text gone out unescaped, "a&b=c/.." would have split into q=a and b=c/.., which is
    // two parameters.
    EXPECT_EQ(sent->params.size(), 1u);
    EXPECT_THAT(suggestions(page), ElementsAre("a&b=c/.. analyst", "Associate"));
    // The field rides 8 points under the status bar, bordered, over the list.
    auto field = page->jobTitleTextField();
    // The field itself moves between the form and the list's container, so its superview tells
    // which of the two states the page is in.
    EXPECT_EQ(field->superview(), page->tablePickerContainerView());
    EXPECT_EQ(field->frame().origin.y,
              platform::Application::shared()->statusBarFrame().size.height + 8);
    EXPECT_EQ(field->layer()->borderWidth(), 1);
    EXPECT_EQ(page->scrollView()->alpha(), 0);
    EXPECT_FALSE(steps->forwardButtonEnabled()) << "no company and no country yet";

    // A pick writes the suggestion, lowers the field into the form and searches nothing.
    size_t before = server.requestCount();
    // Section 0, row 1 is the second suggestion, "Associate", whose text differs from what was
    // typed, so the check below can only pass through the pick.
    auto row = page->tablePickerView()->tableView()->cellForRowAtIndexPath({0, 1});
    ASSERT_TRUE(tap(row));
    drain();
    EXPECT_EQ(field->text(), "Associate");
    EXPECT_EQ(field->superview(), page->textFieldCollection()->contentView());
    EXPECT_EQ(field->layer()->borderWidth(), 0);
    EXPECT_TRUE(page->tablePickerContainerView()->isHidden());
    EXPECT_EQ(page->scrollView()->alpha(), 1);
    // Writing the picked text into the field must not count as typing, or it would start a search
    // and bring the list back.
    EXPECT_EQ(server.requestCount(), before);

    ASSERT_TRUE(tap(page->companyTextField()));
    type("Acme");
    ASSERT_TRUE(waitForSuggestions(page));
    // The company field uses the same container that the job title field has just left.
    EXPECT_EQ(page->companyTextField()->superview(), page->tablePickerContainerView());
    EXPECT_THAT(suggestions(page), ElementsAre("Acme Capital", "Acme Partners"));
    ASSERT_TRUE(tap(page->tablePickerView()->tableView()->cellForRowAtIndexPath({0, 0})));
    drain();
    EXPECT_EQ(page->companyTextField()->text(), "Acme Capital");
    EXPECT_FALSE(steps->forwardButtonEnabled()) << "the country is still unset";

    // The first focus of the country field fills the locale's country and turns the wheel to it.
    ASSERT_TRUE(tap(page->countryTextField()));
    drain();
    auto picker = page->pickerView();
    EXPECT_EQ(page->countryTextField()->text(), "United States");
    ASSERT_GT(picker->numberOfRowsInComponent(0), 200);
    auto middle = std::dynamic_pointer_cast<platform::Label>(
        picker->viewForRowForComponent(picker->selectedRowInComponent(0), 0));
    // The view is null when the wheel has no label for that row, so this also shows that the rows
    // have been laid out.
    ASSERT_TRUE(middle) << "the first list is on show at once";
    EXPECT_EQ(middle->text(), "United States");
    EXPECT_TRUE(picker->pickerWindow() && !picker->pickerWindow()->isHidden());
    EXPECT_EQ(page->countryTextField()->inputView(), picker)
        << "the keys would be drawn over the wheel";
    EXPECT_TRUE(steps->forwardButtonEnabled());

    // A tap on the row under the middle turns the wheel to it.
    const int64_t next = picker->selectedRowInComponent(0) + 1;
    auto below =
        std::dynamic_pointer_cast<platform::Label>(picker->viewForRowForComponent(next, 0));
    ASSERT_TRUE(below);
    // Copied before the tap, so the comparison below does not depend on what this label shows once
    // the wheel has turned.
    const std::string nextCountry = below->text();
    ASSERT_TRUE(tap(below));
    drain();
    EXPECT_EQ(picker->selectedRowInComponent(0), next);
    EXPECT_EQ(page->countryTextField()->text(), nextCountry);

    // At most one option is ticked; tapping the ticked one unticks it.
    ASSERT_TRUE(tap(page->retiredButton()));
    ASSERT_TRUE(tap(page->inTransitionButton()));
    EXPECT_TRUE(page->inTransitionButton()->isSelected());
    EXPECT_FALSE(page->retiredButton()->isSelected());
    ASSERT_TRUE(tap(page->inTransitionButton()));
    EXPECT_FALSE(page->inTransitionButton()->isSelected());
    // This one is left ticked, and is the "retired" expected as the type in the post.
    ASSERT_TRUE(tap(page->retiredButton()));

    // Holds the server's answer back. Without it the answer could arrive before the loader is
    // looked at.
    auto gate = std::make_shared<qvtest::LoopbackServer::Gate>();
    server.route("POST", kTitlePath,
                 qvtest::LoopbackServer::Answer{
                     200,
                     stepAnswer("QVSUW_STEP_0400_TITLE", std::nullopt, kFullSteps),
                     "application/json",
                     {},
                     gate});
    ASSERT_TRUE(tap(steps->forwardButton()));
    drain();
    EXPECT_TRUE(steps->loaderView()->isAnimating()) << "the loader stands in for NEXT";
    gate->open();
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return topStandIn() != nullptr; }));
    drain();
    EXPECT_EQ(inputOf<RecordingTabBarInput>(topStandIn())->configured, 1);
    // Every post to the step is gathered, not just the last, so that one tap is shown to send
    // exactly one.
    std::vector<qvtest::LoopbackServer::Request> posts;
    for (const auto& request : server.requests()) {
        if (request.path == kTitlePath) posts.push_back(request);
    }
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].param("jobTitle"), "Associate");
    EXPECT_EQ(posts[0].param("firmName"), "Acme Capital");
    EXPECT_EQ(posts[0].param("type"), "retired");
    // The wheel was turned one row on from United States, so the post must carry another
    // two-letter code than US.
    EXPECT_EQ(posts[0].param("countryCode").size(), 2u);
    EXPECT_NE(posts[0].param("countryCode"), "US");
}

TEST_F(AboutBusinessScenarioTest, ANewerKeystrokeCancelsTheOlderSearchAndAFailedOneHidesTheList) {
    auto held = std::make_shared<qvtest::LoopbackServer::Gate>();
    server.route("GET", kJobsPath, [held](const qvtest::LoopbackServer::Request& request) {
        // Only the search for "C" is held. The search for "CF" is answered at once, so the newer
        // answer overtakes the older one.
        if (request.param("q") == "C") held->wait();
        nlohmann::json titles = {"Chief " + request.param("q")};
        return qvtest::LoopbackServer::Answer{
            200, envelope(true, {{"job_titles", titles}}), "application/json", {}, nullptr};
    });
    auto page = openBusinessStep(kFullSteps);
    ASSERT_TRUE(page);
    ASSERT_TRUE(tap(page->jobTitleTextField()));
    type("C");
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return server.requestCount() > 0; }));
    type("F");
    ASSERT_TRUE(waitForSuggestions(page));
    EXPECT_THAT(suggestions(page), ElementsAre("Chief CF"));
    // Lets the older search be answered while the newer list is already on show.
    held->open();
    drain();
    EXPECT_THAT(suggestions(page), ElementsAre("Chief CF")) << "the older answer is dropped";
    // A search given up for a newer one is not a failure to tell the member about.
    EXPECT_THAT(alertTexts(), testing::IsEmpty());

    // No matches: the list goes, the text stays and counts.
    server.route("GET", kJobsPath, 200, envelope(true, {{"job_titles", nlohmann::json::array()}}));
    type("O");
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return !page->isTablePickerShowing(); }));
    drain();
    EXPECT_EQ(page->jobTitleTextField()->text(), "CFO");
    EXPECT_EQ(page->jobTitleTextField()->superview(), page->textFieldCollection()->contentView());
    EXPECT_THAT(alertTexts(), testing::IsEmpty());
}

TEST_F(AboutBusinessScenarioTest, AFailedPostIsShownAndAHandledRefusalOnlyStopsTheLoader) {
    // Both searches fail, so no suggestion is ever picked. The typed texts alone must be enough
    // for the forward button.
    server.route("GET", kJobsPath, 404, "{}");
    server.route("GET", kFirmsPath, 404, "{}");
    auto page = openBusinessStep(kFullSteps);
    ASSERT_TRUE(page);
    ASSERT_TRUE(tap(page->jobTitleTextField()));
    type("Analyst");
    ASSERT_TRUE(tap(page->companyTextField()));
    type("Acme");
    ASSERT_TRUE(tap(page->countryTextField()));
    drain();
    auto steps = wizard();
    ASSERT_TRUE(steps && steps->forwardButtonEnabled());
    // An option ticked and unticked again leaves no "type" in the post.
    ASSERT_TRUE(tap(page->inTransitionButton()));
    ASSERT_TRUE(tap(page->inTransitionButton()));

    // One answer to the post with what the member should see after it: the alerts, and whether the
    // forward button is on once the loader has stopped.
    struct Case {
        const char* name;
        int httpStatus;
        std::string body;
        std::vector<std::string> alerts;
        bool forwardAfter;
    };
    const Case cases[] = {
        {"server failure",
         200,
         R"({"status":{"isSuccess":false,"message":"Title refused"}})",
         {": Title refused"},
         false},
        {"session refused", 401, "{}", {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.route("POST", kTitlePath, c.httpStatus, c.body);
        size_t sent = server.requestCount();
        // The first case leaves the button off, so it is switched on by hand; otherwise the next
        // case's tap would send nothing.
        steps->setForwardButtonEnabled(true);
        ASSERT_TRUE(tap(steps->forwardButton()));
        // The request is awaited first because the loader is also still before the tap takes
        // effect, and waiting on the loader alone could end too early.
        ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return server.requestCount() > sent; }));
        ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return !steps->loaderView()->isAnimating(); }));
        drain();
        // A refused session shows no alert on this page, whereas the server's own message is
        // shown.
        EXPECT_EQ(alertTexts(), c.alerts);
        EXPECT_EQ(server.lastRequest()->params.count("type"), 0u);
        EXPECT_EQ(steps->forwardButtonEnabled(), c.forwardAfter);
        EXPECT_EQ(businessPage(), page) << "the values stay for another try";
        EXPECT_EQ(page->jobTitleTextField()->text(), "Analyst");
        // Closed here so that the next case's alerts are compared without this one's.
        closeAlerts();
    }
}

// The step list the wizard is given, and whether the investor type page should follow SKIP. If
// not, the wizard should end at the tab bar.
struct SkipCase {
    const char* name;
    std::vector<std::string> steps;
    bool typeStepNext;
};

// Kept apart from the plain fixture because a fixture with a parameter serves TEST_P, not TEST_F,
// while the helpers are still inherited.
class AboutBusinessSkipTest : public AboutBusinessScenarioTest,
                              public testing::WithParamInterface<SkipCase> {};

TEST_P(AboutBusinessSkipTest, SkipOpensTheStepAfterItOrEndsTheWizard) {
    auto page = openBusinessStep(GetParam().steps);
    ASSERT_TRUE(page);
    auto skip = page->navigationItem()->rightBarButtonItem();
    ASSERT_TRUE(skip && skip->customView());
    // The bar shows the step's items once the push has settled.
    const auto skipPoint = platform::TouchSynthesizer::screenPointOfViewCenter(skip->customView());
    // Finds the view a touch at SKIP's centre would reach, or null when there is no key window. It
    // is asked anew on each pass, since the answer changes while the push is running.
    auto hitAtSkip = [&] {
        auto key = platform::WindowStack::shared().keyWindow();
        return key ? key->hitTest(skipPoint) : nullptr;
    };
    // A tap made too early would land on whatever still covers the button. The hit may be a view
    // inside SKIP, so descendants count as well.
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] {
        auto hit = hitAtSkip();
        return hit && hit->isDescendantOfView(skip->customView().get());
    })) << "over SKIP: "
        << (hitAtSkip() ? hitAtSkip()->describe() : "nothing");
    ASSERT_TRUE(tap(skip->customView()));
    drain();
    if (GetParam().typeStepNext) {
        // The next page is recognised by its restoration identifier. The text after the condition
        // is built only on failure, to tell what was on top instead.
        ASSERT_TRUE(qvtest::runMainLoopUntil([&] {
            auto top = loginPage();
            return top && top->restorationIdentifier() == "QVSUW_STEP_0500_INVESTORTYPE";
        })) << "on top: "
            << (loginPage() ? loginPage()->restorationIdentifier() : "none")
            << (topStandIn() ? ", the tab bar" : "");
    } else {
        ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return topStandIn() != nullptr; }));
    }
    // Looks through all requests and not just the last one, since a post could be followed by
    // others.
    for (const auto& request : server.requests())
        EXPECT_NE(request.path, kTitlePath) << "a skipped step posts nothing";
}

// Next has a step after the business step and Last has none. Absent leaves the business step
// itself out of the list, and SKIP is then expected to end the wizard just as in Last.
INSTANTIATE_TEST_SUITE_P(
    Steps, AboutBusinessSkipTest,
    testing::Values(
        SkipCase{"Next", {"QVSUW_STEP_0400_TITLE", "QVSUW_STEP_0500_INVESTORTYPE"}, true},
        SkipCase{"Last", {"QVSUW_STEP_0300_SENIORITY", "QVSUW_STEP_0400_TITLE"}, false},
        SkipCase{"Absent", {"QVSUW_STEP_0300_SENIORITY"}, false}),
    [](const testing::TestParamInfo<SkipCase>& param) { return std::string(param.param.name); });

// The job title and the company stop at the server's 200 characters, and a paste past it is
// refused whole.
TEST_F(AboutBusinessScenarioTest, TheTextsTakeNoMoreThanTheServerDoes) {
    auto page = openBusinessStep(kFullSteps);
    ASSERT_TRUE(page);
    for (const auto& field : {page->jobTitleTextField(), page->companyTextField()}) {
        ASSERT_TRUE(tap(field));
        // One short of the limit, so of the two letters typed next, "k" fits as the 200th
        // character and "l" does not.
        field->setText(std::string(199, 'j'));
        type("kl");
        EXPECT_EQ(field->text(), std::string(199, 'j') + "k");
        // Goes straight into the field as a paste would, in one piece of 65,536 characters and not
        // key by key.
        field->insertText(std::string(64 * 1024, 'm'));
        EXPECT_EQ(field->text().size(), 200u);
        drain();
    }
}

// A firm's name longer than its field scrolls in it as it is typed: the caret stays inside the
// field, short of the clear button, and the text stops before the button.
TEST_F(AboutBusinessScenarioTest, ALongNameKeepsTheCaretInItsFieldBeforeTheClearButton) {
    auto page = openBusinessStep(kFullSteps);
    ASSERT_TRUE(page);
    auto field = page->companyTextField();
    ASSERT_TRUE(tap(field));
    const std::string name = "Northern Meridian Infrastructure and Real Assets Partners";
    // Checked after each letter, so the moment at which the text first outgrows the field is
    // covered as well as the end.
    for (char c : name) {
        type(std::string(1, c));
        drain();
        const auto typed = std::to_string(field->text().size()) + " characters typed";
        ASSERT_TRUE(field->isClearButtonVisible()) << typed;
        // The button, the text area and the caret are all taken for the field's own bounds, so
        // their edges can be compared directly.
        const auto clear = field->clearButtonRectForBounds(field->bounds());
        const auto area = field->editingRectForBounds(field->bounds());
        const auto caret = field->caretRectForPosition(field->selectedTextRange()->end());
        EXPECT_LE(area.maxX(), clear.minX()) << typed;
        // The lower bound catches a text scrolled too far, the upper bound one not scrolled far
        // enough.
        EXPECT_GE(caret.minX(), area.minX()) << typed;
        EXPECT_LE(caret.maxX(), area.maxX()) << typed;
    }
    EXPECT_EQ(field->text(), name);
}

TEST_F(AboutBusinessScenarioTest, WithoutARegionTheCountryStaysToBePicked) {
    // "en" names a language but no region, so there is no country to fill in when the field is
    // first focused.
    platform::Locale::setCurrentLocaleIdentifier("en");
    server.route("GET", kJobsPath, 404, "{}");
    server.route("GET", kFirmsPath, 404, "{}");
    auto page = openBusinessStep(kFullSteps);
    ASSERT_TRUE(page);
    ASSERT_TRUE(tap(page->jobTitleTextField()));
    type("Analyst");
    ASSERT_TRUE(tap(page->companyTextField()));
    type("Acme");
    ASSERT_TRUE(tap(page->countryTextField()));
    drain();
    // Focusing still removes the "Select country" prompt, but puts nothing in its place, so the
    // forward button stays off.
    EXPECT_EQ(page->countryTextField()->text(), "");
    auto steps = wizard();
    EXPECT_FALSE(steps->forwardButtonEnabled());
    // Stands for the member turning the wheel. Only a non-empty text is expected afterwards, so
    // the test does not depend on which country is in row 3.
    page->pickerView()->spinComponentToRow(0, 3);
    drain();
    EXPECT_FALSE(page->countryTextField()->text().empty());
    EXPECT_TRUE(steps->forwardButtonEnabled());
}

TEST_F(AboutBusinessScenarioTest, TheHeadingTakesTwoLinesOnlyOnATallScreen) {
    auto page = openBusinessStep(kFullSteps);
    ASSERT_TRUE(page);
    struct Case {
        double height;
        const char* text;
        double pointSize;
    };
    // The width is the same in both cases and only the height differs: 480 points gives the wide
    // title at 16 points, 568 the tall one at 24.
    for (const auto& c : {Case{480, QVAboutBusinessViewController::kWideTitle, 16},
                          Case{568, QVAboutBusinessViewController::kTallTitle, 24}}) {
        SCOPED_TRACE(c.height);
        // The same page is resized from short to tall, so the heading must be chosen again on
        // layout and not just once. layoutIfNeeded() applies the new frame before the checks.
        page->view()->setFrame({0, 0, 320, c.height});
        page->view()->layoutIfNeeded();
        EXPECT_EQ(page->titleLabel()->text(), c.text);
        EXPECT_EQ(page->titleLabel()->font().pointSize, c.pointSize);
        // The two options touch with no gap, and the scrolled content ends 8 points below the
        // lower one, whichever heading is above them.
        EXPECT_EQ(page->retiredButton()->frame().origin.y,
                  page->inTransitionButton()->frame().maxY());
        EXPECT_EQ(page->scrollView()->contentSize().height,
                  page->retiredButton()->frame().maxY() + 8);
    }
}

} // namespace
} // namespace onboardingtest

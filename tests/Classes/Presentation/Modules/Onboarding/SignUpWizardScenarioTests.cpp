/*
 * Runs the steps after the level page, from the business details to the picture, on a loopback
 * server that serves the catalogues and the step answers. walkPastTheLevelStep brings each test to
 * its starting step, and waitForPage then follows the wizard from page to page. The navigation
 * controller found by wizard() holds the forward button and the progress shared by the steps. The
 * tests check what is posted and how often, what the member object holds afterwards, and how the
 * interests step copes with an early SKIP and with a broken connection.
 */
#include "Classes/BusinessLogic/Models/Tags/QVTag.h"
#include "Classes/BusinessLogic/Models/User/QVUser.h"
#include "Classes/BusinessLogic/Services/Account/QVAccountService.h"
#include "Classes/BusinessLogic/Services/Assembly/QVServicesAssembly.h"
#include "Classes/Presentation/CommonViews/BaseViewController/QVNoConnectionSnackBar.h"
#include "Classes/Presentation/CommonViews/Buttons/QVArrowButton.h"
#include "Classes/Presentation/CommonViews/LoginNavigationController/QVLoginNavigationController.h"
#include "Classes/Presentation/CommonViews/TextInputs/QVTextField.h"
#include "Classes/Presentation/CommonViews/TextInputs/QVTextView.h"
#include "Classes/Presentation/Modules/AboutBusiness/View/QVAboutBusinessViewController.h"
#include "Classes/Presentation/Modules/InvestorType/View/QVInvestorTypeViewController.h"
#include "Classes/Presentation/Modules/ManageInterests/View/QVManageInterestsViewController.h"
#include "Classes/Presentation/Modules/ProfileImage/View/QVProfileImageViewController.h"
#include "Kit/KVBSnacks/KVBSnacks.h"
#include "Kit/KVBSnacks/KVBSnacksWindow.h"
#include "Platform/Foundation/JSON.h"
#include "Platform/UI/BarButtonItem.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/NavigationItem.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewCell.h"
#include "Platform/UI/WindowStack.h"
#include "tests/Classes/Presentation/Modules/InterestsSteps.h"
#include "tests/Classes/Presentation/Modules/Onboarding/SignUpWizardFixture.h"
#include "tests/Classes/Presentation/Modules/PhotoPickerSteps.h"

#include <gmock/gmock.h>

namespace onboardingtest {
namespace {

constexpr const char* kTitleStep = "QVSUW_STEP_0400_TITLE";
constexpr const char* kTagsStep = "QVSUW_STEP_0600_TAGS";

class SignUpWizardScenarioTest : public SignUpWizardFixture {
protected:
    // Waits until the top page is of the given type. The pointer is set by the wait's own
    // condition, so it is null if the wait runs out.
    template <class Page> std::shared_ptr<Page> waitForPage() {
        std::shared_ptr<Page> page;
        qvtest::runMainLoopUntil([&] {
            page = std::dynamic_pointer_cast<Page>(loginPage());
            return page != nullptr;
        });
        drain();
        return page;
    }
    // Matches the whole path, so for the tags step only POSTs to
    // "/api/v1/wizard/QVSUW_STEP_0600_TAGS/" count. Requests whose answers broke off are counted
    // as well.
    size_t postsTo(const std::string& step) const {
        size_t count = 0;
        for (const auto& request : server.requests())
            if (request.method == "POST" && request.path == "/api/v1/wizard/" + step + "/") ++count;
        return count;
    }

    // The step list that the answers pass on. The page that follows is still chosen by each
    // answer's nextStep, so a test can jump from the level straight to the tags.
    const std::vector<std::string> kSteps = {
        "QVSUW_STEP0200_NAME", "QVSUW_STEP_0300_SENIORITY", kTitleStep, kTypeStep, kTagsStep,
        kPictureStep};
    pickertest::SeededPhotoLibrary library;
};

// A new member walks name, level, business, type, interests and picture by taps and keys into the
// tab bar.
TEST_F(SignUpWizardScenarioTest, ANewMemberWalksEveryStepIntoTheTabBar) {
    // Both catalogues are empty, so the job title and the company have to be accepted as free
    // text.
    server.route("GET", "/api/v1/catalogue/job-titles/", 200,
                 envelope(true, {{"job_titles", nlohmann::json::array()}}));
    server.route("GET", "/api/v1/catalogue/firms/", 200,
                 envelope(true, {{"firms", nlohmann::json::array()}}));
    // A tree of two levels: "Asset owner" has one child, "Endowment", while "Consultant" has none.
    // The extra braces around the child make children an array holding one object.
    nlohmann::json types = nlohmann::json::array(
        {{{"display_title", "Asset owner"},
          {"code", "AO"},
          {"children", {{{"display_title", "Endowment"}, {"code", "AO-EN"}}}}},
         {{"display_title", "Consultant"}, {"code", "CO"}}});
    server.route("GET", "/api/v1/catalogue/investor-types/", 200,
                 envelope(true, {{"investor_types", types}}));
    server.route("POST", std::string("/api/v1/wizard/") + kTitleStep + "/", 200,
                 stepAnswer(kTitleStep, kTypeStep, kSteps));
    // Healthcare stands in both groups.
    auto tag = [](const char* name, const char* slug) {
        // Named as json so that the two pairs become an object, which can then stand as one
        // element of an items array.
        return nlohmann::json{{"name", name}, {"slug", slug}};
    };
    nlohmann::json groups = nlohmann::json::array(
        {{{"display_title", "Asset classes"},
          {"items",
           {tag("Private equity", "private-equity"), tag("Real estate", "real-estate"),
            tag("Healthcare", "healthcare")}}},
         {{"display_title", "Themes"},
          {"items", {tag("Healthcare", "healthcare"), tag("Energy", "energy")}}}});
    server.route("GET", "/api/v1/catalogue/tags/", 200, envelope(true, {{"tags", groups}}));
    server.route("POST", std::string("/api/v1/wizard/") + kTypeStep + "/", 200,
                 stepAnswer(kTypeStep, kTagsStep, kSteps));
    server.route("POST", std::string("/api/v1/wizard/") + kTagsStep + "/", 200,
                 stepAnswer(kTagsStep, kPictureStep, kSteps));
    // The last step's answer names no next step, and that ends the wizard.
    server.route("POST", std::string("/api/v1/wizard/") + kPictureStep + "/", 200,
                 stepAnswer(kPictureStep, std::nullopt, kSteps));

    auto business = std::dynamic_pointer_cast<QVAboutBusinessViewController>(
        walkPastTheLevelStep(kTitleStep, kSteps));
    ASSERT_TRUE(business) << "the level's answer opens the business step";
    // The same navigation controller carries all the following pages, so this one pointer serves
    // for the buttons and the progress until the end of the test.
    auto steps = wizard();
    ASSERT_TRUE(steps);
    ASSERT_TRUE(tap(business->jobTitleTextField()));
    type("Analyst");
    ASSERT_TRUE(tap(business->companyTextField()));
    type("Acme");
    // No country is typed: after this tap the forward button is already enabled.
    ASSERT_TRUE(tap(business->countryTextField()));
    drain();
    ASSERT_TRUE(steps->forwardButtonEnabled());
    ASSERT_TRUE(tap(steps->forwardButton()));

    auto typePage = waitForPage<QVInvestorTypeViewController>();
    ASSERT_TRUE(typePage) << "the business answer opens the type step";
    // The rows come from the catalogue's answer, so the table is laid out and counted again on
    // each turn until both top-level types are there.
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] {
        typePage->tableView()->layoutIfNeeded();
        return typePage->tableView()->numberOfRowsInSection(0) == 2;
    }));
    // Tapping the parent opens it in place. The rows go from owner, consultant to owner,
    // endowment, consultant, so the leaf is then row 1.
    ASSERT_TRUE(tap(typePage->tableView()->cellForRowAtIndexPath({0, 0})));
    drain();
    // Lays out the opened group so that the new row has a cell to tap.
    typePage->tableView()->layoutIfNeeded();
    ASSERT_TRUE(tap(typePage->tableView()->cellForRowAtIndexPath({0, 1}))) << "the leaf";

    // Choosing a leaf is enough to post the type step; the forward button is not used here.
    auto interests = waitForPage<QVManageInterestsViewController>();
    ASSERT_TRUE(interests) << "the type answer opens the interests step";
    ASSERT_TRUE(intereststest::waitForTagGroups(interests));
    // Counted from the level page as 0: business is 1, type is 2 and interests is 3.
    EXPECT_EQ(steps->currentControllerIndex(), 3u);
    EXPECT_FALSE(steps->forwardButtonEnabled());
    EXPECT_EQ(steps->toolbarProgress(), 0);
    // Two tags of three: the progress follows, the forward button waits for the third.
    ASSERT_TRUE(intereststest::tapChip(touches, interests, 0, 0));
    EXPECT_DOUBLE_EQ(steps->toolbarProgress(), 1.0 / 3);
    ASSERT_TRUE(intereststest::tapChip(touches, interests, 0, 1));
    EXPECT_DOUBLE_EQ(steps->toolbarProgress(), 2.0 / 3);
    EXPECT_FALSE(steps->forwardButtonEnabled());
    std::shared_ptr<QVUser> member;
    // The completion writes into a local variable and the pointer is checked right after the call,
    // so the fetch has to complete before it returns.
    services->accountService()->fetchUserWithCompletion(
        [&member](auto user, auto) { member = user; });
    ASSERT_TRUE(member);
    EXPECT_FALSE(member->tags) << "a chip changes no tag of the member before the post";
    // The shared tag chosen in the second group shows chosen in the first as well.
    ASSERT_TRUE(intereststest::tapChip(touches, interests, 1, 0));
    EXPECT_DOUBLE_EQ(steps->toolbarProgress(), 1.0);
    EXPECT_TRUE(steps->forwardButtonEnabled());
    // Only two chips were tapped in this group. The third selected one is Healthcare, chosen
    // through the second group, and the progress of 1.0 shows it counted as one tag and not two.
    auto firstGroup = intereststest::chipsOfGroup(interests, 0);
    ASSERT_TRUE(firstGroup);
    EXPECT_EQ(firstGroup->collectionView()->indexPathsForSelectedItems().size(), 3u);
    ASSERT_TRUE(tap(steps->forwardButton()));

    auto picture = waitForPage<QVProfileImageViewController>();
    ASSERT_TRUE(picture) << "the interests answer opens the picture step";
    ASSERT_TRUE(tap(picture->profileImageButton()));
    ASSERT_TRUE(pickertest::confirmPhoto(pickertest::shownPicker(steps)));
    // The picker lies over the page, so the text view can be tapped only after the picker has been
    // dismissed.
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return !steps->presentedViewController(); }));
    ASSERT_TRUE(tap(picture->textView()));
    type("Patient capital.");
    ASSERT_TRUE(steps->forwardButtonEnabled());
    ASSERT_TRUE(tap(steps->forwardButton()));

    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return topStandIn() != nullptr; }))
        << "the last answer names no step: the wizard ends in the tab bar";
    EXPECT_EQ(inputOf<RecordingTabBarInput>(topStandIn())->configured, 1);
    // This is the object fetched before the post, not a fresh copy, so the tags must have been
    // written into the member that the account service already held.
    ASSERT_TRUE(member->tags);
    EXPECT_EQ(member->tags->size(), 3u) << "the post gave the member the chosen tags";
    EXPECT_EQ(member->companyName, "Acme") << "the member keeps the company typed on the way";
    for (const char* step : {kTitleStep, kTypeStep, kTagsStep, kPictureStep}) {
        EXPECT_EQ(postsTo(step), 1u) << step;
    }
    // The counts above guarantee that both requests exist, so the checks in this loop cannot be
    // passed over. The type is posted as the leaf's "AO-EN" and not the parent's "AO", and the
    // shared tag's slug appears once in the list.
    for (const auto& request : server.requests()) {
        if (request.path == std::string("/api/v1/wizard/") + kTypeStep + "/") {
            EXPECT_EQ(request.param("investorType"), "AO-EN");
        }
        if (request.path == std::string("/api/v1/wizard/") + kTagsStep + "/") {
            EXPECT_EQ(request.param("tags"), "private-equity,real-estate,healthcare");
        }
    }
}

// SKIP tapped while the groups are being built waits for them, then opens the next step once; it
// posts nothing and leaves the member's tags as they were.
TEST_F(SignUpWizardScenarioTest, SkipDuringTheBuildingOfTheGroupsWaitsForIt) {
    // Holds the catalogue's answer back, so the page can be reached and the tap prepared before
    // the building of the groups starts.
    auto gate = std::make_shared<qvtest::LoopbackServer::Gate>();
    nlohmann::json groups = nlohmann::json::array(
        {{{"display_title", "Themes"}, {"items", {{{"name", "Energy"}, {"slug", "energy"}}}}}});
    qvtest::LoopbackServer::Answer answer;
    answer.body = envelope(true, {{"tags", groups}});
    answer.gate = gate;
    server.route("GET", "/api/v1/catalogue/tags/", answer);
    auto interests = std::dynamic_pointer_cast<QVManageInterestsViewController>(
        walkPastTheLevelStep(kTagsStep, kSteps));
    ASSERT_TRUE(interests) << "the level's answer opens the interests step";
    auto skip = interests->navigationItem()->rightBarButtonItem();
    ASSERT_TRUE(skip && skip->customView());
    const auto skipPoint = platform::TouchSynthesizer::screenPointOfViewCenter(skip->customView());
    // Waits until a touch at the button's centre really lands on it or on a view inside it; while
    // the pages are still changing, something else may take the touch.
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] {
        auto key = platform::WindowStack::shared().keyWindow();
        auto hit = key ? key->hitTest(skipPoint) : nullptr;
        return hit && hit->isDescendantOfView(skip->customView().get());
    }));
    auto presenter = intereststest::presenterOf(interests);
    ASSERT_TRUE(presenter);
    std::shared_ptr<QVUser> member;
    services->accountService()->fetchUserWithCompletion(
        [&member](auto user, auto) { member = user; });
    ASSERT_TRUE(member);
    // Gives the member a tag beforehand. With no tags at the start, a SKIP that wiped them would
    // go unnoticed.
    auto earlier = std::make_shared<QVTag>();
    earlier->uniqueID = "energy";
    member->tags = std::vector{earlier};
    // Opened last, once the button takes touches and the member has its tag, because the time
    // during which the groups are being built is short.
    gate->open();
    // The groups' answer starts the building in one turn of the main queue; its result can
    // come back only in a later one.
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return presenter->isBuildingSections(); }));
    ASSERT_TRUE(tap(skip->customView()));
    EXPECT_EQ(loginPage(), interests) << "SKIP waits for the groups";

    ASSERT_TRUE(waitForPage<QVProfileImageViewController>()) << "then opens the next step";
    EXPECT_FALSE(presenter->isBuildingSections());
    // The answer holds one group but the table has two sections, so one section is not a tag
    // group. The count also shows that the groups were finished before the page was left.
    EXPECT_EQ(interests->tableView()->numberOfSections(), 2);
    // Moving on without a post is what sets SKIP apart from the forward button.
    EXPECT_EQ(postsTo(kTagsStep), 0u);
    ASSERT_TRUE(member->tags && member->tags->size() == 1u);
    EXPECT_EQ(member->tags->front()->uniqueID, "energy");
}

// A save that fails keeps the selection and the step; the bar's retry sends it again and goes on.
TEST_F(SignUpWizardScenarioTest, AFailedSaveIsSentAgainByTheRetryOfTheBar) {
    // Exactly three tags, the number the forward button waits for.
    nlohmann::json groups =
        nlohmann::json::array({{{"display_title", "Themes"},
                                {"items",
                                 {{{"name", "Healthcare"}, {"slug", "healthcare"}},
                                  {{"name", "Energy"}, {"slug", "energy"}},
                                  {{"name", "Water"}, {"slug", "water"}}}}}});
    server.route("GET", "/api/v1/catalogue/tags/", 200, envelope(true, {{"tags", groups}}));
    // Shared with the route's handler, which holds its own reference, so the counter lives as long
    // as the handler does.
    auto saves = std::make_shared<int>(0);
    // A handler instead of a fixed answer, because the same request must fail once and then
    // succeed. The counter is 0 at the first post, which cuts the answer after one byte, and 1 at
    // the second, which gets the whole answer.
    server.route("POST", std::string("/api/v1/wizard/") + kTagsStep + "/",
                 [this, saves](const qvtest::LoopbackServer::Request&) {
                     qvtest::LoopbackServer::Answer answer;
                     answer.body = stepAnswer(kTagsStep, kPictureStep, kSteps);
                     // The first answer breaks off, as a lost connection does.
                     if ((*saves)++ == 0) answer.cutAfterBytes = 1;
                     return answer;
                 });
    auto interests = std::dynamic_pointer_cast<QVManageInterestsViewController>(
        walkPastTheLevelStep(kTagsStep, kSteps));
    ASSERT_TRUE(interests) << "the level's answer opens the interests step";
    ASSERT_TRUE(intereststest::waitForTagGroups(interests));
    auto steps = wizard();
    ASSERT_TRUE(steps);
    for (int64_t item = 0; item < 3; ++item)
        ASSERT_TRUE(intereststest::tapChip(touches, interests, 0, item));
    ASSERT_TRUE(tap(steps->forwardButton()));

    std::shared_ptr<QVNoConnectionSnackBar> bar;
    // The bar appears only once the broken answer has been noticed. Another kind of snack bar, or
    // no snack window yet, leaves the pointer null and the wait goes on.
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] {
        auto snacks = KVBSnacks::sharedInstance()->snacksWindow();
        bar = snacks ? std::dynamic_pointer_cast<QVNoConnectionSnackBar>(
                           snacks->activeSnackBarContentView())
                     : nullptr;
        return bar != nullptr;
    }));
    // With the forward button disabled, the retry on the bar is what sends the save again.
    EXPECT_FALSE(steps->forwardButtonEnabled());
    EXPECT_EQ(loginPage(), interests);
    EXPECT_EQ(intereststest::presenterOf(interests)->selectedTags->size(), 3u);

    // The bar slides in before its retry takes taps.
    auto retry = bar->retryButton();
    // Asks the window which view lies at the button's centre; a null target converts the point to
    // window coordinates. For a button of 80 by 40 the point is (40, 20) in its own bounds. The
    // wait ends when the retry button itself is hit.
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] {
        auto barWindow = retry->window();
        const auto size = retry->bounds().size;
        return barWindow && barWindow->hitTest(retry->convertPointToView(
                                {size.width / 2, size.height / 2}, nullptr)) == retry;
    }));
    ASSERT_TRUE(tap(retry));
    ASSERT_TRUE(waitForPage<QVProfileImageViewController>()) << "the retried save goes on";
    // Two posts: the one whose answer broke off and the retry. The retry alone led to the next
    // page, with no chip tapped again.
    EXPECT_EQ(postsTo(kTagsStep), 2u);
}

} // namespace
} // namespace onboardingtest

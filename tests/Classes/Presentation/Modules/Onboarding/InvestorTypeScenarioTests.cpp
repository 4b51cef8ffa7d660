/*
 * Drives the investor type chooser over a small tree of types from a loopback server, first as a
 * wizard step and then as a page pushed by an editor. A tap on a row with children opens its level
 * with that row on top, and a tap on the top row goes back up. A tap on a leaf ends the choice:
 * the wizard posts its code, while the editor gets the type through the module output. The helpers
 * read titles and flags from the model objects behind the rows, but taps go through the table's
 * cells. The list's route must be set before the page opens, because the page loads it by itself.
 */
#include "Classes/BusinessLogic/Models/Profile/QVInvestorType.h"
#include "Classes/Presentation/CommonViews/Buttons/QVArrowButton.h"
#include "Classes/Presentation/CommonViews/LoginNavigationController/QVLoginNavigationController.h"
#include "Classes/Presentation/Modules/InvestorLevel/View/QVInvestorLevelViewController.h"
#include "Classes/Presentation/Modules/InvestorType/Presenter/QVInvestorTypeModuleOutput.h"
#include "Classes/Presentation/Modules/InvestorType/Presenter/QVInvestorTypePresenter.h"
#include "Classes/Presentation/Modules/InvestorType/View/QVInvestorTypeBaseTableViewCellItem.h"
#include "Classes/Presentation/Modules/InvestorType/View/QVInvestorTypeDataDisplayManager.h"
#include "Classes/Presentation/Modules/InvestorType/View/QVInvestorTypeTableViewCell.h"
#include "Classes/Presentation/Modules/InvestorType/View/QVInvestorTypeViewController.h"
#include "Classes/Presentation/Storyboards/QVOnboardingStoryboards.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItemProtocol.h"
#include "Kit/KVBTableViewManager/KVBTableViewManager.h"
#include "Platform/Foundation/JSON.h"
#include "Platform/Navigation/Storyboard.h"
#include "Platform/UI/BarButtonItem.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/NavigationItem.h"
#include "Platform/UI/TableView.h"
#include "tests/Classes/Presentation/Modules/Onboarding/SignUpWizardFixture.h"

#include "Platform/UI/Button.h"
#include "Platform/UI/Window.h"
#include "Platform/UI/WindowStack.h"

#include <gmock/gmock.h>

namespace onboardingtest {
namespace {

using testing::ElementsAre;

// The two names differ by one letter: kTypePath receives the post that saves a pick, and
// kTypesPath serves the tree.
constexpr const char* kTypePath = "/api/v1/wizard/QVSUW_STEP_0500_INVESTORTYPE/";
constexpr const char* kTypesPath = "/api/v1/catalogue/investor-types/";

// Keeps the shared pointers it is handed, so a test can check that the very object from the tree
// came back, and that it came once.
class RecordingTypeOutput final : public QVInvestorTypeModuleOutput {
public:
    void
    moduleInvestorTypeDidSelectInvestorLevel(QVInvestorTypeModuleInput&,
                                             const std::shared_ptr<QVInvestorType>& type) override {
        picked.push_back(type);
    }
    std::vector<std::shared_ptr<QVInvestorType>> picked;
};

class InvestorTypeScenarioTest : public SignUpWizardFixture {
protected:
    // Three roots; the first one three levels deep, with a leaf whose children list is empty.
    static std::string typesAnswer() {
        // Leaves come in two shapes: Endowment has an empty children array, while Consultant,
        // Hedge fund and the two pensions under Pension fund have no children key. Both shapes
        // have to count as leaves.
        nlohmann::json tree = nlohmann::json::array(
            {{{"display_title", "Asset owner"},
              {"code", "AO"},
              {"children",
               {{{"display_title", "Pension fund"},
                 {"code", "AO-PF"},
                 {"children",
                  {{{"display_title", "Public pension"}, {"code", "AO-PF-PUB"}},
                   {{"display_title", "Corporate pension"}, {"code", "AO-PF-COR"}}}}},
                {{"display_title", "Endowment"},
                 {"code", "AO-EN"},
                 {"children", nlohmann::json::array()}}}}},
             {{"display_title", "Asset manager"},
              {"code", "AM"},
              {"children", {{{"display_title", "Hedge fund"}, {"code", "AM-HF"}}}}},
             {{"display_title", "Consultant"}, {"code", "CO"}}});
        return envelope(true, {{"investor_types", tree}});
    }

    std::shared_ptr<QVInvestorTypeViewController> typePage() const {
        return std::dynamic_pointer_cast<QVInvestorTypeViewController>(loginPage());
    }

    // Reads the first section only and returns an empty list while there is no manager or section,
    // so tests can wait for the load with !rows(page).empty().
    static std::vector<std::shared_ptr<QVInvestorType>>
    rows(const std::shared_ptr<QVInvestorTypeViewController>& page) {
        std::vector<std::shared_ptr<QVInvestorType>> shown;
        auto manager = page->dataDisplayManager->tableViewManager();
        if (!manager || manager->sectionItems().empty()) return shown;
        for (const auto& item : manager->sectionItems()[0]->cellItems()) {
            auto row = std::dynamic_pointer_cast<QVInvestorTypeBaseTableViewCellItem>(item);
            // An item of another class leaves a null in its place, so the indexes here still match
            // the table's rows.
            shown.push_back(row ? row->investorType : nullptr);
        }
        return shown;
    }
    // Keeps two faults apart in a failed comparison: a type without a title shows as an empty
    // string, a row without a type as "-".
    static std::vector<std::string>
    titles(const std::shared_ptr<QVInvestorTypeViewController>& page) {
        std::vector<std::string> shown;
        for (const auto& type : rows(page))
            shown.push_back(type ? type->title.value_or("") : "-");
        return shown;
    }
    // Pending work is drained and the table laid out first, so the lookup sees cells for the
    // current level. The result is null when there is no cell or it is of another class.
    std::shared_ptr<QVInvestorTypeTableViewCell>
    cell(const std::shared_ptr<QVInvestorTypeViewController>& page, int64_t row) {
        drain();
        page->tableView()->layoutIfNeeded();
        return std::dynamic_pointer_cast<QVInvestorTypeTableViewCell>(
            page->tableView()->cellForRowAtIndexPath({0, row}));
    }
    // False means that the row had no cell or the tap failed. The drain lets a change of level
    // finish, so callers can read the new rows at once.
    bool tapRow(const std::shared_ptr<QVInvestorTypeViewController>& page, int64_t row) {
        auto shown = cell(page, row);
        bool tapped = shown && tap(shown);
        drain();
        return tapped;
    }
    // Judged by SKIP alone. The alpha must be exactly 1, so a button still fading in counts as not
    // shown.
    static bool navigationShown(const std::shared_ptr<QVInvestorTypeViewController>& page) {
        return page->skipButton() && !page->skipButton()->isHidden() &&
               page->skipButton()->alpha() == 1;
    }

    // The type step is the last in the list, so SKIP on it ends the wizard. A pick can still open
    // another step, because the answer to the post names one.
    const std::vector<std::string> kSteps = {"QVSUW_STEP0200_NAME", "QVSUW_STEP_0300_SENIORITY",
                                             kTypeStep};
};

TEST_F(InvestorTypeScenarioTest, TheMemberWalksDownTheTreeAndBackAndThePickIsSavedAndMarked) {
    server.route("GET", kTypesPath, 200, typesAnswer());
    auto page = std::dynamic_pointer_cast<QVInvestorTypeViewController>(
        walkPastTheLevelStep(kTypeStep, kSteps));
    ASSERT_TRUE(page);
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return !rows(page).empty(); }));
    drain();
    auto steps = wizard();
    ASSERT_TRUE(steps);
    EXPECT_EQ(steps->currentControllerIndex(), 2u);
    EXPECT_TRUE(steps->shouldShowNavigationToolbar());
    EXPECT_EQ(steps->forwardButton()->alpha(), 0) << "the top level has BACK but no NEXT";
    EXPECT_THAT(titles(page), ElementsAre("Asset owner", "Asset manager", "Consultant"));
    EXPECT_EQ(page->loadingView()->alpha(), 0);
    EXPECT_TRUE(navigationShown(page));

    // A node opens under a root row; a deeper node hides nothing more.
    ASSERT_TRUE(tapRow(page, 0));
    // The opened row stays on top as the way back, so its children start at row 1: Pension fund is
    // row 1 and Endowment row 2.
    EXPECT_THAT(titles(page), ElementsAre("Asset owner", "Pension fund", "Endowment"));
    EXPECT_TRUE(rows(page)[0]->isRoot);
    EXPECT_FALSE(navigationShown(page));
    EXPECT_FALSE(steps->shouldShowNavigationToolbar());
    ASSERT_TRUE(tapRow(page, 1));
    EXPECT_THAT(titles(page), ElementsAre("Pension fund", "Public pension", "Corporate pension"));
    // Row 0 is the parent, Pension fund, so row 1 is the first title of the third level.
    auto deep = cell(page, 1);
    ASSERT_TRUE(deep);
    EXPECT_EQ(deep->titleLabel()->frame().origin.x, 48) << "level 3 starts 48 points in";
    EXPECT_GE(page->tableView()->rectForRowAtIndexPath({0, 1}).size.height, 56);
    // Moving between levels must leave nothing selected in the table itself; a saved pick is
    // marked by isSelected on the type instead.
    EXPECT_TRUE(page->tableView()->indexPathsForSelectedRows().empty());

    // Back twice: the stack empties and no row is left a root.
    ASSERT_TRUE(tapRow(page, 0));
    EXPECT_THAT(titles(page), ElementsAre("Asset owner", "Pension fund", "Endowment"));
    EXPECT_FALSE(navigationShown(page)) << "depth 2 back to 1 leaves the navigation hidden";
    ASSERT_TRUE(tapRow(page, 0));
    EXPECT_THAT(titles(page), ElementsAre("Asset owner", "Asset manager", "Consultant"));
    // The flag lives on the type object and was true for Asset owner while its level was open, so
    // going back has to clear it.
    for (const auto& type : rows(page))
        EXPECT_FALSE(type->isRoot);
    EXPECT_TRUE(navigationShown(page));

    // A leaf with an empty children list is picked and saved; the next step opens.
    ASSERT_TRUE(tapRow(page, 0));
    // Holding the answer back keeps the page in its saving state long enough to check the loading
    // view and the hidden table.
    auto gate = std::make_shared<qvtest::LoopbackServer::Gate>();
    server.route(
        "POST", kTypePath,
        qvtest::LoopbackServer::Answer{200,
                                       stepAnswer(kTypeStep, "QVSUW_STEP_0300_SENIORITY", kSteps),
                                       "application/json",
                                       {},
                                       gate});
    // Row 2 is Endowment, after Asset owner and Pension fund, so the post below must carry AO-EN.
    ASSERT_TRUE(tapRow(page, 2));
    EXPECT_EQ(page->loadingView()->alpha(), 1);
    EXPECT_EQ(page->tableView()->alpha(), 0) << "no second pick while saving";
    gate->open();
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] {
        return std::dynamic_pointer_cast<QVInvestorLevelViewController>(loginPage()) != nullptr;
    }));
    drain();
    // Only the last request is looked at, so these two checks also need the next page to send
    // nothing of its own before this point.
    EXPECT_EQ(server.lastRequest()->path, kTypePath);
    EXPECT_EQ(server.lastRequest()->param("investorType"), "AO-EN");

    // Back from the next step: the level on screen at the save, the leaf marked.
    steps->popViewControllerAnimated(false);
    drain();
    // It has to be the same page object as before the save, since the checks below read the level
    // and the mark it kept.
    ASSERT_EQ(typePage(), page);
    EXPECT_THAT(titles(page), ElementsAre("Asset owner", "Pension fund", "Endowment"));
    EXPECT_TRUE(rows(page)[2]->isSelected);
    EXPECT_FALSE(rows(page)[1]->isSelected);
    // SKIP is back although the list is still one level down; right after the tap that opened this
    // level it was hidden.
    EXPECT_TRUE(navigationShown(page));
}

TEST_F(InvestorTypeScenarioTest, AFailedLoadLeavesSkipAndARetryStartsAtTheTop) {
    server.route("GET", kTypesPath, 500, "{}");
    auto page = std::dynamic_pointer_cast<QVInvestorTypeViewController>(
        walkPastTheLevelStep(kTypeStep, kSteps));
    ASSERT_TRUE(page);
    // A failed load brings no rows to wait for, so the return of SKIP is the sign that it is over.
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return navigationShown(page); }));
    EXPECT_TRUE(rows(page).empty());
    EXPECT_EQ(page->loadingView()->alpha(), 0);

    // The connection bar's RETRY lies over the navigation bar's SKIP until the retry succeeds.
    const auto skipPoint = platform::TouchSynthesizer::screenPointOfViewCenter(page->skipButton());
    // Gives the view that a touch in the middle of SKIP would reach, or null without a key window.
    // The point is computed once, so RETRY and SKIP are looked for at the same spot.
    auto hitAtSkip = [&] {
        auto key = platform::WindowStack::shared().keyWindow();
        return key ? key->hitTest(skipPoint) : nullptr;
    };
    std::shared_ptr<platform::Button> retry;
    // The wait ends at the first Button found there, whichever it is; the title check below makes
    // sure that it is RETRY.
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] {
        retry = std::dynamic_pointer_cast<platform::Button>(hitAtSkip());
        return retry != nullptr;
    }));
    EXPECT_EQ(retry->titleForState(platform::ControlState::Normal), "RETRY");
    // The route is replaced before the tap, so that the retry already meets the good answer.
    server.route("GET", kTypesPath, 200, typesAnswer());
    ASSERT_TRUE(tap(retry));
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return !rows(page).empty(); }));
    drain();
    EXPECT_THAT(titles(page), ElementsAre("Asset owner", "Asset manager", "Consultant"));

    // SKIP moves on without a post; this step is the server's last, so the wizard ends.
    size_t before = server.requestCount();
    // While the bar still covers SKIP, a tap there would reach RETRY, so the test waits until the
    // spot belongs to SKIP again.
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] {
        auto hit = hitAtSkip();
        return hit && hit->isDescendantOfView(page->skipButton().get());
    }));
    ASSERT_TRUE(tap(page->skipButton()));
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return topStandIn() != nullptr; }));
    EXPECT_EQ(server.requestCount(), before);
}

// The profile editor's chooser under a plain navigation controller: the wizard's calls find no
// container and are skipped; a leaf goes back to the editor without a request.
TEST_F(InvestorTypeScenarioTest, InTheEditorALeafIsHandedBackWithoutARequest) {
    server.route("GET", kTypesPath, 200, typesAnswer());
    auto storyboard =
        platform::Storyboard::storyboardWithName(QVOnboardingStoryboards::kLoginStoryboardName);
    auto page = std::dynamic_pointer_cast<QVInvestorTypeViewController>(
        storyboard->instantiateViewControllerWithIdentifier(kTypeStep));
    ASSERT_TRUE(page);
    auto presenter = std::dynamic_pointer_cast<QVInvestorTypePresenter>(page->moduleInput);
    ASSERT_TRUE(presenter);
    // The local pointer keeps the recorder alive to the end of the test, however the presenter
    // holds its output. The output is set before the page is pushed, so it is in place before a
    // row can be tapped.
    auto output = std::make_shared<RecordingTypeOutput>();
    presenter->moduleOutput = output;
    // Stands in for the editor. The page is pushed on top of it, so the choice is over once this
    // screen is the top one again.
    auto root = std::make_shared<onboardingtest::StandInScreen>();
    window = std::make_unique<presentationtest::NavigationWindow>(root);
    window->navigation->pushViewController(page, false);
    drain();
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return !rows(page).empty(); }));
    drain();
    EXPECT_FALSE(page->wizardNavigation());
    EXPECT_EQ(page->navigationItem()->leftBarButtonItem(), page->cancelBarButtonItem());
    ASSERT_TRUE(page->cancelBarButtonItem());

    // At the top level row 1 is Asset manager. Its tap opens a level with Asset manager at row 0
    // and its only child, Hedge fund, at row 1.
    ASSERT_TRUE(tapRow(page, 1));
    EXPECT_FALSE(page->navigationItem()->leftBarButtonItem()) << "a node hides the cancel button";
    size_t before = server.requestCount();
    // Taken before the tap, while the level is still on show, to be compared by pointer with the
    // object that the output receives.
    auto hedgeFund = rows(page).at(1);
    ASSERT_TRUE(tapRow(page, 1));
    ASSERT_EQ(output->picked.size(), 1u);
    EXPECT_EQ(output->picked[0], hedgeFund) << "the tree's own object";
    EXPECT_EQ(output->picked[0]->code, "AM-HF");
    EXPECT_FALSE(output->picked[0]->isSelected) << "the editor's pick leaves no mark";
    EXPECT_EQ(server.requestCount(), before);
    ASSERT_TRUE(
        qvtest::runMainLoopUntil([&] { return window->navigation->topViewController() == root; }));
}

} // namespace
} // namespace onboardingtest

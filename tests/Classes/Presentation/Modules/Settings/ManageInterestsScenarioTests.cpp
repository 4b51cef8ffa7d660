/*
 * Checks how a member's tags travel from the server into the interests screen and back, through
 * Done, Cancel, a long group, a linked firm page and an answer that comes late. The first fixture
 * works with the sample server: memberHasTags stores tags and signs in again, openInterests walks
 * to the screen and remembers the tab bar, and storedTags signs in once more to read what was
 * kept. The second fixture uses a loopback server whose answer can be held behind a gate, so that
 * Done can be pressed before the tag groups exist.
 */
#include "Classes/BusinessLogic/Models/Tags/QVTag.h"
#include "Classes/BusinessLogic/Models/User/QVUser.h"
#include "Classes/BusinessLogic/Services/Account/QVAccountService.h"
#include "Classes/BusinessLogic/Services/Assembly/QVServicesAssembly.h"
#include "Classes/BusinessLogic/Services/LinkService/QVLinkService.h"
#include "Classes/BusinessLogic/Services/SessionStorage/QVSessionStorageImplementation.h"
#include "Classes/Presentation/CommonViews/LoginNavigationController/QVLoginNavigationController.h"
#include "Classes/Presentation/Modules/Account/View/QVAccountViewController.h"
#include "Classes/Presentation/Modules/ContentPages/View/QVContentPagesViewController.h"
#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentRouterInput.h"
#include "Classes/Presentation/Modules/FeedContent/FirmContent/Presenter/QVFirmContentPresenter.h"
#include "Classes/Presentation/Modules/FeedContent/FirmContent/View/QVFirmContentViewController.h"
#include "Kit/KVBPageViewController/KVBPageViewController.h"
#include "Kit/KVBPageViewController/KVBPageViewControllerState.h"
#include "Platform/Device/Application.h"
#include "Platform/Foundation/Console.h"
#include "Platform/Foundation/URL.h"
#include "Platform/UI/BarButtonItem.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/NavigationItem.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewCell.h"
#include "tests/Classes/Presentation/Modules/InterestsSteps.h"
#include "tests/Classes/Presentation/Modules/Lists/ListsTabFixture.h"
#include "tests/Classes/Presentation/Modules/Settings/SettingsFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

using intereststest::chipsOfGroup;
using intereststest::chipText;
using intereststest::tapChip;

// The sample catalogue's groups, in its order.
constexpr int64_t kAssetClasses = 0;
constexpr int64_t kThemes = 1;
// Index 2 belongs to a group these tests do not use.
constexpr int64_t kSectors = 3;

class ManageInterestsScenarioTest : public settingstest::SettingsFixture {
protected:
    // Stores the member's tags on the server and signs in again, so the session holds them as
    // the server sends them.
    void memberHasTags(const std::vector<std::string>& slugs) {
        std::vector<std::shared_ptr<QVTag>> tags;
        for (const auto& slug : slugs) {
            auto tag = std::make_shared<QVTag>();
            // The slug is the tag's identity here, so it is the one field filled in; slugsOf
            // compares by the same field.
            tag->uniqueID = slug;
            tags.push_back(tag);
        }
        // The callback writes to this local by reference, so the function waits for it before
        // going on.
        bool done = false;
        services->accountService()->updateUserTagsWithCompletion(tags, [&](auto error) {
            EXPECT_FALSE(error);
            done = true;
        });
        ASSERT_TRUE(waitFor([&] { return done; }));
        // Without the new sign-in the test would start from whatever the session held after the
        // update, not from the server's own form of the tags.
        ASSERT_TRUE(signInAgain());
    }
    // The member's tags as the server keeps them, read by a new sign-in.
    std::set<std::string> storedTags() {
        // A non-fatal check, since a fatal one cannot be used in a function that returns a value.
        // Signing in replaces the session, so compare the local member before calling this.
        EXPECT_TRUE(signInAgain());
        return slugsOf(member());
    }
    // A set makes the comparison independent of order. A null user or one without tags gives an
    // empty set, and a tag without an identifier adds an empty string.
    static std::set<std::string> slugsOf(const std::shared_ptr<QVUser>& user) {
        std::set<std::string> slugs;
        if (user && user->tags)
            for (const auto& tag : *user->tags)
                slugs.insert(tag->uniqueID.value_or(""));
        return slugs;
    }
    // Settings, then its "Manage interests" row, with the groups shown.
    std::shared_ptr<QVManageInterestsViewController> openInterests() {
        account = std::dynamic_pointer_cast<QVAccountViewController>(openSettingsTab());
        // Taken before the row is tapped, while the tab bar is still on top; backOnTheAccount
        // later compares against this very object.
        tabs = topController();
        if (!account || !tapRowTitled(account->tableView(), "Manage interests")) return nullptr;
        std::shared_ptr<QVManageInterestsViewController> screen;
        // The wait's result is dropped because screen itself tells: it stays null if the interests
        // never came to the top.
        waitFor([&] {
            screen = std::dynamic_pointer_cast<QVManageInterestsViewController>(topController());
            return screen != nullptr;
        });
        // Chips can be read and tapped only once the groups have arrived, so a screen without them
        // counts as not opened.
        if (!screen || !intereststest::waitForTagGroups(screen)) return nullptr;
        return screen;
    }
    static std::vector<int64_t>
    selectedChips(const std::shared_ptr<QVManageInterestsViewController>& screen, int64_t group) {
        // The result is sorted so that tests can compare positions whatever order the selection is
        // reported in. A missing group gives an empty list, the same as a group with nothing
        // chosen.
        std::vector<int64_t> items;
        if (auto chips = chipsOfGroup(screen, group))
            for (const auto& path : chips->collectionView()->indexPathsForSelectedItems())
                items.push_back(path.item());
        std::sort(items.begin(), items.end());
        return items;
    }
    // Sends the item's action directly and then runs the work it queued. A missing item gives
    // false, so the caller's assertion fails instead of a null pointer being used.
    bool press(const std::shared_ptr<platform::BarButtonItem>& item) {
        if (!item) return false;
        item->sendAction();
        presentationtest::drainMainQueue();
        return true;
    }
    bool backOnTheAccount() {
        // Compares identity, not type: the same tab bar that was on top before the screen opened
        // has to be there again.
        return waitFor([&] { return topController() == tabs; });
    }

    std::shared_ptr<QVAccountViewController> account;
    // The tab bar that holds the account screen.
    std::shared_ptr<platform::ViewController> tabs;
};

// The member's tags start chosen and first in their groups; a tag of two groups is chosen or not
// in both; Done stores the choice and closes the screen.
TEST_F(ManageInterestsScenarioTest, DoneStoresTheChoiceAndCloses) {
    memberHasTags({"private-equity", "healthcare"});
    auto screen = openInterests();
    ASSERT_TRUE(screen);
    // Under the application's navigation the wizard's progress and forward button are skipped.
    ASSERT_FALSE(
        std::dynamic_pointer_cast<QVLoginNavigationController>(screen->navigationController()));
    EXPECT_FALSE(screen->navigationController()->isNavigationBarHidden());
    EXPECT_EQ(chipText(screen, kAssetClasses, 0), "Private equity");
    EXPECT_EQ(chipText(screen, kThemes, 0), "Healthcare");
    EXPECT_EQ(chipText(screen, kSectors, 0), "Healthcare");
    EXPECT_EQ(selectedChips(screen, kThemes), std::vector<int64_t>{0});
    // Two tags were stored and "healthcare" shows in both Themes and Sectors, so counting chips
    // would give 3 where the choice holds 2.
    ASSERT_EQ(intereststest::presenterOf(screen)->selectedTags->size(), 2u)
        << "a tag of two groups is chosen once";

    // The chosen "Private equity" takes position 0, which puts the first unchosen chip of the
    // group at position 1.
    ASSERT_TRUE(tapChip(touches, screen, kAssetClasses, 1)) << "Venture capital";
    ASSERT_TRUE(tapChip(touches, screen, kSectors, 0)) << "Healthcare, away";
    // The tap was made in Sectors, yet the chip in Themes must be cleared too, because both stand
    // for one tag.
    EXPECT_TRUE(selectedChips(screen, kThemes).empty());
    EXPECT_EQ(slugsOf(member()), (std::set<std::string>{"private-equity", "healthcare"}))
        << "nothing changes before the save";

    // The right bar item is Done and the left one is Cancel.
    ASSERT_TRUE(press(screen->navigationItem()->rightBarButtonItem()));
    ASSERT_TRUE(backOnTheAccount());
    // The session's member is checked first, because storedTags signs in again and would hide a
    // session the save had not updated.
    EXPECT_EQ(slugsOf(member()), (std::set<std::string>{"private-equity", "venture-capital"}));
    EXPECT_EQ(storedTags(), (std::set<std::string>{"private-equity", "venture-capital"}));
}

TEST_F(ManageInterestsScenarioTest, CancelStoresNothing) {
    memberHasTags({"real-estate"});
    auto screen = openInterests();
    ASSERT_TRUE(screen);
    // Makes an unsaved choice, so that Cancel has something to discard.
    ASSERT_TRUE(tapChip(touches, screen, kAssetClasses, 1));
    ASSERT_TRUE(press(screen->navigationItem()->leftBarButtonItem()));
    ASSERT_TRUE(backOnTheAccount());
    EXPECT_EQ(slugsOf(member()), std::set<std::string>{"real-estate"});
    EXPECT_EQ(storedTags(), std::set<std::string>{"real-estate"});
}

// A group of 22 shows 18 chips: the member's three first, in catalogue order, then the others.
TEST_F(ManageInterestsScenarioTest, ALongGroupShowsEighteenChipsTheMembersFirst) {
    // Given out of catalogue order on purpose: the chips below must come as Telecommunications,
    // Transportation, Utilities.
    memberHasTags({"utilities", "telecommunications", "transportation"});
    auto screen = openInterests();
    ASSERT_TRUE(screen);
    auto sectors = chipsOfGroup(screen, kSectors);
    ASSERT_TRUE(sectors);
    // Four of the 22 tags are held back. The member's three come from late in the catalogue, so
    // they would be easy to lose if the cut were made before they were moved to the front.
    EXPECT_EQ(sectors->collectionView()->numberOfItemsInSection(0), 18);
    // The fourth entry shows where the member's tags end and the catalogue's own order starts
    // again.
    const std::vector<std::string> expected = {"Telecommunications", "Transportation", "Utilities",
                                               "Agriculture"};
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(chipText(screen, kSectors, int64_t(i)), expected[i]) << i;
    EXPECT_EQ(selectedChips(screen, kSectors), (std::vector<int64_t>{0, 1, 2}));
}

// A link opens the firm page in the "ContentPages" pager over the tab bar; its way to the
// interests pushes them inside that pager's navigation, with the member's tags chosen.
TEST_F(ManageInterestsScenarioTest, TheFirmPageALinkOpensReachesTheInterests) {
    memberHasTags({"real-estate"});
    account = std::dynamic_pointer_cast<QVAccountViewController>(openSettingsTab());
    ASSERT_TRUE(account);
    tabs = topController();
    ASSERT_TRUE(services->linkServiceSingleton()->handleURL(
        platform::URL::parse("quovana:///FIRM/firm_0001")));
    std::shared_ptr<platform::NavigationController> pages;
    std::shared_ptr<QVFirmContentViewController> firm;
    // Walks from the tab bar to the presented navigation, its pager and the page now shown; a link
    // missing at any step leaves firm null and the wait goes on. It also waits until touches are
    // accepted again, so the next step does not start during a transition.
    ASSERT_TRUE(waitFor([&] {
        pages = std::dynamic_pointer_cast<platform::NavigationController>(
            tabs->presentedViewController());
        auto pager = pages ? std::dynamic_pointer_cast<QVContentPagesViewController>(
                                 pages->topViewController())
                           : nullptr;
        auto shown = pager ? pager->pageViewController()->currentState() : nullptr;
        firm = shown ? std::dynamic_pointer_cast<QVFirmContentViewController>(shown->viewController)
                     : nullptr;
        return firm && !platform::Application::shared()->isIgnoringInteractionEvents();
    })) << "the link opened no firm page";
    // The router is reached through the view's output and called directly, so this covers the
    // route and not the control that leads to it.
    auto presenter = std::dynamic_pointer_cast<QVFirmContentPresenter>(firm->output);
    ASSERT_TRUE(presenter && presenter->router);
    std::vector<std::string> missing;
    // Collects console lines that report a screen which does not exist yet, so that a failed
    // opening can say why.
    auto token = platform::Console::observers().addObserver([&](const std::string& line) {
        if (line.starts_with("No screen yet")) missing.push_back(line);
    });
    presenter->router->showManageInterestsForUser(member());
    std::shared_ptr<QVManageInterestsViewController> screen;
    const bool opened = waitFor([&] {
        // Looks at the pager's navigation instead of the topmost controller, which proves that the
        // interests were pushed inside it.
        screen =
            std::dynamic_pointer_cast<QVManageInterestsViewController>(pages->topViewController());
        return screen != nullptr;
    });
    // Removed before the assertion, which may leave the test early: the observer refers to the
    // local list and must not outlive it.
    platform::Console::observers().removeObserver(token);
    ASSERT_TRUE(opened) << testing::PrintToString(missing);
    ASSERT_TRUE(intereststest::waitForTagGroups(screen));
    EXPECT_EQ(chipText(screen, kAssetClasses, 0), "Real estate");
    EXPECT_EQ(selectedChips(screen, kAssetClasses), std::vector<int64_t>{0});
    ASSERT_TRUE(press(screen->navigationItem()->leftBarButtonItem()));
    // Here Cancel has to take the screen off this navigation; the tab bar is not expected back, as
    // the firm page still lies beneath.
    EXPECT_TRUE(waitFor([&] { return pages->topViewController() != screen; }));
}

// The account screen on the application's storyboards against the tests' loopback server, which
// can hold an answer back; member "101" signed in with one tag.
class ManageInterestsHeldTagsTest : public liststest::ListsTabFixture {
protected:
    // Signs in by building the session from a ready response, with no request to the server. The
    // check is non-fatal because fatal assertions cannot be used in a constructor.
    ManageInterestsHeldTagsTest() {
        EXPECT_FALSE(sessionStorage->createCurrentSessionFromResponse(
            {{"token", "token-101"},
             {"profile",
              {{"first_name", "Ada"},
               {"unique_id", "101"},
               {"tags", {{{"name", "Real estate"}, {"slug", "real-estate"}}}}}}}));
    }
    // Counts requests with exactly this path, whatever their method; a comparison adds 1 or 0.
    size_t requestsTo(const std::string& path) const {
        size_t count = 0;
        for (const auto& request : server.requests())
            count += request.path == path;
        return count;
    }
};

// Done before the tag groups arrive closes the screen and changes nothing: no tags are posted,
// the member keeps his, and the groups that come later find no screen.
TEST_F(ManageInterestsHeldTagsTest, DoneBeforeTheGroupsArriveClosesAndKeepsTheMembersTags) {
    // Shared between the test and the routed answer, which is held back until the test opens it.
    auto gate = std::make_shared<qvtest::LoopbackServer::Gate>();
    qvtest::LoopbackServer::Answer groups;
    groups.gate = gate;
    groups.body = ok({{"tags",
                       {{{"display_title", "Asset classes"},
                         {"items",
                          {{{"name", "Private equity"}, {"slug", "private-equity"}},
                           {{"name", "Real estate"}, {"slug", "real-estate"}}}}}}}});
    server.route("GET", "/api/v1/catalogue/tags/", groups);
    // A post would be answered normally, so a wrong one shows up in the request count and not as a
    // failed save.
    server.route("POST", "/api/v1/profile/tags/", 200, ok(nlohmann::json::object()));
    showTabBar(true);
    // A fatal failure inside showTabBar ends that function alone, so the test has to stop itself
    // here.
    ASSERT_FALSE(HasFatalFailure());
    std::shared_ptr<QVAccountViewController> account;
    const auto& tabs = tabBar->viewControllers();
    for (size_t index = 0; index < tabs.size(); ++index) {
        // The account tab is found by its type, so the test does not depend on the order of the
        // tabs.
        if (auto shown = std::dynamic_pointer_cast<QVAccountViewController>(tabs[index])) {
            account = shown;
            tapTab(index);
        }
    }
    ASSERT_TRUE(account) << "the tab bar has no account tab";
    std::shared_ptr<platform::TableViewCell> row;
    // The search is repeated with the queue drained each time, as the table's rows may not be
    // there on the first pass.
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] {
        drain();
        auto table = account->tableView();
        for (int64_t section = 0; section < table->numberOfSections() && !row; ++section) {
            for (int64_t index = 0; index < table->numberOfRowsInSection(section) && !row;
                 ++index) {
                const auto path = platform::IndexPath::indexPathForRowInSection(index, section);
                // A cell may exist only for a visible row, so the row is scrolled in without
                // animation and laid out before its cell is asked for. Both loops stop at the
                // match, which leaves that row in view for the tap.
                table->scrollToRowAtIndexPathAtScrollPositionAnimated(
                    path, platform::TableViewScrollPosition::Middle, false);
                table->layoutIfNeeded();
                auto cell = table->cellForRowAtIndexPath(path);
                if (cell && cell->textLabel()->text() == "Manage interests") row = cell;
            }
        }
        return row != nullptr;
    }));
    ASSERT_TRUE(tap(row));
    std::shared_ptr<QVManageInterestsViewController> screen;
    const bool opened = qvtest::runMainLoopUntil([&] {
        drain();
        screen = std::dynamic_pointer_cast<QVManageInterestsViewController>(topController());
        // One request at the server means the groups have been asked for and are now held. Waiting
        // for interaction as well keeps Done from being pressed during the transition.
        return screen && requestsTo("/api/v1/catalogue/tags/") == 1 &&
               !platform::Application::shared()->isIgnoringInteractionEvents();
    });
    // The gate is opened before the assertion can end the test, so no answer is left held.
    if (!opened) gate->open();
    ASSERT_TRUE(opened) << "the screen did not ask for the groups";
    auto presenter = intereststest::presenterOf(screen);
    ASSERT_TRUE(presenter);
    // The choice has no value until the groups arrive, which confirms that Done really comes
    // first.
    EXPECT_FALSE(presenter->selectedTags) << "the groups came before Done";

    auto done = screen->navigationItem()->rightBarButtonItem();
    ASSERT_TRUE(done);
    done->sendAction();
    const bool closed = qvtest::runMainLoopUntil([&] {
        drain();
        return topController() == tabBar;
    });
    // Opened whether or not the screen closed, and before the assertion: the rest of the test
    // needs the late answer, and a failure must not leave it held.
    gate->open();
    ASSERT_TRUE(closed) << "Done before the groups left the screen open";
    // The late groups are built off the main queue: that work ends before the test does.
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] {
        drain();
        // The local pointer keeps the presenter alive after its screen has closed, so the end of
        // its work can be seen. A value alone is not enough, since sections may still be in the
        // making.
        return presenter->selectedTags.has_value() && !presenter->isBuildingSections();
    }));
    // Runs what the late groups queued before counting, so that a post made in reaction to them
    // would be seen.
    ASSERT_TRUE(qvtest::runMainQueueUntilEmpty());
    EXPECT_EQ(requestsTo("/api/v1/profile/tags/"), 0u) << "Done posted tags it never showed";
    std::shared_ptr<QVUser> member;
    // The result is read right after the call, so this relies on the completion having run by the
    // time the fetch returns.
    services->accountService()->fetchUserWithCompletion(
        [&](std::shared_ptr<QVUser> user, std::optional<QVError>) { member = std::move(user); });
    ASSERT_TRUE(member && member->tags);
    // The one tag from the constructor's session must remain: an empty list would mean that Done
    // had saved a choice never loaded.
    ASSERT_EQ(member->tags->size(), 1u);
    EXPECT_EQ((*member->tags)[0]->uniqueID, "real-estate");
}

} // namespace

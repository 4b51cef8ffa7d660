/*
 * Drives search from end to end through the app's main storyboard: it taps the feed's magnifier,
 * types a text, presses the search key and opens the first result in the content pager. The steps
 * depend on each other, so most are fatal assertions that wait for the previous step to show on
 * screen. The search member links them: the test sets it once the search screen is on top, and
 * rowsOf then reads the table's items through it. Results are recognised by item class and not by
 * content, because the test does not decide what the server returns.
 */
#include "Classes/BusinessLogic/Services/Assembly/QVServicesAssembly.h"
#include "Classes/BusinessLogic/Services/PersistentStorage/QVPersistentStorage.h"
#include "Classes/Presentation/CommonCellItems/Search/QVSearchBaseTableViewCellItem.h"
#include "Classes/Presentation/CommonViews/NavigationController/QVNavigationController.h"
#include "Classes/Presentation/Modules/ContentPages/View/QVContentPagesViewController.h"
#include "Classes/Presentation/Modules/SearchMain/Submodules/SearchAutocomplete/View/Cells/QVSearchAutocompleteBaseTableViewCellItem.h"
#include "Classes/Presentation/Modules/SearchMain/View/QVSearchMainDataDisplayManager.h"
#include "Classes/Presentation/Modules/SearchMain/View/QVSearchMainViewController.h"
#include "Classes/Presentation/Modules/TabBar/Interactor/QVTabBarInteractor.h"
#include "Classes/Presentation/Modules/TabBar/Presenter/QVTabBarModuleInput.h"
#include "Classes/Presentation/Modules/TabBar/View/QVTabBarViewController.h"
#include "Classes/Presentation/Storyboards/QVOnboardingStoryboards.h"
#include "Classes/QVApplicationContainer.h"
#include "Kit/KVBTableViewManager/KVBTableViewManager.h"
#include "Platform/Foundation/JSON.h"
#include "Platform/Navigation/Storyboard.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewCell.h"
#include "Platform/UI/TextInput.h"
#include "Platform/UI/Window.h"
#include "tests/Classes/Presentation/Modules/ContentPages/ContentPagesFixture.h"

#include <gtest/gtest.h>

namespace {

// Search as the member reaches it on the sample server: the feed's magnifier, a typed text and its
// suggestions, the search key and the result blocks, a result in the pager.
class SearchSampleServerTest : public contentpagestest::ContentPagesFixture {
protected:
    // Collects the table's items that are an Item or derive from it, in section and row order. It
    // reads the items and not the cells, so rows scrolled out of view count too.
    template <class Item> std::vector<std::shared_ptr<Item>> rowsOf() const {
        std::vector<std::shared_ptr<Item>> rows;
        // Before the search screen is found there is no manager; the list is then empty, so the
        // call can be used in a polling condition.
        auto manager = search ? search->dataDisplayManager->tableViewManager() : nullptr;
        for (const auto& section :
             manager ? manager->sectionItems() : KVBTableViewManager::SectionItems{})
            for (const auto& cell : section->cellItems())
                if (auto row = std::dynamic_pointer_cast<Item>(cell)) rows.push_back(row);
        return rows;
    }

    std::shared_ptr<QVSearchMainViewController> search;
};

TEST_F(SearchSampleServerTest, TheMagnifierTypingAndTheSearchKeyReachAResultPage) {
    // The member answered the push prompt at an earlier sign-in.
    services->persistentStorage()->setObjectForKey(
        true, QVTabBarInteractor::kPushNotificationsPermissionsKey);
    auto tabs = std::dynamic_pointer_cast<QVTabBarViewController>(
        platform::Storyboard::storyboardWithName(QVApplicationContainer::kMainStoryboardName)
            ->instantiateViewControllerWithIdentifier(QVOnboardingStoryboards::kTabBarScene));
    ASSERT_TRUE(tabs);
    // The tab bar goes into a navigation controller inside a window, since the test later reads
    // the search screen and the pager as its top controller.
    window = std::make_unique<presentationtest::NavigationWindow>(
        tabs, std::make_shared<QVNavigationController>());
    // If the cast fails the tabs stay unconfigured and the test goes on; the next thing that can
    // stop it is the magnifier's assertion.
    if (auto input = std::dynamic_pointer_cast<QVTabBarModuleInput>(tabs->moduleInput))
        input->configureModule();
    presentationtest::drainMainQueue();
    // Gives the views their frames before one of them is looked up and tapped.
    window->window->layoutIfNeeded();
    // The console front end finds the image-only magnifier by the same identifier.
    auto magnifier = window->window->viewWithAccessibilityIdentifier("Search");
    ASSERT_TRUE(magnifier);
    ASSERT_TRUE(touches.tapView(magnifier));
    ASSERT_TRUE(waitFor([&] {
        // The condition also stores the screen: the cast gives null while another controller is on
        // top, so search is set exactly when the wait succeeds.
        search = std::dynamic_pointer_cast<QVSearchMainViewController>(
            window->navigation->topViewController());
        return search != nullptr;
    }));
    // Fatal, because the typing below calls the first responder without a null check.
    ASSERT_TRUE(waitFor([] { return platform::TextInput::firstResponderInput() != nullptr; }))
        << "the keyboard came up for the search field";
    for (char c : std::string("infrastructure")) {
        // The responder is asked for again at each key, and the main queue runs in between, so a
        // letter is handled before the next one comes.
        platform::TextInput::firstResponderInput()->insertText(std::string(1, c));
        presentationtest::drainMainQueue();
    }
    // Not fatal: the search key can still be tested when no suggestions appear.
    EXPECT_TRUE(waitFor([&] {
        return !rowsOf<QVSearchAutocompleteBaseTableViewCellItem>().empty();
    })) << "no suggestions for the typed text";
    platform::TextInput::firstResponderInput()->pressReturn();
    ASSERT_TRUE(waitFor([&] { return !rowsOf<QVSearchBaseTableViewCellItem>().empty(); }))
        << "the search found nothing";
    auto& table = *search->tableView;
    // A copy of the section list, so the loop keeps its own list while it looks for the first
    // result.
    const auto sections = search->dataDisplayManager->tableViewManager()->sectionItems();
    std::optional<platform::IndexPath> first;
    // Both loops also stop on first, so the earliest match stays. With a header at row 0 of
    // section 0 and a result at row 1, the path is row 1, section 0.
    for (size_t s = 0; s < sections.size() && !first; ++s) {
        const auto& cells = sections[s]->cellItems();
        for (size_t r = 0; r < cells.size() && !first; ++r)
            if (std::dynamic_pointer_cast<QVSearchBaseTableViewCellItem>(cells[r]))
                first = platform::IndexPath::indexPathForRowInSection(int64_t(r), int64_t(s));
    }
    ASSERT_TRUE(first);
    // The row may lie below the visible part. The scroll is not animated, so the layout that
    // follows works with the final position and the cell can be fetched.
    table.scrollToRowAtIndexPathAtScrollPositionAnimated(
        *first, platform::TableViewScrollPosition::Middle, false);
    table.layoutIfNeeded();
    auto cell = table.cellForRowAtIndexPath(*first);
    // The cell is tested before the tap, so a row without a cell fails here and no null view is
    // tapped.
    ASSERT_TRUE(cell && touches.tapView(cell));
    EXPECT_TRUE(waitFor([&] {
        return std::dynamic_pointer_cast<QVContentPagesViewController>(
                   window->navigation->topViewController()) != nullptr;
    })) << "the result did not open in the pager";
}

} // namespace

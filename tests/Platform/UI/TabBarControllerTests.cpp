/*
 * Puts a TabBarController with three tabs into a visible window and checks switching, by tap and
 * in code, against one journal. The recording controllers write their appearance callbacks there
 * and the delegate its questions and notices, so a test sees how the two interleave. Some work
 * finishes on the main loop; tests wait for it where needed, and TearDown drains the queue.
 */
#include "Platform/UI/InvalidArgumentException.h"
#include "Platform/UI/ScreenDump.h"
#include "Platform/UI/TabBar.h"
#include "Platform/UI/TabBarButton.h"
#include "Platform/UI/TabBarController.h"
#include "Platform/UI/TabBarControllerDelegate.h"
#include "Platform/UI/TabBarItem.h"
#include "Platform/UI/Window.h"
#include "tests/Platform/UI/ControllerJournal.h"
#include "tests/support/MainLoop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using platform::ControlEvents;
using platform::NavigationController;
using platform::Rect;
using platform::TabBarController;
using platform::ViewController;
using platform::Window;
using uitest::Journal;
using uitest::RecordingController;

namespace {

class GatekeepingDelegate : public platform::TabBarControllerDelegate {
public:
    explicit GatekeepingDelegate(Journal& journal) : journal_(journal) {}

    bool tabBarControllerShouldSelectViewController(
        const std::shared_ptr<TabBarController>& tabs,
        const std::shared_ptr<ViewController>& controller) override {
        // The comparison runs while the old selection still stands, so " selected" marks a tap on
        // the tab that is already shown.
        journal_.push_back(std::string("delegate.shouldSelect") +
                           (controller == tabs->selectedViewController() ? " selected" : ""));
        return allow;
    }
    void tabBarControllerDidSelectViewController(const std::shared_ptr<TabBarController>&,
                                                 const std::shared_ptr<ViewController>&) override {
        journal_.push_back("delegate.didSelect");
    }

    // Tests set this to false to refuse a switch.
    bool allow = true;

private:
    Journal& journal_;
};

// Three tabs ("home", a navigation controller on "contacts", "settings") in a visible window.
class TabBarTest : public testing::Test {
protected:
    void SetUp() override {
        home = std::make_shared<RecordingController>("home", journal);
        contacts = std::make_shared<RecordingController>("contacts", journal);
        settings = std::make_shared<RecordingController>("settings", journal);
        contactsNavigation = NavigationController::createWithRootViewController(contacts);
        // Home gets an explicit item, while the other two tabs start with just the controllers'
        // titles.
        home->setTabBarItem(
            platform::TabBarItem::createWithTitle("Home", std::nullopt, std::nullopt));
        contacts->setTitle("Contacts");
        settings->setTitle("Settings");
        tabs->setViewControllers({home, contactsNavigation, settings});
        tabs->setDelegate(delegate);
        window->setRootViewController(tabs);
        window->makeKeyAndVisible();
        // Showing the window makes the first tab appear; those entries are dropped so that tests
        // see only their own.
        journal.clear();
    }
    // Work left in the main queue would otherwise run during the next test.
    void TearDown() override { EXPECT_TRUE(qvtest::runMainQueueUntilEmpty()); }

    // Sends the button's action directly, so no touch or hit testing is involved.
    void tap(size_t index) {
        tabs->tabBar()->itemViews()[index]->sendActionsForControlEvents(
            ControlEvents::TouchUpInside);
    }

    // Declared before the delegate, which keeps a reference to it.
    Journal journal;
    std::shared_ptr<GatekeepingDelegate> delegate = std::make_shared<GatekeepingDelegate>(journal);
    std::shared_ptr<RecordingController> home, contacts, settings;
    std::shared_ptr<NavigationController> contactsNavigation;
    std::shared_ptr<TabBarController> tabs = std::make_shared<TabBarController>();
    std::shared_ptr<Window> window = std::make_shared<Window>();
};

} // namespace

TEST_F(TabBarTest, StartsOnTheFirstTabWithOneButtonPerItem) {
    EXPECT_EQ(tabs->selectedIndex(), 0u);
    // A tab's content loads its view only when the tab is first shown.
    EXPECT_FALSE(contacts->isViewLoaded());
    const auto& buttons = tabs->tabBar()->itemViews();
    ASSERT_EQ(buttons.size(), 3u);
    // The bar sits at the bottom of a 375 x 667 screen: 618 + 49 = 667. Three buttons share the
    // width at 125 each, so the second starts at 125.
    EXPECT_EQ(tabs->tabBar()->frame(), (Rect{0, 618, 375, 49}));
    EXPECT_EQ(buttons[1]->frame(), (Rect{125, 0, 125, 49}));
    // The bar uses the item of the tab's direct controller, the navigation controller, not that of
    // the contacts controller inside it.
    EXPECT_EQ(contactsNavigation->tabBarItem()->view(), buttons[1]);
    EXPECT_TRUE(buttons[0]->isSelected());
}

TEST_F(TabBarTest, TapAsksTheDelegateThenSwitchesInThePlatformOrder) {
    delegate->allow = false;
    tap(2);
    // After a refusal the question is the only entry: no controller was told to leave or appear.
    EXPECT_EQ(journal, Journal{"delegate.shouldSelect"});
    EXPECT_EQ(tabs->selectedViewController(), home);

    journal.clear();
    delegate->allow = true;
    tap(2);
    // The new view is loaded and laid out before the old one has disappeared, and the delegate
    // hears of the switch last.
    EXPECT_EQ(journal, (Journal{"delegate.shouldSelect", "home.willDisappear",
                                "settings.viewDidLoad", "settings.willAppear", "settings.didLayout",
                                "home.didDisappear", "settings.didAppear", "delegate.didSelect"}));
    EXPECT_EQ(tabs->selectedIndex(), 2u);
    EXPECT_TRUE(tabs->tabBar()->itemViews()[2]->isSelected());
    EXPECT_FALSE(tabs->tabBar()->itemViews()[0]->isSelected());
    // The hidden tab's view leaves the hierarchy instead of lying beneath the new one.
    EXPECT_EQ(home->view()->superview(), nullptr);
}

TEST_F(TabBarTest, SelectionInCodePassesByTheDelegate) {
    tabs->setSelectedIndex(1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "delegate.shouldSelect"), 0);
    EXPECT_EQ(tabs->selectedViewController(), contactsNavigation);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "contacts.didAppear"), 1);
    // A controller that isn't one of the tabs can't be selected and raises an exception.
    EXPECT_THROW(tabs->setSelectedViewController(std::make_shared<ViewController>()),
                 platform::InvalidArgumentException);
}

TEST_F(TabBarTest, TappingTheShownNavigationTabPopsItToItsRoot) {
    tabs->setSelectedIndex(1);
    // Pushed without animation, so the stack is two deep before the tap.
    contactsNavigation->pushViewController(std::make_shared<ViewController>(), false);
    journal.clear();

    tap(1);
    // The pop may still be running when the tap returns, so wait for both the delegate's notice
    // and the end of the transition before looking at the stack.
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] {
        return std::count(journal.begin(), journal.end(), "delegate.didSelect") == 1 &&
               !contactsNavigation->isTransitioning();
    }));
    EXPECT_EQ(journal.front(), "delegate.shouldSelect selected");
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "delegate.didSelect"), 1);
    EXPECT_EQ(contactsNavigation->viewControllers().size(), 1u);
    EXPECT_EQ(tabs->selectedIndex(), 1u);
}

TEST_F(TabBarTest, BadgesAndReplacedItemsShowInTheBar) {
    // Changed while the bar is already on screen, so the dump shows whether the bar follows its
    // items.
    contactsNavigation->tabBarItem()->setBadgeValue("3");
    settings->setTabBarItem(
        platform::TabBarItem::createWithTitle("Account", std::nullopt, std::nullopt));
    const std::string dump = platform::ScreenDump::dump();
    EXPECT_NE(dump.find("TabBarButton (0,0,125,49) title=\"Home\" selected"), std::string::npos)
        << dump;
    EXPECT_NE(dump.find("badge=\"3\""), std::string::npos) << dump;
    EXPECT_NE(dump.find("title=\"Account\""), std::string::npos) << dump;
}

TEST_F(TabBarTest, RemovedControllersLeaveAndTheSelectionFallsBackToTheFirst) {
    tabs->setSelectedIndex(2);
    journal.clear();
    // The new list drops the selected tab and changes the order. Index 0 is now the navigation
    // controller, so the fallback goes by position and not to the earlier first tab, home.
    tabs->setViewControllers({contactsNavigation, home});
    EXPECT_EQ(tabs->selectedViewController(), contactsNavigation);
    EXPECT_EQ(settings->parentViewController(), nullptr);
    // The removed controller was on screen, so it is told that it disappears before anything else
    // is recorded.
    EXPECT_EQ(journal.front(), "settings.willDisappear");
    EXPECT_EQ(tabs->tabBar()->itemViews().size(), 2u);
}

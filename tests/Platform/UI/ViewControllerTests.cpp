/*
 * Checks the life of view controllers: when views load, the order of appearance and layout calls,
 * containment, and how bars change layout guides and list insets. Recording controllers and
 * observers write to one journal per test, so the order between different objects can be compared
 * as a single sequence. Windows drive it: setting a root loads its view, showing the window makes
 * it appear, and hiding it makes it disappear. Tests clear the journal where loading or earlier
 * steps are not the point. The list tests use a fixed nesting of window, navigation, tabs and
 * screen instead, and read insets and offsets.
 */
#include "Platform/UI/NavigationBar.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/NavigationItem.h"
#include "Platform/UI/ScreenDump.h"
#include "Platform/UI/TabBarController.h"
#include "Platform/UI/TabBarItem.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/View.h"
#include "Platform/UI/ViewControllerAppearanceObserver.h"
#include "Platform/UI/Window.h"
#include "tests/Platform/UI/ControllerJournal.h"

#include <gtest/gtest.h>

#include <memory>

using platform::NavigationController;
using platform::Rect;
using platform::TabBarController;
using platform::View;
using platform::ViewController;
using platform::Window;
using uitest::Journal;
using uitest::RecordingController;

namespace {

// Puts its child's view into its own view when it loads.
class ContainerController : public RecordingController {
public:
    ContainerController(std::string name, Journal& journal, std::shared_ptr<ViewController> child)
        : RecordingController(std::move(name), journal), child_(std::move(child)) {}

    // The base call comes first so the parent's own load is written before the child's, which
    // child_->view() sets off. The child is added as a controller, then its view goes in, then it
    // is told that it moved.
    void viewDidLoad() override {
        RecordingController::viewDidLoad();
        addChildViewController(child_);
        view()->addSubview(child_->view());
        child_->didMoveToParentViewController(sharedController());
    }
    bool shouldAutomaticallyForwardAppearanceMethods() const override { return forwards; }

    bool forwards = true;

private:
    std::shared_ptr<ViewController> child_;
};

// Observers are registered for view controllers as a whole, and the unchecked cast below is valid
// only for a RecordingController, so no other kind may appear or disappear while a log is
// registered.
class AppearanceLog : public platform::ViewControllerAppearanceObserver {
public:
    AppearanceLog(std::string name, Journal& journal) : name_(std::move(name)), journal_(journal) {}
    void viewControllerDidAppear(const std::shared_ptr<ViewController>& controller) override {
        journal_.push_back(name_ + ".didAppear " +
                           std::static_pointer_cast<RecordingController>(controller)->name());
    }
    void viewControllerDidDisappear(const std::shared_ptr<ViewController>& controller) override {
        journal_.push_back(name_ + ".didDisappear " +
                           std::static_pointer_cast<RecordingController>(controller)->name());
    }

private:
    std::string name_;
    Journal& journal_;
};

} // namespace

TEST(ViewController, LoadsItsViewOnFirstAccessOnly) {
    Journal journal;
    auto controller = std::make_shared<RecordingController>("a", journal);
    EXPECT_FALSE(controller->isViewLoaded());
    auto view = controller->view();
    EXPECT_EQ(controller->view(), view);
    EXPECT_EQ(journal, Journal{"a.viewDidLoad"});
    EXPECT_EQ(view->frame(), (Rect{0, 0, 375, 667}));
    EXPECT_EQ(view->nextResponder(), controller);
}

TEST(ViewController, WindowRootAppearsWithTheWindowAndLaysOutBetween) {
    Journal journal;
    auto root = std::make_shared<RecordingController>("root", journal);
    auto window = std::make_shared<Window>();
    window->setRootViewController(root);
    // Setting the root loads its view at once, but nothing appears until the window is shown.
    EXPECT_EQ(journal, Journal{"root.viewDidLoad"});
    journal.clear();

    window->makeKeyAndVisible();
    EXPECT_EQ(journal, (Journal{"root.willAppear", "root.didLayout", "root.didAppear"}));
    EXPECT_EQ(root->view()->superview(), window);

    journal.clear();
    window->setHidden(true);
    EXPECT_EQ(journal, (Journal{"root.willDisappear", "root.didDisappear"}));
}

TEST(ViewController, ReplacingAVisibleRootSwapsAppearance) {
    Journal journal;
    auto first = std::make_shared<RecordingController>("first", journal);
    auto second = std::make_shared<RecordingController>("second", journal);
    auto window = std::make_shared<Window>();
    window->setRootViewController(first);
    window->makeKeyAndVisible();
    // Loaded ahead of the clear so that second.viewDidLoad stays out of the compared sequence.
    second->view();
    journal.clear();

    window->setRootViewController(second);
    // The old root has finished leaving before the new one is told anything.
    EXPECT_EQ(journal, (Journal{"first.willDisappear", "first.didDisappear", "second.willAppear",
                                "second.didLayout", "second.didAppear"}));
    EXPECT_EQ(first->view()->superview(), nullptr);
}

TEST(ViewController, ForwardsAppearanceToChildrenAfterItself) {
    Journal journal;
    auto child = std::make_shared<RecordingController>("child", journal);
    auto parent = std::make_shared<ContainerController>("parent", journal, child);
    auto window = std::make_shared<Window>();
    window->setRootViewController(parent);
    journal.clear();

    window->makeKeyAndVisible();
    // Each phase runs through parent and child before the next begins, parent first.
    EXPECT_EQ(journal, (Journal{"parent.willAppear", "child.willAppear", "parent.didLayout",
                                "child.didLayout", "parent.didAppear", "child.didAppear"}));
    EXPECT_EQ(child->parentViewController(), parent);
}

TEST(ViewController, ChildViewEnteringAShownParentAppearsAndLeavingDisappears) {
    Journal journal;
    auto parent = std::make_shared<RecordingController>("parent", journal);
    auto window = std::make_shared<Window>();
    window->setRootViewController(parent);
    window->makeKeyAndVisible();
    auto child = std::make_shared<RecordingController>("child", journal);
    journal.clear();

    parent->addChildViewController(child);
    // The parent is already on screen, so inserting the view takes the child through both will and
    // did at once; view() loads it just before.
    parent->view()->addSubview(child->view());
    EXPECT_EQ(journal, (Journal{"child.viewDidLoad", "child.willAppear", "child.didAppear"}));

    journal.clear();
    // Taking out the view is enough; the child controller has not been removed from its parent.
    child->view()->removeFromSuperview();
    EXPECT_EQ(journal, (Journal{"child.willDisappear", "child.didDisappear"}));
}

TEST(ViewController, ContainerThatForwardsNothingLeavesChildrenAlone) {
    Journal journal;
    auto child = std::make_shared<RecordingController>("child", journal);
    auto parent = std::make_shared<ContainerController>("parent", journal, child);
    parent->forwards = false;
    auto window = std::make_shared<Window>();
    window->setRootViewController(parent);
    journal.clear();

    window->makeKeyAndVisible();
    // Layout does not depend on the forwarding flag, so child.didLayout is still there while the
    // child's appearance calls are gone.
    EXPECT_EQ(journal, (Journal{"parent.willAppear", "parent.didLayout", "child.didLayout",
                                "parent.didAppear"}));
    journal.clear();
    // With forwarding off, appearance has to be driven by hand. The repeated begin and end add
    // nothing: two pairs give one willAppear and one didAppear.
    child->beginAppearanceTransition(true, false);
    child->beginAppearanceTransition(true, false);
    child->endAppearanceTransition();
    child->endAppearanceTransition();
    EXPECT_EQ(journal, (Journal{"child.willAppear", "child.didAppear"}));
}

TEST(ViewController, ContainmentCallsAndAncestors) {
    Journal journal;
    auto navigation = NavigationController::createWithRootViewController(
        std::make_shared<RecordingController>("root", journal));
    auto tabs = std::make_shared<TabBarController>();
    tabs->setViewControllers({navigation});
    auto screen = std::make_shared<RecordingController>("screen", journal);
    navigation->pushViewController(screen, false);

    EXPECT_EQ(screen->navigationController(), navigation);
    // The chain is tabs, then navigation, then screen, so the tab controller is found two parents
    // up.
    EXPECT_EQ(screen->tabBarController(), tabs);
    EXPECT_EQ(navigation->parentViewController(), tabs);

    // Announced before the removal; the lookup afterwards no longer finds a navigation controller.
    screen->willMoveToParentViewController(nullptr);
    screen->removeFromParentViewController();
    EXPECT_EQ(screen->navigationController(), nullptr);
}

TEST(ViewController, TitleNamesTheNavigationAndTabBarItems) {
    auto controller = std::make_shared<ViewController>();
    controller->setTitle("Contacts");
    EXPECT_EQ(controller->navigationItem()->title(), "Contacts");
    EXPECT_EQ(controller->tabBarItem()->title(), "Contacts");
}

TEST(ViewController, AppearanceObserversHearInOrderBeforeTheControllersOwnCalls) {
    Journal journal;
    auto snacks = std::make_shared<AppearanceLog>("snacks", journal);
    auto alerts = std::make_shared<AppearanceLog>("alerts", journal);
    ViewController::addAppearanceObserver(snacks);
    ViewController::addAppearanceObserver(alerts);
    // A second add of the same observer neither doubles its calls nor moves it behind alerts.
    ViewController::addAppearanceObserver(snacks);
    auto root = std::make_shared<RecordingController>("root", journal);
    auto window = std::make_shared<Window>();
    window->setRootViewController(root);
    window->makeKeyAndVisible();
    // One removal undoes both adds, so alerts alone hears the root disappear.
    ViewController::removeAppearanceObserver(snacks);
    window->setHidden(true);
    // Registration is static: a log left in place could write to this test's journal after it is
    // gone.
    ViewController::removeAppearanceObserver(alerts);

    EXPECT_EQ(journal,
              (Journal{"root.viewDidLoad", "root.willAppear", "root.didLayout",
                       "snacks.didAppear root", "alerts.didAppear root", "root.didAppear",
                       "root.willDisappear", "alerts.didDisappear root", "root.didDisappear"}));
}

TEST(ViewController, LayoutGuidesMeasureTheBarsOverTheView) {
    Journal journal;
    auto screen = std::make_shared<RecordingController>("screen", journal);
    auto navigation = NavigationController::createWithRootViewController(screen);
    auto tabs = std::make_shared<TabBarController>();
    tabs->setViewControllers({navigation});
    auto window = std::make_shared<Window>();
    window->setRootViewController(tabs);
    window->makeKeyAndVisible();

    // 20 points of status bar and 44 of navigation bar make 64; with the bar hidden the status
    // bar's 20 remain. The bottom 49 is the tab bar.
    EXPECT_EQ(screen->topLayoutGuide().length, 64);
    EXPECT_EQ(screen->bottomLayoutGuide().length, 49);
    navigation->setNavigationBarHidden(true);
    EXPECT_EQ(screen->topLayoutGuide().length, 20);

    auto plain = std::make_shared<RecordingController>("plain", journal);
    EXPECT_EQ(plain->topLayoutGuide().length, 20);
    EXPECT_EQ(plain->bottomLayoutGuide().length, 0);
}

// A screen whose list is its view's first subview, laid over the whole view.
class ListScreenController final : public ViewController {
public:
    // Made with the controller and not on load, so a test can set its insets before the view
    // exists.
    std::shared_ptr<platform::TableView> list =
        std::make_shared<platform::TableView>(Rect{0, 0, 375, 667});

    void viewDidLoad() override { view()->addSubview(list); }
    void viewDidLayoutSubviews() override { list->setFrame(view()->bounds()); }
};

// The list of a tab shown in a navigation controller, as the home feed is.
struct ListUnderBars {
    // Members are built in declaration order, so tabs exists when navigation takes it as its root;
    // the body then links the two ends, screen and window.
    ListUnderBars() {
        tabs->setViewControllers({screen});
        window->setRootViewController(navigation);
    }
    // Hiding takes the controllers through their disappearance and the window off the screen
    // before the next case builds its own.
    ~ListUnderBars() { window->setHidden(true); }

    std::shared_ptr<ListScreenController> screen = std::make_shared<ListScreenController>();
    std::shared_ptr<TabBarController> tabs = std::make_shared<TabBarController>();
    std::shared_ptr<NavigationController> navigation =
        NavigationController::createWithRootViewController(tabs);
    std::shared_ptr<Window> window = std::make_shared<Window>();
};

TEST(ViewController, AListUnderTranslucentBarsStartsBelowThemAndEndsAboveTheTabBar) {
    // In the first two cases the first row shows at 64 by different means: under translucent bars
    // the list starts at 0 and is inset by 64, while an opaque bar pushes the view itself down to
    // 64 and leaves a top inset of 0. Without adjustment the row lies under the bars at 0.
    const struct {
        const char* name;
        bool translucent;
        bool adjusts;
        double top;
        double bottom;
        double firstRowTop;
    } cases[] = {
        {"translucent bars", true, true, 64, 49, 64},
        {"an opaque navigation bar", false, true, 0, 49, 64},
        {"no adjustment asked", true, false, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ListUnderBars shown;
        shown.navigation->navigationBar()->setTranslucent(c.translucent);
        shown.screen->setAutomaticallyAdjustsScrollViewInsets(c.adjusts);
        shown.window->makeKeyAndVisible();
        shown.window->layoutIfNeeded();
        const auto& list = *shown.screen->list;
        EXPECT_EQ(list.contentInset(), (platform::EdgeInsets{c.top, 0, c.bottom, 0}));
        EXPECT_EQ(list.scrollIndicatorInsets(), (platform::EdgeInsets{c.top, 0, c.bottom, 0}));
        EXPECT_EQ(list.contentOffset().y, -c.top);
        // A null view means window coordinates: the list's top less its offset, so 0 - (-64) = 64
        // in the first case and 64 - 0 = 64 in the second.
        EXPECT_EQ(list.convertRectToView({0, 0, 1, 1}, nullptr).minY(), c.firstRowTop);
    }
}

// The bars' share of the insets follows the bars; a list scrolled away keeps its place, and an
// inset of the screen's own stays.
TEST(ViewController, TheListsInsetsFollowTheNavigationBarAndKeepTheScreensOwn) {
    ListUnderBars shown;
    auto& list = *shown.screen->list;
    // Set before the bars add their share, so the bottom becomes 10 + 49 = 59.
    list.setContentInset({0, 0, 10, 0});
    shown.window->makeKeyAndVisible();
    shown.window->layoutIfNeeded();
    ASSERT_EQ(list.contentInset(), (platform::EdgeInsets{64, 0, 59, 0}));

    shown.navigation->setNavigationBarHidden(true);
    // The list was resting at its top, so the offset follows the smaller inset from -64 to -20.
    EXPECT_EQ(list.contentInset(), (platform::EdgeInsets{20, 0, 59, 0}));
    EXPECT_EQ(list.contentOffset().y, -20);

    list.setContentSize({375, 2000});
    list.setContentOffset({0, 300});
    shown.navigation->setNavigationBarHidden(false);
    // Away from its top the list takes the new inset without moving.
    EXPECT_EQ(list.contentInset(), (platform::EdgeInsets{64, 0, 59, 0}));
    EXPECT_EQ(list.contentOffset().y, 300);
}

TEST(ViewController, DumpShowsControllerTitlesAndBarItems) {
    Journal journal;
    auto screen = std::make_shared<RecordingController>("screen", journal);
    screen->setTitle("Feed");
    auto navigation = NavigationController::createWithRootViewController(screen);
    auto window = std::make_shared<Window>();
    window->setRootViewController(navigation);
    window->makeKeyAndVisible();

    const std::string dump = platform::ScreenDump::dump();
    EXPECT_NE(dump.find("vc=RecordingController title=\"Feed\""), std::string::npos) << dump;
    // The frame puts the bar right below the 20-point status bar, and its title is the one set on
    // the screen controller.
    EXPECT_NE(dump.find("NavigationBar (0,20,375,44) title=\"Feed\""), std::string::npos) << dump;
    EXPECT_NE(dump.find("vc=NavigationController"), std::string::npos) << dump;
}

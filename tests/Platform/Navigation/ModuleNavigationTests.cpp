/*
 * Tests how one screen opens, configures and closes another. Opening by segue or by factory
 * returns a promise; the block chained to it receives the new module's input, configures it and
 * returns the module output that the new screen reports to. The fixture puts storyboard "Main" in
 * a window with Home on top, and the tests then turn the main loop and compare the navigation
 * stack, the presented screen and the shared journal. The order of journal entries shows that
 * configuration comes before the screen appears. The last test adds a second storyboard with its
 * own navigation container.
 */
#include "Platform/Container/Container.h"
#include "Platform/Foundation/RunLoop.h"
#include "Platform/Navigation/OpenModulePromise.h"
#include "Platform/Navigation/Storyboard.h"
#include "Platform/Navigation/StoryboardDefinition.h"
#include "Platform/Navigation/StoryboardModuleFactory.h"
#include "Platform/Navigation/StoryboardRegistry.h"
#include "Platform/UI/InvalidArgumentException.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/View.h"
#include "Platform/UI/Window.h"
#include "tests/Platform/Navigation/ModuleFixtures.h"
#include "tests/support/MainLoop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using navtest::Journal;
using navtest::journal;
using navtest::Presenter;
using navtest::ScreenController;
using platform::ModuleInput;
using platform::ModuleOutput;
using platform::NavigationController;
using platform::ViewController;

namespace {

// Gives the index of the first matching entry, or the journal's size when there is none. Comparing
// the result with journal().size() therefore tells whether the entry was written at all.
size_t positionOf(const std::string& entry) {
    auto it = std::find(journal().begin(), journal().end(), entry);
    return static_cast<size_t>(it - journal().begin());
}

// Storyboard "Main" on screen: its root navigation controller showing Home in a visible window.
class ModuleNavigationTest : public testing::Test {
protected:
    void SetUp() override {
        // The storyboard must be registered before it is looked up by name, and the container set
        // before the first screens are instantiated, since the tests rely on Home having its
        // presenter.
        navtest::registerMainStoryboard();
        platform::StoryboardRegistry::shared().setContainer(container);
        storyboard = platform::Storyboard::storyboardWithName("Main");
        root = std::static_pointer_cast<NavigationController>(
            storyboard->instantiateInitialViewController());
        home = std::static_pointer_cast<ScreenController>(root->topViewController());
        window->setRootViewController(root);
        window->makeKeyAndVisible();
        // Showing the window makes Home appear, which writes entries of its own. Clearing last
        // lets each test start from an empty journal.
        journal().clear();
    }
    void TearDown() override {
        // Work still queued may refer to the screens and the registry, so it runs out while the
        // fixture's members are alive and the storyboards registered.
        EXPECT_TRUE(qvtest::runMainQueueUntilEmpty());
        platform::StoryboardRegistry::shared().removeAll();
    }

    // The stack holds `count` screens and no push or pop is under way.
    bool shows(size_t count) const {
        return root->viewControllers().size() == count && !root->isTransitioning();
    }
    // A presented screen stands and has finished appearing.
    bool presents() const {
        auto presented = root->presentedViewController();
        return presented && !presented->isBeingPresented();
    }

    // The chained block every test uses: configures a Presenter and hands Home's back.
    platform::OpenModulePromise::LinkBlock configure(std::string text) {
        // The block keeps a plain pointer to the fixture and reads home when it runs, not when it
        // is made, so it must run within the test.
        return [this, text](const std::shared_ptr<ModuleInput>& input) {
            journal().push_back("chain");
            // The cast gives null for any other kind of input; the text is then dropped, but
            // Home's presenter is still returned as output.
            if (auto presenter = std::dynamic_pointer_cast<Presenter>(input))
                presenter->configureModuleWithText(text);
            return std::static_pointer_cast<ModuleOutput>(home->output);
        };
    }

    std::shared_ptr<platform::Container> container = std::make_shared<platform::Container>(
        std::vector{platform::AssemblyClass::of<navtest::ScreensAssembly>()});
    std::shared_ptr<platform::Storyboard> storyboard;
    std::shared_ptr<NavigationController> root;
    std::shared_ptr<ScreenController> home;
    std::shared_ptr<platform::Window> window = std::make_shared<platform::Window>();
};

} // namespace

TEST_F(ModuleNavigationTest, SegueRunsNextTurnWithTheChainConfiguringTheDestinationFirst) {
    // The call only schedules the segue. That leaves the caller time to chain a block, which must
    // not have run by the time the two checks below are made.
    home->openModuleUsingSegue("show_details")->thenChainUsingBlock(configure("hello"));
    EXPECT_EQ(root->viewControllers().size(), 1u);
    EXPECT_TRUE(journal().empty());

    platform::RunLoop::main().runPending();
    ASSERT_EQ(root->viewControllers().size(), 2u);
    auto details = std::static_pointer_cast<ScreenController>(root->topViewController());
    EXPECT_EQ(details->output->configuredText, "hello");
    // What the chained block returned has arrived as the new presenter's module output, so Details
    // can report back to Home's presenter.
    EXPECT_EQ(details->output->moduleOutput.lock(), home->output);
    EXPECT_LT(positionOf("Home.prepare show_details"), positionOf("chain"));
    EXPECT_LT(positionOf("chain"), positionOf("Details.willAppear"));
}

TEST_F(ModuleNavigationTest, UnknownSegueFailsLoudlyAtTheCall) {
    EXPECT_THROW(home->openModuleUsingSegue("show_nowhere"), platform::InvalidArgumentException);
    // This controller was not made by a storyboard, so even a segue name that Home knows is
    // unknown to it.
    auto loose = std::make_shared<ScreenController>();
    EXPECT_THROW(loose->openModuleUsingSegue("show_details"), platform::InvalidArgumentException);
}

TEST_F(ModuleNavigationTest, ModalSegueToANavigationControllerConfiguresItsTopScreen) {
    // The segue leads to ChatNavigation, which has no presenter itself. The block must be given
    // the input of Chat, the screen on top of it.
    home->openModuleUsingSegue("show_chat")->thenChainUsingBlock(configure("chat"));
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return presents(); }));
    auto chatNavigation =
        std::dynamic_pointer_cast<NavigationController>(root->presentedViewController());
    ASSERT_NE(chatNavigation, nullptr);
    auto chat = std::static_pointer_cast<ScreenController>(chatNavigation->topViewController());
    EXPECT_EQ(chat->output->configuredText, "chat");
}

TEST_F(ModuleNavigationTest, ChainAddedAfterTheSegueStillRunsOnTheSameInput) {
    auto promise = home->openModuleUsingSegue("show_details");
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return shows(2); }));
    // By now the push is over and the promise already has its input, so the block runs within this
    // call: the text is checked without another turn of the loop.
    promise->thenChainUsingBlock(configure("late"));
    auto details = std::static_pointer_cast<ScreenController>(root->topViewController());
    EXPECT_EQ(details->output->configuredText, "late");
}

TEST_F(ModuleNavigationTest, CustomSegueRunsItsPerformBlock) {
    home->openModuleUsingSegue("show_custom")->thenChainUsingBlock(configure("custom"));
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return shows(2); }));
    // The block given to addCustomSegue writes "perform" and does the push, so the destination is
    // configured before any custom transition code sees it.
    EXPECT_LT(positionOf("chain"), positionOf("perform"));
    EXPECT_EQ(root->viewControllers().size(), 2u);
}

TEST_F(ModuleNavigationTest, EmbedSegueMakesTheDestinationAChildThatAppearsWithItsView) {
    home->openModuleUsingSegue("embed_chat")->thenChainUsingBlock(configure("embedded"));
    // Waits for the last of the expected entries. While it is missing, positionOf equals the
    // journal's size and the condition stays false.
    ASSERT_TRUE(
        qvtest::runMainLoopUntil([&] { return positionOf("Chat.didAppear") < journal().size(); }));
    ASSERT_EQ(home->childViewControllers().size(), 1u);
    auto chat = std::static_pointer_cast<ScreenController>(home->childViewControllers()[0]);
    // Embedding goes beyond the list of children: Chat's view must lie directly in Home's view and
    // fill it.
    EXPECT_EQ(chat->view()->superview(), home->view());
    EXPECT_EQ(chat->view()->frame(), home->view()->bounds());
    EXPECT_EQ(chat->output->configuredText, "embedded");
    // The whole journal is compared, so a second appearance of Chat, or a new appearance of Home,
    // would fail the test as well.
    EXPECT_EQ(journal(),
              (Journal{"Home.prepare embed_chat", "chain", "Chat.willAppear", "Chat.didAppear"}));
}

TEST_F(ModuleNavigationTest, FactoryTransitionRunsRightAfterTheChain) {
    auto factory = std::make_shared<platform::StoryboardModuleFactory>(storyboard, "Chat");
    // The factory only makes the screen; this block decides how it is shown. It wraps Chat in a
    // navigation controller and presents it without animation, so the appearance entries follow
    // "transition" directly.
    auto present = [](const std::shared_ptr<ViewController>& source,
                      const std::shared_ptr<ViewController>& destination) {
        journal().push_back("transition");
        source->presentViewController(
            NavigationController::createWithRootViewController(destination), false);
    };
    auto promise = home->openModuleUsingFactory(factory, present);
    // Opening by factory waits as a segue does: neither the chain nor the transition has run yet.
    EXPECT_TRUE(journal().empty());
    promise->thenChainUsingBlock(configure("factory"));
    // No turn of the loop lies between chaining and this check, so chaining itself ran the block
    // and then the transition. There is no "prepare" entry, as no segue is involved.
    EXPECT_EQ(journal(), (Journal{"chain", "transition", "Chat.willAppear", "Chat.didAppear"}));
    auto chatNavigation =
        std::static_pointer_cast<NavigationController>(root->presentedViewController());
    auto chat = std::static_pointer_cast<ScreenController>(chatNavigation->topViewController());
    EXPECT_EQ(chat->output->configuredText, "factory");
}

TEST_F(ModuleNavigationTest, FactoryWithoutAChainStillShowsTheModuleNextTurn) {
    auto factory = std::make_shared<platform::StoryboardModuleFactory>(storyboard, "Details");
    home->openModuleUsingFactory(factory, [](const auto& source, const auto& destination) {
        source->navigationController()->pushViewController(destination, false);
    });
    // Without a chained block nothing starts the transition early; the next turn of the loop does
    // it.
    EXPECT_EQ(root->viewControllers().size(), 1u);
    platform::RunLoop::main().runPending();
    EXPECT_EQ(root->viewControllers().size(), 2u);
    // A factory made without storyboard and identifier has nothing to instantiate and must throw.
    EXPECT_THROW(platform::StoryboardModuleFactory().instantiateModuleTransitionHandler(),
                 platform::InvalidArgumentException);
}

TEST_F(ModuleNavigationTest, CloseCurrentModulePopsWhatWasPushedAndDismissesWhatWasPresented) {
    home->openModuleUsingSegue("show_details");
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return shows(2); }));
    auto details = std::static_pointer_cast<ScreenController>(root->topViewController());
    // Details was pushed, so closing it means a pop. Without animation the stack is back to Home
    // when the call returns, which is checked without running the loop.
    details->closeCurrentModule(false);
    EXPECT_EQ(root->topViewController(), home);

    home->openModuleUsingSegue("show_chat");
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return presents(); }));
    auto chatNavigation =
        std::static_pointer_cast<NavigationController>(root->presentedViewController());
    auto chat = std::static_pointer_cast<ScreenController>(chatNavigation->topViewController());
    chat->closeCurrentModule(true);
    // Chat is not itself the presented controller; its navigation controller is. Closing it must
    // dismiss that container, and with animation the dismissal is still under way here.
    EXPECT_TRUE(chat->isBeingDismissed());
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return !root->presentedViewController(); }));
    EXPECT_EQ(root->presentedViewController(), nullptr);
    EXPECT_EQ(root->topViewController(), home);
}

// Builds the deepest path, Home pushing Details and Details presenting Chat, so that one unwind
// has to undo both a presentation and a push.
TEST_F(ModuleNavigationTest, UnwindReturnsToTheSceneTheChainWasOpenedFrom) {
    home->openModuleUsingSegue("show_details");
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return shows(2); }));
    auto details = std::static_pointer_cast<ScreenController>(root->topViewController());
    details->openModuleUsingSegue("show_chat");
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return presents(); }));
    auto chatNavigation =
        std::static_pointer_cast<NavigationController>(root->presentedViewController());
    auto chat = std::static_pointer_cast<ScreenController>(chatNavigation->topViewController());

    // An unwind segue leads to the existing Home and makes no new one, so the block configures the
    // presenter that home already holds.
    chat->openModuleUsingSegue("unwind_to_home")->thenChainUsingBlock(configure("back home"));
    ASSERT_TRUE(
        qvtest::runMainLoopUntil([&] { return !root->presentedViewController() && shows(1); }));
    EXPECT_EQ(home->output->configuredText, "back home");
    EXPECT_EQ(root->presentedViewController(), nullptr);
    // Compares the controllers themselves: the stack must hold the very Home the test began with.
    EXPECT_EQ(root->viewControllers(), (std::vector<std::shared_ptr<ViewController>>{home}));
}

namespace {

// The login container: it must see every push and pop of its pages.
class LoginContainer : public NavigationController {
public:
    // Writes its entry before calling the base class, so "container.push" stands ahead of the
    // appearance entries which the push brings about.
    void pushViewController(const std::shared_ptr<ViewController>& controller,
                            bool animated) override {
        journal().push_back("container.push");
        NavigationController::pushViewController(controller, animated);
    }
    std::shared_ptr<ViewController> popViewControllerAnimated(bool animated) override {
        journal().push_back("container.pop");
        return NavigationController::popViewControllerAnimated(animated);
    }
};

// Storyboard "Login": its container holds Email; Email pushes Password; both return to Home of
// storyboard "Main" with unwind segues.
void registerLoginStoryboard() {
    auto screen = [](platform::Storyboard&) { return std::make_shared<ScreenController>(); };
    platform::StoryboardDefinition login("Login");
    // "Home" is no scene of this storyboard. Unwind targets must therefore be accepted at
    // registration by name alone and be looked for among the screens on display when the segue
    // runs.
    login
        .addScene("LoginContainer",
                  [](platform::Storyboard& storyboard) {
                      return NavigationController::createWithRootViewController<LoginContainer>(
                          storyboard.instantiateViewControllerWithIdentifier("Email"));
                  })
        .addScene("Email", screen)
        .addScene("Password", screen)
        .setInitialScene("LoginContainer")
        .addSegue("Email", "show_password", "Password", platform::StoryboardSegueKind::Push)
        .addUnwindSegue("Email", "close_login", "Home")
        .addUnwindSegue("Password", "close_password", "Home");
    platform::StoryboardRegistry::shared().registerStoryboard(std::move(login));
}

} // namespace

TEST_F(ModuleNavigationTest, AContainerSeesSeguePushesAndClosingPopsAndUnwindsReachAnotherBoard) {
    ASSERT_NO_THROW(registerLoginStoryboard());
    auto login = platform::Storyboard::storyboardWithName("Login");
    auto loginContainer =
        std::static_pointer_cast<LoginContainer>(login->instantiateInitialViewController());
    auto email = std::static_pointer_cast<ScreenController>(loginContainer->topViewController());
    root->presentViewController(loginContainer, false);
    // Building and presenting the container has written entries already; the comparison below
    // starts with the first segue.
    journal().clear();

    email->openModuleUsingSegue("show_password");
    EXPECT_TRUE(qvtest::runMainQueueUntilEmpty());
    auto password = std::static_pointer_cast<ScreenController>(loginContainer->topViewController());
    ASSERT_NE(password, email);
    password->closeCurrentModule(false);
    EXPECT_EQ(loginContainer->topViewController(), email);
    // Both the segue's push and the pop made by closing must go through the container's overrides.
    // Had either gone past them, its "container" entry would be missing here.
    EXPECT_EQ(journal(), (Journal{"Email.prepare show_password", "container.push",
                                  "Password.willAppear", "Password.didAppear", "container.pop",
                                  "Email.willAppear", "Email.didAppear"}));

    email->openModuleUsingSegue("show_password");
    EXPECT_TRUE(qvtest::runMainQueueUntilEmpty());
    password = std::static_pointer_cast<ScreenController>(loginContainer->topViewController());
    // Password stands in the container that root presents, while Home lies in root's own stack.
    // The unwind has to cross from one storyboard to the other and dismiss the container on the
    // way.
    password->openModuleUsingSegue("close_password")->thenChainUsingBlock(configure("closed"));
    EXPECT_TRUE(qvtest::runMainQueueUntilEmpty());
    EXPECT_EQ(root->presentedViewController(), nullptr);
    // The chained block was given the input of Home, the unwind's target, and not that of
    // Password, where the segue began.
    EXPECT_EQ(home->output->configuredText, "closed");
}

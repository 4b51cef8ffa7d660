/*
 * Checks how view controllers present and dismiss each other modally: the order of appearance
 * calls, the presented and presenting links, and which views stay in the window. The fixture shows
 * one root controller, and the recording controllers write their appearance calls to one shared
 * journal, which the tests compare with an expected list. Completion blocks log to the same
 * journal, so their place after the appearance calls is checked too. Unanimated transitions are
 * complete when the call returns, while animated ones end only when the main run loop is run, so
 * those tests look at the state on both sides of that turn.
 */
#include "Platform/UI/InvalidArgumentException.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/View.h"
#include "Platform/UI/Window.h"
#include "tests/Platform/UI/ControllerJournal.h"
#include "tests/support/MainLoop.h"

#include <gtest/gtest.h>

#include <memory>

using platform::ModalPresentationStyle;
using platform::NavigationController;
using platform::ViewController;
using platform::Window;
using uitest::Journal;
using uitest::RecordingController;

namespace {

// "root" in a visible window; "modal" and "other" ready to present. The journal starts empty.
class ModalTest : public testing::Test {
protected:
    void SetUp() override {
        root = std::make_shared<RecordingController>("root", journal);
        modal = std::make_shared<RecordingController>("modal", journal);
        other = std::make_shared<RecordingController>("other", journal);
        window->setRootViewController(root);
        window->makeKeyAndVisible();
        // Loading both views now puts their load entries in the journal before it is cleared, so
        // the lists expected below hold appearance calls only.
        modal->view();
        other->view();
        journal.clear();
    }
    // Work left on the main queue would otherwise run during a later test, so the queue has to
    // drain here.
    void TearDown() override { EXPECT_TRUE(qvtest::runMainQueueUntilEmpty()); }

    void log(const std::string& line) { journal.push_back(line); }

    // Declared before the controllers so that it is destroyed after them, since they write to it
    // for as long as they live.
    Journal journal;
    std::shared_ptr<RecordingController> root, modal, other;
    std::shared_ptr<Window> window = std::make_shared<Window>();
};

} // namespace

TEST_F(ModalTest, UnanimatedPresentAndDismissRunInThePlatformOrder) {
    root->presentViewController(modal, false, [this] { log("presented"); });
    EXPECT_EQ(journal, (Journal{"root.willDisappear", "modal.willAppear", "modal.didLayout",
                                "modal.didAppear", "root.didDisappear", "presented"}));
    EXPECT_EQ(root->presentedViewController(), modal);
    EXPECT_EQ(modal->presentingViewController(), root);
    EXPECT_EQ(modal->view()->superview(), window);
    // A full screen presentation takes the presenter's view out of the window, and the dismissal
    // below puts it back.
    EXPECT_EQ(root->view()->superview(), nullptr);

    journal.clear();
    modal->dismissViewControllerAnimated(false, [this] { log("dismissed"); });
    EXPECT_EQ(journal, (Journal{"modal.willDisappear", "root.willAppear", "root.didLayout",
                                "root.didAppear", "modal.didDisappear", "dismissed"}));
    EXPECT_EQ(root->presentedViewController(), nullptr);
    EXPECT_EQ(modal->presentingViewController(), nullptr);
    EXPECT_EQ(root->view()->superview(), window);
    EXPECT_EQ(modal->view()->superview(), nullptr);
}

TEST_F(ModalTest, AnimatedTransitionsEndOnTheNextTurnWithTheirFlags) {
    root->presentViewController(modal, true, [this] { log("presented"); });
    EXPECT_TRUE(modal->isBeingPresented());
    // The first half runs inside the call; both "did" calls and the completion wait for the next
    // turn of the loop.
    EXPECT_EQ(journal, (Journal{"root.willDisappear", "modal.willAppear", "modal.didLayout"}));
    journal.clear();
    platform::RunLoop::main().runPending();
    EXPECT_FALSE(modal->isBeingPresented());
    EXPECT_EQ(journal, (Journal{"modal.didAppear", "root.didDisappear", "presented"}));

    journal.clear();
    // Sent to the presenter this time, where the test above sent it to the presented controller;
    // either one ends the presentation.
    root->dismissViewControllerAnimated(true, [this] { log("dismissed"); });
    EXPECT_TRUE(modal->isBeingDismissed());
    // The link stays until the dismissal has ended, so a dismissing controller still counts as
    // presented.
    EXPECT_EQ(root->presentedViewController(), modal);
    platform::RunLoop::main().runPending();
    EXPECT_FALSE(modal->isBeingDismissed());
    // The journal was not cleared between the two halves, so this list covers the whole dismissal.
    EXPECT_EQ(journal, (Journal{"modal.willDisappear", "root.willAppear", "root.didLayout",
                                "root.didAppear", "modal.didDisappear", "dismissed"}));
}

TEST_F(ModalTest, RefusesASecondPresentationAndOneDuringDismissal) {
    bool ran = false;
    root->presentViewController(modal, false);
    // The root already presents "modal", so this request is dropped without an exception and its
    // completion never runs.
    root->presentViewController(other, false, [&ran] { ran = true; });
    EXPECT_EQ(root->presentedViewController(), modal);
    EXPECT_EQ(other->presentingViewController(), nullptr);

    // Animated, so the dismissal is still under way when the next two calls arrive, and both are
    // refused.
    modal->dismissViewControllerAnimated(true);
    modal->presentViewController(other, false, [&ran] { ran = true; });
    root->presentViewController(other, false, [&ran] { ran = true; });
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return !root->presentedViewController(); }));
    ASSERT_TRUE(qvtest::runMainQueueUntilEmpty());
    EXPECT_FALSE(ran);
    EXPECT_EQ(root->presentedViewController(), nullptr);
    EXPECT_EQ(other->presentingViewController(), nullptr);

    // The same request works once the dismissal is over, which shows that the refusals left
    // nothing behind.
    root->presentViewController(other, false, [&ran] { ran = true; });
    EXPECT_TRUE(ran);
}

TEST_F(ModalTest, RefusesAPresenterOutsideAnyWindowAndThrowsForAnActiveController) {
    bool ran = false;
    auto loose = std::make_shared<RecordingController>("loose", journal);
    // A presenter without a window is refused quietly, whereas presenting a controller that is
    // already in use, as below, throws.
    loose->presentViewController(other, false, [&ran] { ran = true; });
    EXPECT_FALSE(ran);
    EXPECT_EQ(loose->presentedViewController(), nullptr);

    root->presentViewController(modal, false);
    auto navigation =
        NavigationController::createWithRootViewController(std::make_shared<ViewController>());
    EXPECT_THROW(modal->presentViewController(root, false), platform::InvalidArgumentException);
    // The navigation controller's top controller already has a parent, so it cannot be presented
    // by itself.
    EXPECT_THROW(modal->presentViewController(navigation->topViewController(), false),
                 platform::InvalidArgumentException);
}

TEST_F(ModalTest, ChildrenPresentThroughTheirTopmostAncestor) {
    auto screen = std::make_shared<RecordingController>("screen", journal);
    auto navigation = NavigationController::createWithRootViewController(screen);
    root->presentViewController(navigation, false);
    screen->presentViewController(other, false);

    // "screen" is a child of the navigation controller, which therefore becomes the presenter;
    // asking the child for its links gives the ancestor's answers.
    EXPECT_EQ(other->presentingViewController(), navigation);
    EXPECT_EQ(screen->presentedViewController(), other);
    EXPECT_EQ(screen->presentingViewController(), root);

    // The first dismissal removes "other", which the ancestor presents. With nothing left above
    // it, the second removes the navigation controller itself.
    screen->dismissViewControllerAnimated(false);
    EXPECT_EQ(navigation->presentedViewController(), nullptr);
    EXPECT_EQ(root->presentedViewController(), navigation);
    screen->dismissViewControllerAnimated(false);
    EXPECT_EQ(root->presentedViewController(), nullptr);
    EXPECT_EQ(navigation->view()->superview(), nullptr);
}

TEST_F(ModalTest, DismissingFromBelowTakesTheWholeChainAway) {
    root->presentViewController(modal, false);
    modal->presentViewController(other, false);
    journal.clear();

    root->dismissViewControllerAnimated(false);
    // "modal" gets no calls: it had already disappeared under "other" and is not shown on the way
    // down.
    EXPECT_EQ(journal, (Journal{"other.willDisappear", "root.willAppear", "root.didLayout",
                                "root.didAppear", "other.didDisappear"}));
    EXPECT_EQ(modal->view()->superview(), nullptr);
    EXPECT_EQ(other->view()->superview(), nullptr);
    EXPECT_EQ(modal->presentedViewController(), nullptr);
}

TEST_F(ModalTest, OverFullScreenLeavesThePresenterShown) {
    modal->setModalPresentationStyle(ModalPresentationStyle::OverFullScreen);
    root->presentViewController(modal, false);
    // No root entries here or after the dismissal, because the presenter never leaves the screen
    // with this style.
    EXPECT_EQ(journal, (Journal{"modal.willAppear", "modal.didLayout", "modal.didAppear"}));
    EXPECT_EQ(root->view()->superview(), window);
    journal.clear();
    modal->dismissViewControllerAnimated(false);
    EXPECT_EQ(journal, (Journal{"modal.willDisappear", "modal.didDisappear"}));
}

TEST_F(ModalTest, WindowShowsOnlyWhatTheFullScreenPresentationLeavesVisible) {
    root->presentViewController(modal, false);
    journal.clear();
    window->setHidden(true);
    window->setHidden(false);
    // Hiding and showing the window reaches only "modal"; the covered root must not be told that
    // it appears.
    EXPECT_EQ(journal, (Journal{"modal.willDisappear", "modal.didDisappear", "modal.willAppear",
                                "modal.didAppear"}));
}

/*
 * Checks a navigation controller's stack, its navigation bar, custom transition animators and the
 * edge swipe that pops. The fixture shows a controller "a" in a visible window, and the
 * controllers and the delegate write to one journal, so the tests can compare the exact order of
 * their calls. Changes come from direct calls, from the back button or from synthesized touches,
 * and animated ones end only when the main queue is run. Changes made while another transition
 * runs, or while the container is hidden or covered, alter the stack at once but hold back the
 * appearance calls until they can be shown.
 */
#include "Platform/UI/AnimationRecorder.h"
#include "Platform/UI/BarButton.h"
#include "Platform/UI/BarButtonItem.h"
#include "Platform/UI/GestureRecognizerDelegate.h"
#include "Platform/UI/InteractivePopGestureRecognizer.h"
#include "Platform/UI/InvalidArgumentException.h"
#include "Platform/UI/NavigationBar.h"
#include "Platform/UI/NavigationItem.h"
#include "Platform/UI/ScreenDump.h"
#include "Platform/UI/TouchSynthesizer.h"
#include "Platform/UI/ViewControllerAnimatedTransitioning.h"
#include "Platform/UI/ViewControllerContextTransitioning.h"
#include "Platform/UI/Window.h"
#include "tests/Platform/UI/ControllerJournal.h"
#include "tests/support/MainLoop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

using platform::BarButtonItem;
using platform::BarButtonItemStyle;
using platform::GestureRecognizer;
using platform::NavigationController;
using platform::NavigationControllerOperation;
using platform::Point;
using platform::TouchSynthesizer;
using platform::TransitionContextKey;
using platform::ViewController;
using platform::ViewControllerContextTransitioning;
using platform::Window;
using uitest::Journal;
using uitest::RecordingController;
using uitest::RecordingNavigationDelegate;

namespace {

// A root "a" in a navigation controller shown in a visible window, with a journal-keeping
// delegate; the journal starts empty.
class NavigationTest : public testing::Test {
protected:
    // The delegate is set before the window is shown, so the first appearance goes through it;
    // clearing the journal last drops those entries.
    void SetUp() override {
        a = std::make_shared<RecordingController>("a", journal);
        b = std::make_shared<RecordingController>("b", journal);
        c = std::make_shared<RecordingController>("c", journal);
        navigation = NavigationController::createWithRootViewController(a);
        navigation->setDelegate(delegate);
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        journal.clear();
    }
    void TearDown() override { EXPECT_TRUE(qvtest::runMainQueueUntilEmpty()); }

    // The delegate's initializer below uses the journal, so it has to be declared first; it is
    // then also destroyed after everything that writes to it.
    Journal journal;
    std::shared_ptr<RecordingNavigationDelegate> delegate =
        std::make_shared<RecordingNavigationDelegate>(journal);
    std::shared_ptr<RecordingController> a, b, c;
    std::shared_ptr<NavigationController> navigation;
    std::shared_ptr<Window> window = std::make_shared<Window>();
};

// Records what the animator saw and completes when told to.
class HeldAnimator : public platform::ViewControllerAnimatedTransitioning {
public:
    double
    transitionDuration(const std::shared_ptr<ViewControllerContextTransitioning>&) const override {
        // The duration does not end the transition; only a call to completeTransition on the kept
        // context does.
        return 0.5;
    }
    void animateTransition(const std::shared_ptr<ViewControllerContextTransitioning>& c) override {
        // Kept so that the test can finish or cancel the transition later, at a moment it chooses.
        context = c;
        // The animator has to put the incoming view into the container itself; the outgoing one is
        // already there.
        c->containerView()->addSubview(c->viewForKey(TransitionContextKey::To));
    }
    void animationEnded(bool completed) override { ended = completed ? "completed" : "cancelled"; }

    std::shared_ptr<ViewControllerContextTransitioning> context;
    // Empty until the transition reports its end, so a test can tell "not ended" from both
    // outcomes.
    std::string ended;
};

// Keeps the journal like its base class and also supplies one animator for whatever operation it
// is asked about, noting the operation so that a test can tell a push from a pop.
class AnimatingDelegate : public RecordingNavigationDelegate {
public:
    AnimatingDelegate(Journal& journal, std::shared_ptr<HeldAnimator> animator)
        : RecordingNavigationDelegate(journal), animator_(std::move(animator)) {}

    std::shared_ptr<platform::ViewControllerAnimatedTransitioning>
    navigationControllerAnimationControllerForOperationFromViewControllerToViewController(
        const std::shared_ptr<NavigationController>&, NavigationControllerOperation operation,
        const std::shared_ptr<ViewController>&, const std::shared_ptr<ViewController>&) override {
        operations.push_back(operation);
        return animator_;
    }

    std::vector<NavigationControllerOperation> operations;

private:
    std::shared_ptr<HeldAnimator> animator_;
};

// Answers whether the pop gesture may begin with a flag that starts as a refusal; a test that
// wants the gesture sets the flag to true.
class RefusingPopDelegate : public platform::GestureRecognizerDelegate {
public:
    bool gestureRecognizerShouldBegin(const std::shared_ptr<GestureRecognizer>&) override {
        return allow;
    }
    bool allow = false;
};

} // namespace

TEST_F(NavigationTest, FirstAppearanceShowsTheRootThroughTheDelegate) {
    // Uses its own journal and controllers because the fixture has already thrown away the entries
    // of its first appearance, view loading included.
    Journal fresh;
    auto root = std::make_shared<RecordingController>("root", fresh);
    auto other = NavigationController::createWithRootViewController(root);
    auto otherDelegate = std::make_shared<RecordingNavigationDelegate>(fresh);
    other->setDelegate(otherDelegate);
    auto otherWindow = std::make_shared<Window>();
    otherWindow->setRootViewController(other);
    otherWindow->makeKeyAndVisible();

    EXPECT_EQ(fresh, (Journal{"root.viewDidLoad", "delegate.willShow root", "root.willAppear",
                              "root.didLayout", "root.didAppear", "delegate.didShow root"}));
}

TEST_F(NavigationTest, UnanimatedPushAndPopCompleteBeforeReturning) {
    navigation->pushViewController(b, false);
    // The delegate's calls enclose the appearance calls: willShow comes before the first of them
    // and didShow after the last.
    EXPECT_EQ(journal,
              (Journal{"b.viewDidLoad", "delegate.willShow b", "a.willDisappear", "b.willAppear",
                       "b.didLayout", "a.didDisappear", "b.didAppear", "delegate.didShow b"}));
    EXPECT_EQ(navigation->topViewController(), b);
    EXPECT_NE(b->view()->superview(), nullptr);
    EXPECT_EQ(a->view()->superview(), nullptr);

    journal.clear();
    EXPECT_EQ(navigation->popViewControllerAnimated(false), b);
    // "a" has no viewDidLoad entry, since its view stayed loaded while it was off screen.
    EXPECT_EQ(journal,
              (Journal{"delegate.willShow a", "b.willDisappear", "a.willAppear", "a.didLayout",
                       "b.didDisappear", "a.didAppear", "delegate.didShow a"}));
    EXPECT_EQ(b->parentViewController(), nullptr);
}

TEST_F(NavigationTest, AnimatedPushEndsOnTheNextMainQueueTurn) {
    navigation->pushViewController(b, true);
    // The stack changes at once even though the views are still moving, so callers see the new top
    // before the transition ends.
    EXPECT_EQ(navigation->topViewController(), b);
    EXPECT_TRUE(navigation->isTransitioning());
    EXPECT_EQ(journal, (Journal{"b.viewDidLoad", "delegate.willShow b", "a.willDisappear",
                                "b.willAppear", "b.didLayout"}));

    journal.clear();
    platform::RunLoop::main().runPending();
    // One turn of the main loop is enough to end the animated push, whatever its nominal duration.
    EXPECT_EQ(journal, (Journal{"a.didDisappear", "b.didAppear", "delegate.didShow b"}));
    EXPECT_FALSE(navigation->isTransitioning());
}

TEST_F(NavigationTest, PoppedControllerLeavesItsParentBeforeDidDisappear) {
    navigation->pushViewController(b, false);
    class Probe : public RecordingController {
    public:
        using RecordingController::RecordingController;
        // Notes which container the controller can still see at the moment it is told that it has
        // disappeared.
        void viewDidDisappear(bool) override { seen = navigationController(); }
        // Starts as an unrelated, non-null container, so a null at the end proves that
        // viewDidDisappear ran and found no parent.
        std::shared_ptr<NavigationController> seen = std::make_shared<NavigationController>();
    };
    auto probe = std::make_shared<Probe>("probe", journal);
    navigation->pushViewController(probe, false);
    navigation->popViewControllerAnimated(true);
    // While the pop is running the popped controller still has its parent; the link is cut between
    // here and didDisappear.
    EXPECT_EQ(probe->navigationController(), navigation);
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return !navigation->isTransitioning(); }));
    EXPECT_EQ(probe->seen, nullptr);
}

TEST_F(NavigationTest, ChangeDuringATransitionWaitsForIt) {
    navigation->pushViewController(b, true);
    navigation->pushViewController(c, true);
    // The waiting push already counts in the stack (a, b and c), but "c" has no appearance calls
    // yet.
    EXPECT_EQ(navigation->viewControllers().size(), 3u);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "c.willAppear"), 0);

    journal.clear();
    platform::RunLoop::main().runPending();
    // This one turn ends the first push and starts the second, so the calls of both stand in one
    // list, with "c" loaded only now.
    EXPECT_EQ(journal,
              (Journal{"a.didDisappear", "b.didAppear", "delegate.didShow b", "c.viewDidLoad",
                       "delegate.willShow c", "b.willDisappear", "c.willAppear", "c.didLayout"}));
    journal.clear();
    // The second push was animated as well, so it needs a turn of its own to end.
    platform::RunLoop::main().runPending();
    EXPECT_EQ(journal, (Journal{"b.didDisappear", "c.didAppear", "delegate.didShow c"}));
}

TEST_F(NavigationTest, PopToRootAndSetViewControllers) {
    navigation->setViewControllers({a, b, c}, false);
    EXPECT_EQ(c->navigationController(), navigation);
    // Only the top controller's view is loaded; "b" lies under "c" and stays unloaded until it has
    // to be shown.
    EXPECT_EQ(b->isViewLoaded(), false);

    const auto popped = navigation->popToRootViewControllerAnimated(false);
    // The popped controllers come back in stack order, lowest first, so "b" stands before "c".
    EXPECT_EQ(popped, (std::vector<std::shared_ptr<ViewController>>{b, c}));
    EXPECT_EQ(b->parentViewController(), nullptr);
    EXPECT_EQ(c->parentViewController(), nullptr);
    // With the root alone there is nothing to pop, which gives an empty list here and null below,
    // not an exception.
    EXPECT_TRUE(navigation->popToRootViewControllerAnimated(false).empty());
    EXPECT_EQ(navigation->popViewControllerAnimated(false), nullptr);
}

TEST_F(NavigationTest, RefusesWhatThePlatformRefuses) {
    // Three refusals: a controller already on the stack, a navigation controller inside another,
    // and a pop to a controller that is not on the stack.
    EXPECT_THROW(navigation->pushViewController(a, false), platform::InvalidArgumentException);
    EXPECT_THROW(navigation->pushViewController(std::make_shared<NavigationController>(), false),
                 platform::InvalidArgumentException);
    EXPECT_THROW(navigation->popToViewController(b, false), platform::InvalidArgumentException);
    // The failed calls must leave the stack as it was, with only "a" on it.
    EXPECT_EQ(navigation->viewControllers().size(), 1u);
}

TEST_F(NavigationTest, StackChangesWhileHiddenWaitForTheNextAppearance) {
    window->setHidden(true);
    journal.clear();
    navigation->pushViewController(b, false);
    // Nothing is called while the window is hidden, not even the loading of the view, though "b"
    // already has its parent.
    EXPECT_EQ(journal, Journal{});
    EXPECT_EQ(b->parentViewController(), navigation);

    window->setHidden(false);
    // There is no "a.willDisappear", because "a" went away when the window was hidden and does not
    // come back.
    EXPECT_EQ(journal, (Journal{"b.viewDidLoad", "delegate.willShow b", "b.willAppear",
                                "b.didLayout", "b.didAppear", "delegate.didShow b"}));
}

TEST_F(NavigationTest, CustomAnimatorOwnsTheTransitionUntilItCompletes) {
    auto animator = std::make_shared<HeldAnimator>();
    auto animating = std::make_shared<AnimatingDelegate>(journal, animator);
    navigation->setDelegate(animating);

    navigation->pushViewController(b, true);
    // The animator is asked and started within the push itself, so the context is there without
    // running the loop.
    ASSERT_NE(animator->context, nullptr);
    EXPECT_EQ(animating->operations, std::vector{NavigationControllerOperation::Push});
    EXPECT_EQ(animator->context->viewControllerForKey(TransitionContextKey::From), a);
    EXPECT_EQ(animator->context->viewControllerForKey(TransitionContextKey::To), b);
    // The outgoing view is in the container before the animator has to move it.
    EXPECT_EQ(animator->context->viewForKey(TransitionContextKey::From)->superview(),
              animator->context->containerView());
    // The incoming view is to end at the origin and fill the whole 375 by 667 area.
    EXPECT_EQ(animator->context->finalFrameForViewController(b), (platform::Rect{0, 0, 375, 667}));

    // Draining the queue would end a built-in transition, but one with a custom animator stays
    // open until the animator completes it.
    ASSERT_TRUE(qvtest::runMainQueueUntilEmpty());
    EXPECT_TRUE(navigation->isTransitioning());
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "b.didAppear"), 0);

    journal.clear();
    animator->context->completeTransition(true);
    // The second completion must have no effect; the list below would otherwise hold the closing
    // calls twice.
    animator->context->completeTransition(true);
    EXPECT_EQ(journal, (Journal{"a.didDisappear", "b.didAppear", "delegate.didShow b"}));
    EXPECT_EQ(animator->ended, "completed");
    EXPECT_EQ(a->view()->superview(), nullptr);
}

TEST_F(NavigationTest, CancelledCustomTransitionPutsTheStackBack) {
    navigation->pushViewController(b, false);
    auto animator = std::make_shared<HeldAnimator>();
    auto animating = std::make_shared<AnimatingDelegate>(journal, animator);
    navigation->setDelegate(animating);
    journal.clear();

    navigation->popViewControllerAnimated(true);
    EXPECT_EQ(animating->operations, std::vector{NavigationControllerOperation::Pop});
    journal.clear();
    // Passing false cancels the pop, so the stack and the parent of "b" are restored as if it had
    // never been popped.
    animator->context->completeTransition(false);

    EXPECT_TRUE(animator->context->transitionWasCancelled());
    EXPECT_EQ(navigation->viewControllers(), (std::vector<std::shared_ptr<ViewController>>{a, b}));
    // The cancel turns both controllers round: each gets the "will" call of the opposite direction
    // and then its "did" call. The delegate hears nothing more, because nothing new was shown.
    EXPECT_EQ(journal,
              (Journal{"a.willDisappear", "b.willAppear", "a.didDisappear", "b.didAppear"}));
    EXPECT_EQ(b->parentViewController(), navigation);
    EXPECT_EQ(a->view()->superview(), nullptr);
    EXPECT_EQ(animator->ended, "cancelled");
}

TEST_F(NavigationTest, BarShowsTheTopItemAndItsBackButtonPops) {
    // One title is set on the controller and the other on its item; the bar takes its text from
    // the item, so both ways have to reach it.
    a->setTitle("Home");
    b->navigationItem()->setTitle("Details");
    auto done = BarButtonItem::createWithTitle("Done", BarButtonItemStyle::Done, nullptr, {});
    b->navigationItem()->setRightBarButtonItem(done);
    navigation->pushViewController(b, false);

    auto bar = navigation->navigationBar();
    EXPECT_EQ(bar->topItem(), b->navigationItem());
    ASSERT_NE(bar->backButton(), nullptr);
    // The back button carries the title of the controller below, not that of the one on top.
    EXPECT_EQ(bar->backButton()->currentTitle(), "Home");
    EXPECT_EQ(done->view()->superview(), bar);
    EXPECT_NE(bar->describe().find("title=\"Details\" back=\"Home\" right=[\"Done\" (done)]"),
              std::string::npos)
        << bar->describe();

    // Stands in for a tap on the button, so the pop takes the same path as a user's.
    bar->backButton()->sendActionsForControlEvents(platform::ControlEvents::TouchUpInside);
    EXPECT_EQ(navigation->topViewController(), a);
    // The stack has already changed, but the bar's top item may follow only at the end of the
    // transition, hence the wait.
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return bar->topItem() == a->navigationItem(); }));
    EXPECT_EQ(bar->backButton(), nullptr);
}

TEST_F(NavigationTest, BarFollowsItemChangesAndButtonsSendTheirActions) {
    int taps = 0;
    // The item does not keep its target alive; this pointer is the sole owner, so resetting it
    // below ends the target's life.
    auto target = std::make_shared<int>(0);
    auto edit = BarButtonItem::createWithTitle("Edit", BarButtonItemStyle::Plain, target,
                                               [&taps](const auto&) { ++taps; });
    a->navigationItem()->setRightBarButtonItem(edit);
    auto button = std::dynamic_pointer_cast<platform::BarButton>(edit->view());
    ASSERT_NE(button, nullptr);
    button->sendActionsForControlEvents(platform::ControlEvents::TouchUpInside);
    EXPECT_EQ(taps, 1);

    edit->setEnabled(false);
    // The change reaches the button that already exists, so the item's view need not be fetched
    // again.
    EXPECT_FALSE(button->isEnabled());
    // A disabled item sends nothing. The later call is made on an enabled item whose target is
    // gone, and sends nothing either, so the count stays at 1.
    edit->sendAction();
    edit->setEnabled(true);
    target.reset();
    edit->sendAction();
    EXPECT_EQ(taps, 1);

    auto titleView = std::make_shared<platform::View>(platform::Rect{0, 0, 100, 30});
    a->navigationItem()->setTitleView(titleView);
    EXPECT_EQ(titleView->superview(), navigation->navigationBar());
    // The view keeps its size and is centred in the bar: (375 - 100) / 2 = 137.5.
    EXPECT_EQ(titleView->frame(), (platform::Rect{137.5, 7, 100, 30}));
    // A title view wider than the room between the bar's items keeps to that room, centred.
    titleView->setFrame({0, 0, 500, 30});
    navigation->navigationBar()->setNeedsLayout();
    navigation->navigationBar()->layoutIfNeeded();
    const platform::Rect wide = titleView->frame();
    // To stay centred, the view must give up on the left the room the button takes on the right,
    // hence twice the button's width.
    EXPECT_LT(wide.width(), 375 - 2 * button->frame().width());
    // The left limit mirrors the button's left edge. If the button began at 320, the view would
    // have to lie between 55 and 320, whose middle is 187.5.
    EXPECT_GE(wide.minX(), 375 - button->frame().minX());
    EXPECT_LE(wide.maxX(), button->frame().minX());
    EXPECT_DOUBLE_EQ(wide.midX(), 187.5);
    a->navigationItem()->setRightBarButtonItem(nullptr);
    EXPECT_EQ(button->superview(), nullptr);
}

TEST_F(NavigationTest, HidingTheBarAnimatedIsRecordedAndLeavesTheDump) {
    // The recorder is shared by the whole process, so records of earlier animations have to go
    // before the count below means anything.
    platform::AnimationRecorder::shared().clear();
    navigation->setNavigationBarHidden(true, true);
    ASSERT_EQ(platform::AnimationRecorder::shared().records().size(), 1u);
    EXPECT_EQ(platform::AnimationRecorder::shared().records()[0].duration, 0.2);
    EXPECT_TRUE(navigation->isNavigationBarHidden());
    // The bar counts as hidden as soon as the call returns, although the change is animated.
    EXPECT_TRUE(navigation->navigationBar()->isHidden());
    EXPECT_EQ(platform::ScreenDump::dump().find("NavigationBar"), std::string::npos);
}

TEST_F(NavigationTest, ASwipeFromTheLeftEdgePopsWithTheCallsOfAPop) {
    navigation->pushViewController(b, false);
    journal.clear();
    TouchSynthesizer finger;
    // The finger starts 5 points from the left edge and stops at 185, just short of the middle at
    // 187.5, with a release velocity of 600 to the right; the pop still goes through.
    ASSERT_TRUE(finger.pan({5, 300}, {185, 300}, {600, 0}));
    // The pop ends on the main loop after the finger has lifted, so the test waits for the last
    // call of the sequence.
    ASSERT_TRUE(qvtest::runMainLoopUntil(
        [&] { return !journal.empty() && journal.back() == "delegate.didShow a"; }));
    EXPECT_EQ(navigation->topViewController(), a);
    // The list is the same as for an unanimated pop, so controllers cannot tell a swipe from a
    // call by its order.
    EXPECT_EQ(journal,
              (Journal{"delegate.willShow a", "b.willDisappear", "a.willAppear", "a.didLayout",
                       "b.didDisappear", "a.didAppear", "delegate.didShow a"}));
}

TEST_F(NavigationTest, ASwipeBroughtBackToTheEdgeCancelsThePopWithTheCancelCalls) {
    struct Case {
        const char* name;
        std::vector<Point> moves;
        Point release;
        // Tells whether lifting the finger at the release point should complete the pop or undo
        // it.
        bool pops;
    } cases[] = {
        {"back to the edge", {{100, 300}, {220, 300}, {120, 300}, {8, 300}}, {8, 300}, false},
        {"held short of the middle", {{60, 300}, {120, 300}}, {120, 300}, false},
        {"past the middle", {{100, 300}, {240, 300}}, {240, 300}, true},
    };
    for (const Case& swipe : cases) {
        SCOPED_TRACE(swipe.name);
        // The last case really pops "b", and a cancelled one must not leak into the next, so each
        // case starts from a fresh stack.
        navigation->setViewControllers({a, b}, false);
        EXPECT_TRUE(qvtest::runMainQueueUntilEmpty());
        journal.clear();
        TouchSynthesizer finger;
        ASSERT_TRUE(finger.touchDown({5, 300}));
        for (const Point& point : swipe.moves)
            finger.touchMove(point);
        // The pop has started under the finger with the same opening calls in each case; the
        // outcome is open until the finger lifts.
        EXPECT_EQ(journal, (Journal{"delegate.willShow a", "b.willDisappear", "a.willAppear",
                                    "a.didLayout"}));
        EXPECT_TRUE(navigation->isTransitioning());
        journal.clear();
        // Held still before lifting, so the release velocity is zero.
        finger.touchMove(swipe.release);
        finger.touchUp();
        EXPECT_TRUE(qvtest::runMainQueueUntilEmpty());
        EXPECT_FALSE(navigation->isTransitioning());
        if (swipe.pops) {
            EXPECT_EQ(navigation->viewControllers(),
                      (std::vector<std::shared_ptr<ViewController>>{a}));
            // Only the closing half is left, as the opening calls were made while the finger was
            // moving.
            EXPECT_EQ(journal, (Journal{"b.didDisappear", "a.didAppear", "delegate.didShow a"}));
        } else {
            EXPECT_EQ(navigation->viewControllers(),
                      (std::vector<std::shared_ptr<ViewController>>{a, b}));
            // A cancelled swipe ends with the same calls as a cancelled custom transition, and
            // again without a didShow from the delegate.
            EXPECT_EQ(journal, (Journal{"a.willDisappear", "b.willAppear", "a.didDisappear",
                                        "b.didAppear"}));
            EXPECT_NE(b->view()->superview(), nullptr);
            EXPECT_EQ(a->view()->superview(), nullptr);
            // The bar had moved along with the swipe, so it has to return to the item of "b" as
            // well.
            EXPECT_EQ(navigation->navigationBar()->topItem(), b->navigationItem());
        }
    }
}

namespace {

// A container that must see every change of its stack, as the login container does.
class WatchingNavigation : public NavigationController {
public:
    void setViewControllers(std::vector<std::shared_ptr<ViewController>> controllers,
                            bool animated) override {
        // Each override notes its name before it passes the call on, so a base method that went
        // through another override would show up as a further entry.
        calls.push_back("set");
        NavigationController::setViewControllers(std::move(controllers), animated);
    }
    void pushViewController(const std::shared_ptr<ViewController>& controller,
                            bool animated) override {
        calls.push_back("push");
        NavigationController::pushViewController(controller, animated);
    }
    std::shared_ptr<ViewController> popViewControllerAnimated(bool animated) override {
        calls.push_back("pop");
        return NavigationController::popViewControllerAnimated(animated);
    }
    std::vector<std::shared_ptr<ViewController>>
    popToViewController(const std::shared_ptr<ViewController>& controller, bool animated) override {
        calls.push_back("popTo");
        return NavigationController::popToViewController(controller, animated);
    }

    std::vector<std::string> calls;
};

} // namespace

TEST_F(NavigationTest, EveryStackChangeGoesThroughTheOverridableCalls) {
    // The subclass is created through the same factory, with "a" as its root in place of the
    // fixture's container.
    auto watching = NavigationController::createWithRootViewController<WatchingNavigation>(a);
    window->setRootViewController(watching);
    EXPECT_TRUE(qvtest::runMainQueueUntilEmpty());
    // Drops whatever creation and the first appearance recorded, so the list starts with the first
    // push below.
    watching->calls.clear();

    watching->pushViewController(b, false);
    watching->navigationBar()->backButton()->sendActionsForControlEvents(
        platform::ControlEvents::TouchUpInside);
    EXPECT_TRUE(qvtest::runMainQueueUntilEmpty());
    watching->pushViewController(b, false);
    TouchSynthesizer finger;
    // The swipe must reach popViewControllerAnimated like the back button does, or a subclass
    // would miss the change.
    ASSERT_TRUE(finger.pan({5, 300}, {185, 300}, {600, 0}));
    EXPECT_TRUE(qvtest::runMainQueueUntilEmpty());
    watching->pushViewController(b, false);
    watching->popToRootViewControllerAnimated(false);
    watching->setViewControllers({b}, false);
    // The back button and the swipe each appear as "pop", and popping to the root appears as
    // "popTo", since it goes through popToViewController. One entry for each change shows that no
    // call passes through a second override.
    EXPECT_EQ(watching->calls,
              (std::vector<std::string>{"push", "pop", "push", "pop", "push", "popTo", "set"}));
    EXPECT_EQ(watching->topViewController(), b);
}

TEST_F(NavigationTest, SwipesThatAreNoEdgeSwipeOrNotAllowedPopNothing) {
    auto refusing = std::make_shared<RefusingPopDelegate>();
    // Builds a straight swipe of 180 points to the right, so the cases that use it differ only in
    // where it starts or in how the container is set up.
    const auto swipeRight = [](Point from) {
        return [from](TouchSynthesizer& finger) { finger.pan(from, from + Point{180, 0}); };
    };
    const auto fromTheEdge = swipeRight({5, 300});
    struct Case {
        const char* name;
        std::function<void(NavigationController&)> arrange;
        std::function<void(TouchSynthesizer&)> swipe;
    };
    const Case cases[] = {
        {"mid-screen", [](NavigationController&) {}, swipeRight({150, 300})},
        {"leftwards", [](NavigationController&) {},
         [](TouchSynthesizer& finger) {
             // Starts near the edge but moves 10 points to the left, so the place fits and the
             // direction does not.
             finger.pan({15, 300}, {5, 300});
         }},
        {"downwards", [](NavigationController&) {},
         [](TouchSynthesizer& finger) {
             // Moves 10 points to the right but 180 down, which makes it a vertical drag in spite
             // of its start at the edge.
             finger.pan({5, 300}, {15, 480});
         }},
        {"cancelled", [](NavigationController&) {},
         [](TouchSynthesizer& finger) {
             // A proper edge swipe that starts the pop and is then cancelled by the system instead
             // of lifted, so the pop has to be undone.
             finger.touchDown({5, 300});
             finger.touchMove({120, 300});
             finger.touchCancel();
         }},
        {"disabled",
         [](NavigationController& n) { n.interactivePopGestureRecognizer()->setEnabled(false); },
         fromTheEdge},
        {"refused by the delegate",
         [&refusing](NavigationController& n) {
             n.interactivePopGestureRecognizer()->setDelegate(refusing);
         },
         fromTheEdge},
        {"at the root", [](NavigationController& n) { n.popViewControllerAnimated(false); },
         fromTheEdge},
    };
    for (const Case& swipeCase : cases) {
        SCOPED_TRACE(swipeCase.name);
        auto gesture = navigation->interactivePopGestureRecognizer();
        // Undoes what an earlier case may have left: a disabled gesture, a refusing delegate or a
        // shorter stack.
        gesture->setEnabled(true);
        gesture->setDelegate({});
        navigation->setViewControllers({a, b}, false);
        swipeCase.arrange(*navigation);
        // Read after the arrangement, because the root case changes the top controller from "b" to
        // "a".
        const auto expected = navigation->topViewController();
        bool began = false;
        const auto token = gesture->addStateObserver([&began](const auto& sender) {
            // Once set, the flag stays set, since the gesture has moved on to another state by the
            // time it is checked.
            began = began || sender->state() == platform::GestureRecognizerState::Began;
        });
        TouchSynthesizer finger;
        swipeCase.swipe(finger);
        ASSERT_TRUE(qvtest::runMainQueueUntilEmpty());
        // The observer refers to a variable of this loop pass, so it has to be removed before the
        // pass ends.
        gesture->removeStateObserver(token);
        // Only the cancelled swipe gets as far as beginning; in the other cases the gesture must
        // not start at all.
        EXPECT_EQ(began, std::string(swipeCase.name) == "cancelled");
        EXPECT_EQ(navigation->topViewController(), expected);
    }
}

TEST_F(NavigationTest, EdgeSwipeReachesOnlyTheTargetsLeftWhenTheDelegateAllows) {
    navigation->pushViewController(b, false);
    auto gesture = navigation->interactivePopGestureRecognizer();
    auto allowing = std::make_shared<RefusingPopDelegate>();
    // Turns the refusing delegate into one that allows the gesture, so the missing pop below
    // cannot be put down to a refusal.
    allowing->allow = true;
    gesture->setDelegate(allowing);
    std::vector<platform::GestureRecognizerState> states;
    auto screen = std::make_shared<int>(0);
    // Takes away the gesture's targets, the container's own pop among them, so that the one added
    // next is all that is left.
    gesture->removeTarget(nullptr, "");
    gesture->addTarget(screen, "edgePan",
                       [&states](const auto& sender) { states.push_back(sender->state()); });
    TouchSynthesizer finger;
    ASSERT_TRUE(finger.pan({5, 300}, {185, 300}));
    ASSERT_TRUE(qvtest::runMainQueueUntilEmpty());
    ASSERT_FALSE(states.empty());
    // The new target sees the gesture from its beginning to its end, which shows that it ran
    // normally.
    EXPECT_EQ(states.front(), platform::GestureRecognizerState::Began);
    EXPECT_EQ(states.back(), platform::GestureRecognizerState::Ended);
    // Recognizing the swipe does not pop by itself; without the container's own target the stack
    // stays as it was.
    EXPECT_EQ(navigation->topViewController(), b);
}

TEST_F(NavigationTest, PopUnderAPresentationShowsTheRootWhenTheCoverGoes) {
    navigation->pushViewController(b, false);
    // "c" covers the container, so a change of the stack has nothing to show until "c" is gone.
    navigation->presentViewController(c, false);
    journal.clear();

    navigation->popToRootViewControllerAnimated(false);
    // "b" had already disappeared under "c", so the pop only changes the stack and the parent link
    // and makes no appearance calls.
    EXPECT_EQ(journal, Journal{});
    EXPECT_EQ(b->parentViewController(), nullptr);

    bool dismissed = false;
    navigation->dismissViewControllerAnimated(true, [&dismissed] { dismissed = true; });
    // "a" appears in the place of "b" as part of the dismissal, and the delegate hears of it only
    // now.
    EXPECT_EQ(journal,
              (Journal{"c.willDisappear", "delegate.willShow a", "a.willAppear", "a.didLayout"}));
    journal.clear();
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return dismissed; }));
    // The closing calls wait for the animation to end, and the covering controller disappears
    // last.
    EXPECT_EQ(journal, (Journal{"a.didAppear", "delegate.didShow a", "c.didDisappear"}));
    // The root's view comes first among the subviews next to the bar, so the bar lies above it.
    EXPECT_EQ(a->view()->superview(), navigation->navigationBar()->superview()->subviews()[0]);
}

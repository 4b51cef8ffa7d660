/*
 * Plays synthesized touches into views on a test window and checks which gesture recognizers act,
 * in which states and in what order. Recognizers are attached to views, a finger object sends the
 * touches, and a manual clock is advanced where a gesture depends on time, so no test waits in
 * real time. Actions and state observers write into separate vectors, because some transitions,
 * such as failing or resetting, run no action. The later tests cover the arbitration between
 * recognizers: failure requirements, delegates and simultaneous recognition.
 */
#include "Platform/UI/GestureRecognizerDelegate.h"
#include "Platform/UI/LongPressGestureRecognizer.h"
#include "Platform/UI/PanGestureRecognizer.h"
#include "Platform/UI/SwipeGestureRecognizer.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "Platform/UI/TouchSynthesizer.h"
#include "tests/Platform/UI/ScreenWindow.h"
#include "tests/support/ManualClockScope.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using platform::AffineTransform;
using platform::GestureRecognizer;
using platform::GestureRecognizerDelegate;
using platform::GestureRecognizerState;
using platform::LongPressGestureRecognizer;
using platform::PanGestureRecognizer;
using platform::Point;
using platform::Rect;
using platform::SwipeGestureRecognizer;
using platform::SwipeGestureRecognizerDirection;
using platform::TapGestureRecognizer;
using platform::TouchSynthesizer;
using platform::View;
using State = GestureRecognizerState;

namespace {

// The states in which a recognizer's action ran, in order.
template <class T> std::shared_ptr<T> recording(std::vector<State>& actions) {
    // The closure keeps a reference to the vector, so the vector has to live as long as the
    // recognizer can still act. The state is read at the moment of the call, before any reset to
    // Possible.
    auto recognizer = std::make_shared<T>();
    recognizer->addTarget(nullptr, "record",
                          [&actions](const auto& sender) { actions.push_back(sender->state()); });
    return recognizer;
}

// Answers from public flags that are read on every call, so a test can change the answer between
// two gestures. By default a gesture may begin and receive touches, but not run alongside another.
class ScriptedDelegate : public GestureRecognizerDelegate {
public:
    bool gestureRecognizerShouldBegin(const std::shared_ptr<GestureRecognizer>&) override {
        return shouldBegin;
    }
    bool gestureRecognizerShouldRecognizeSimultaneouslyWithGestureRecognizer(
        const std::shared_ptr<GestureRecognizer>&,
        const std::shared_ptr<GestureRecognizer>&) override {
        return simultaneous;
    }
    bool gestureRecognizerShouldReceiveTouch(const std::shared_ptr<GestureRecognizer>&,
                                             const std::shared_ptr<platform::Touch>&) override {
        return receives;
    }

    bool shouldBegin = true;
    bool simultaneous = false;
    bool receives = true;
};

class GestureRecognizerTest : public testing::Test {
protected:
    // Members are destroyed in reverse order, so the clock scope is set up before the window and
    // the finger and outlasts both.
    qvtest::ManualClockScope clock;
    qvtest::ScreenWindow screen;
    TouchSynthesizer finger;
};

TEST_F(GestureRecognizerTest, TapRecognizesOnceAtTheTouchAndResets) {
    auto view = screen.add(Rect{20, 100, 200, 80});
    std::vector<State> actions;
    std::vector<State> observed;
    auto tap = recording<TapGestureRecognizer>(actions);
    // An observer sees state changes for which no action runs, here the return to Possible after
    // the recognition.
    tap->addStateObserver([&](const auto& sender) { observed.push_back(sender->state()); });
    view->addGestureRecognizer(tap);
    ASSERT_EQ(tap->view(), view);

    // tapView touches the middle of the view: (100, 40) in its own coordinates, or (120, 140) in
    // the window with its origin at (20, 100). Passing a null view asks for the window position.
    ASSERT_TRUE(finger.tapView(view));
    EXPECT_EQ(actions, std::vector<State>{State::Recognized});
    EXPECT_EQ(observed, (std::vector<State>{State::Recognized, State::Possible}));
    EXPECT_EQ(tap->locationInView(view), (Point{100, 40}));
    EXPECT_EQ(tap->locationInView(nullptr), (Point{120, 140}));

    // Moving away before lifting is no tap; a tap outside the view is not the view's.
    finger.touchDown({120, 140});
    // A sideways move of 20 points is enough to rule out the tap.
    finger.touchMove({140, 140});
    finger.touchUp();
    // The view covers x 20 to 220 and y 100 to 180, so this point misses it.
    finger.tapAtPoint({300, 400});
    EXPECT_EQ(actions.size(), 1u);
}

TEST_F(GestureRecognizerTest, SingleTapWaitsForTheDoubleTapToFail) {
    auto view = screen.add(Rect{0, 0, 200, 200});
    std::vector<State> singles;
    std::vector<State> doubles;
    auto single = recording<TapGestureRecognizer>(singles);
    auto twice = recording<TapGestureRecognizer>(doubles);
    twice->setNumberOfTapsRequired(2);
    // The single tap is held back until the double tap has failed, which it can only do by lifting
    // without a second tap in time.
    single->requireGestureRecognizerToFail(twice);
    view->addGestureRecognizer(single);
    view->addGestureRecognizer(twice);

    finger.tapView(view);
    EXPECT_TRUE(singles.empty());
    // Still 0.05 short of the limit, so the double tap remains possible and the single tap has to
    // stay silent.
    clock.advance(TapGestureRecognizer::kMaximumTapInterval - 0.05);
    EXPECT_TRUE(singles.empty());
    // Now 0.05 past the limit: the double tap fails and releases the single tap that was waiting.
    clock.advance(0.1);
    EXPECT_EQ(singles, std::vector<State>{State::Recognized});
    EXPECT_TRUE(doubles.empty());

    // The second tap completes the double tap, and this makes the single tap fail.
    finger.tapView(view, 2);
    EXPECT_EQ(doubles, std::vector<State>{State::Recognized});
    // Runs well past the interval, so a single tap that was merely late would show up here. Both
    // recognizers are then back in their initial state.
    clock.advance(1);
    EXPECT_EQ(singles.size(), 1u);
    EXPECT_EQ(single->state(), State::Possible);
    EXPECT_EQ(twice->state(), State::Possible);
}

TEST_F(GestureRecognizerTest, LongPressBeginsAfterTheMinimumDurationOnTheClock) {
    auto view = screen.add(Rect{0, 0, 200, 200});
    std::vector<State> actions;
    auto press = recording<LongPressGestureRecognizer>(actions);
    press->setMinimumPressDuration(0.16);
    view->addGestureRecognizer(press);

    finger.touchDown({100, 100});
    // Just below the minimum of 0.16, and the next step brings the total to 0.17. The press begins
    // from the clock alone, with no touch event at that moment.
    clock.advance(0.15);
    EXPECT_TRUE(actions.empty());
    clock.advance(0.02);
    EXPECT_EQ(actions, std::vector<State>{State::Began});
    // After the press has begun, a move of 30 points is reported as a change. The allowable
    // movement matters only before it begins.
    finger.touchMove({130, 100});
    finger.touchUp();
    EXPECT_EQ(actions, (std::vector<State>{State::Began, State::Changed, State::Ended}));

    // Lifting early or moving beyond the allowable movement fails it.
    actions.clear();
    // This tap lifts before the minimum duration. The touch after it moves 11 points, so it has
    // already failed when the clock passes 0.16.
    finger.tapView(view);
    finger.touchDown({100, 100});
    finger.touchMove({100, 111});
    clock.advance(1);
    finger.touchUp();
    EXPECT_TRUE(actions.empty());

    // The synthesizer's long press holds still on the manual clock.
    EXPECT_TRUE(finger.longPressView(view, 0.2));
    // The hold of 0.2 passes the minimum of 0.16, and without movement there is no Changed between
    // the two states.
    EXPECT_EQ(actions, (std::vector<State>{State::Began, State::Ended}));
}

TEST_F(GestureRecognizerTest, PanReportsTranslationAndReleaseVelocityInAnyView) {
    auto view = screen.add(Rect{0, 100, 300, 300});
    auto zoomed = std::make_shared<View>(Rect{0, 0, 100, 100});
    // A scale of 2 means that one point inside this view covers two points of its parent, so
    // distances and velocities measured in it are halved.
    zoomed->setTransform(AffineTransform::makeScale(2, 2));
    view->addSubview(zoomed);
    std::vector<State> actions;
    std::vector<Point> translations;
    Point velocity;
    Point zoomedVelocity;
    Point zoomedTranslation;
    auto pan = recording<PanGestureRecognizer>(actions);
    // The closure captures the pan by reference. A copied shared pointer stored in the pan's own
    // target list would keep the recognizer alive for ever. The velocity variables are overwritten
    // on each action, so afterwards they hold the values from the last one.
    pan->addTarget(nullptr, "translation", [&](const auto&) {
        translations.push_back(pan->translationInView(view));
        velocity = pan->velocityInView(view);
        zoomedVelocity = pan->velocityInView(zoomed);
        zoomedTranslation = pan->translationInView(zoomed);
    });
    view->addGestureRecognizer(pan);

    // Asks for a movement of (120, -30) and a release velocity of (600, 0). The checks below
    // expect to read exactly these back.
    ASSERT_TRUE(finger.panView(view, {120, -30}, {600, 0}));
    // Guards the access to index 1 below and ensures that at least one Changed came between start
    // and end.
    ASSERT_GE(actions.size(), 3u);
    EXPECT_EQ(actions.front(), State::Began);
    EXPECT_EQ(actions[1], State::Changed);
    EXPECT_EQ(actions.back(), State::Ended);
    // It began once the finger had moved the hysteresis.
    const Point first = translations.front();
    // Translation counts from the touch-down, not from where the pan began. The first value
    // therefore already holds the hysteresis, and the last is the full distance.
    EXPECT_GE(std::hypot(first.x, first.y), PanGestureRecognizer::kHysteresis);
    EXPECT_NEAR(translations.back().x, 120, 1e-9);
    EXPECT_NEAR(translations.back().y, -30, 1e-9);
    EXPECT_NEAR(velocity.x, 600, 1e-6);
    EXPECT_NEAR(velocity.y, 0, 1e-6);
    // 600 / 2 = 300 for the velocity, and likewise 120 / 2 = 60 for the translation.
    EXPECT_NEAR(zoomedVelocity.x, 300, 1e-6);
    EXPECT_NEAR(zoomedTranslation.x, 60, 1e-9);
    // Once ended it is reset for the next gesture.
    EXPECT_EQ(pan->state(), State::Possible);

    // Zeroing the translation as the pan begins measures from there; holding still before
    // lifting releases with no velocity.
    translations.clear();
    // The earlier closure writes to the same vector and would put its unzeroed value first, so it
    // has to go before the new one is added.
    pan->removeTarget(nullptr, "");
    pan->addTarget(nullptr, "zero", [&](const auto& sender) {
        // The translation is zeroed before it is recorded, so the first entry is (0, 0). Later
        // entries count from that point.
        if (sender->state() == State::Began) pan->setTranslationInView({}, view);
        translations.push_back(pan->translationInView(view));
        velocity = pan->velocityInView(view);
    });
    finger.panView(view, {0, 50});
    EXPECT_EQ(translations.front(), (Point{0, 0}));
    // It began 10 points down (two steps of 5).
    EXPECT_NEAR(translations.back().y, 40, 1e-9);
    EXPECT_EQ(velocity, (Point{0, 0}));
}

TEST_F(GestureRecognizerTest, SwipeRecognizesOnlyItsDirectionAndOnlyWhenQuick) {
    auto view = screen.add(Rect{0, 100, 300, 300});
    std::vector<State> ups;
    std::vector<State> rights;
    auto up = recording<SwipeGestureRecognizer>(ups);
    up->setDirection(SwipeGestureRecognizerDirection::Up);
    auto right = recording<SwipeGestureRecognizer>(rights);
    right->setDelegate(std::make_shared<ScriptedDelegate>());
    view->addGestureRecognizer(up);
    view->addGestureRecognizer(right);
    auto both = std::make_shared<ScriptedDelegate>();
    // Lets the upward swipe coexist with other gestures. The silence of the right recognizer then
    // comes from the direction and not from being excluded by the first.
    both->simultaneous = true;
    up->setDelegate(both);

    finger.swipeView(view, SwipeGestureRecognizerDirection::Up);
    EXPECT_EQ(ups, std::vector<State>{State::Recognized});
    EXPECT_TRUE(rights.empty());
    finger.swipeView(view, SwipeGestureRecognizerDirection::Right);
    EXPECT_EQ(rights, std::vector<State>{State::Recognized});
    EXPECT_EQ(ups.size(), 1u);

    // A slow drag upwards is no swipe.
    finger.touchDown({150, 250});
    // Forty moves of one point each go up from y 250 to 210: the right direction, but too slow.
    for (int step = 1; step <= 40; ++step)
        finger.touchMove({150, 250.0 - step});
    finger.touchUp();
    EXPECT_EQ(ups.size(), 1u);
}

TEST_F(GestureRecognizerTest, DelegateVetoesAndTheFirstRecognizedGestureExcludesTheOthers) {
    auto parent = screen.add(Rect{0, 0, 300, 300});
    auto child = std::make_shared<View>(Rect{50, 50, 200, 200});
    parent->addSubview(child);
    std::vector<State> taps;
    std::vector<State> pans;
    auto tap = recording<TapGestureRecognizer>(taps);
    auto pan = recording<PanGestureRecognizer>(pans);
    // The tap sits on the child and the pan on the parent, so a touch in the child reaches both
    // and they compete for it.
    child->addGestureRecognizer(tap);
    parent->addGestureRecognizer(pan);
    auto tapDelegate = std::make_shared<ScriptedDelegate>();
    tap->setDelegate(tapDelegate);

    // A pan fails the tap; a tap fails the pan.
    finger.panView(child, {0, 40});
    EXPECT_TRUE(taps.empty());
    EXPECT_FALSE(pans.empty());
    // Cleared so that the emptiness check after the tap speaks only for the tap.
    pans.clear();
    finger.tapView(child);
    EXPECT_EQ(taps.size(), 1u);
    EXPECT_TRUE(pans.empty());

    // should-begin NO fails the tap; should-receive-touch NO keeps every touch from it.
    std::vector<State> observed;
    // A failure runs no action, so only the observer can tell a tap that failed from one that
    // never heard the touch.
    tap->addStateObserver([&](const auto& sender) { observed.push_back(sender->state()); });
    tapDelegate->shouldBegin = false;
    finger.tapView(child);
    EXPECT_EQ(taps.size(), 1u);
    // The touches arrived and the tap was ready to recognize, but the delegate refused, so it
    // failed and was reset.
    EXPECT_EQ(observed, (std::vector<State>{State::Failed, State::Possible}));
    observed.clear();
    tapDelegate->shouldBegin = true;
    tapDelegate->receives = false;
    finger.tapView(child);
    EXPECT_EQ(taps.size(), 1u);
    // With the touch withheld the recognizer never leaves Possible, so not even a failure is
    // observed.
    EXPECT_TRUE(observed.empty());
}

TEST_F(GestureRecognizerTest, SimultaneousRecognitionNeedsADelegateThatAllowsIt) {
    auto parent = screen.add(Rect{0, 0, 300, 300});
    // The child covers the whole parent, so it is the hit view for every touch here.
    auto child = std::make_shared<View>(Rect{0, 0, 300, 300});
    parent->addSubview(child);
    std::vector<State> inner;
    std::vector<State> outer;
    auto innerPan = recording<PanGestureRecognizer>(inner);
    auto outerPan = recording<PanGestureRecognizer>(outer);
    child->addGestureRecognizer(innerPan);
    parent->addGestureRecognizer(outerPan);

    // The hit view's recognizer hears the touches first and wins.
    finger.panView(child, {40, 0});
    EXPECT_FALSE(inner.empty());
    EXPECT_TRUE(outer.empty());

    auto delegate = std::make_shared<ScriptedDelegate>();
    delegate->simultaneous = true;
    // Only the outer pan has a delegate. One of the two agreeing is enough for both to run.
    outerPan->setDelegate(delegate);
    inner.clear();
    finger.panView(child, {40, 0});
    EXPECT_FALSE(inner.empty());
    EXPECT_EQ(outer.front(), State::Began);
    EXPECT_EQ(outer.back(), State::Ended);
}

TEST_F(GestureRecognizerTest, RequiredPanFailingLetsTheTapThroughAndBeginningFailsIt) {
    auto table = screen.add(Rect{0, 0, 300, 600});
    auto cell = std::make_shared<View>(Rect{0, 0, 300, 60});
    table->addSubview(cell);
    std::vector<State> taps;
    std::vector<State> pans;
    auto tap = recording<TapGestureRecognizer>(taps);
    auto pan = recording<PanGestureRecognizer>(pans);
    // Mirrors a list that scrolls: the tap on a cell may act only once the pan of the surrounding
    // view has given up.
    tap->requireGestureRecognizerToFail(pan);
    cell->addGestureRecognizer(tap);
    table->addGestureRecognizer(pan);

    // The finger lifts without moving, which fails the pan and lets the waiting tap through.
    finger.tapView(cell);
    EXPECT_EQ(taps, std::vector<State>{State::Recognized});
    // Here the pan begins, so the tap that depends on its failure fails too and the count stays at
    // 1.
    finger.panView(cell, {0, 100});
    EXPECT_EQ(taps.size(), 1u);
    EXPECT_EQ(pans.back(), State::Ended);
}

TEST_F(GestureRecognizerTest, DisablingOrRemovingEndsTheGestureUnderWay) {
    auto view = screen.add(Rect{0, 0, 200, 200});
    std::vector<State> actions;
    auto press = recording<LongPressGestureRecognizer>(actions);
    view->addGestureRecognizer(press);

    finger.touchDown({100, 100});
    // One second is enough for the press to begin with its default duration, so there is a gesture
    // under way to interrupt.
    clock.advance(1);
    // Disabling sends Cancelled to the action and resets the state at once, without waiting for
    // the finger to lift.
    press->setEnabled(false);
    EXPECT_EQ(actions, (std::vector<State>{State::Began, State::Cancelled}));
    EXPECT_EQ(press->state(), State::Possible);
    // The rest of the same touch is ignored by the disabled recognizer.
    finger.touchMove({120, 120});
    finger.touchUp();
    EXPECT_EQ(actions.size(), 2u);

    press->setEnabled(true);
    finger.touchDown({100, 100});
    clock.advance(1);
    // Removal cancels in the same way and also clears the link to the view.
    view->removeGestureRecognizer(press);
    EXPECT_EQ(actions.back(), State::Cancelled);
    EXPECT_EQ(press->view(), nullptr);
    finger.touchUp();
    // Two entries from the first press and Began and Cancelled from the second. The lift after the
    // removal adds none.
    EXPECT_EQ(actions.size(), 4u);
}

// A long press that gives up on any movement and on the lift, as a subclass may.
class ImpatientLongPress : public LongPressGestureRecognizer {
public:
    // The base class runs first and may set its own state. The Failed set afterwards, within the
    // same call, replaces it, so the action never sees Changed.
    void touchesMoved(const Touches& touches) override {
        LongPressGestureRecognizer::touchesMoved(touches);
        setState(State::Failed);
    }
    // The same order applies to the lift: Failed replaces the Ended that the base class would
    // report.
    void touchesEnded(const Touches& touches) override {
        LongPressGestureRecognizer::touchesEnded(touches);
        setState(State::Failed);
    }
};

TEST_F(GestureRecognizerTest, SubclassStateWinsWithinATouchesCall) {
    auto view = screen.add(Rect{0, 0, 200, 200});
    std::vector<State> actions;
    auto press = recording<ImpatientLongPress>(actions);
    view->addGestureRecognizer(press);

    // Failing after it began counts as cancelled; the lift then changes nothing.
    finger.touchDown({100, 100});
    clock.advance(1);
    // One point is within what a plain long press tolerates after it has begun, so the
    // cancellation comes from the subclass.
    finger.touchMove({101, 100});
    finger.touchUp();
    EXPECT_EQ(actions, (std::vector<State>{State::Began, State::Cancelled}));

    // Lifting after it began fails it instead of ending it.
    actions.clear();
    finger.longPressView(view, 1);
    EXPECT_EQ(actions, (std::vector<State>{State::Began, State::Cancelled}));

    // Before it began, the first move fails it.
    actions.clear();
    finger.touchDown({100, 100});
    // The press has not begun yet, so this failure is silent. Advancing the clock afterwards must
    // not start it, even though the finger is still down.
    finger.touchMove({100, 101});
    clock.advance(1);
    finger.touchUp();
    EXPECT_TRUE(actions.empty());
}

TEST_F(GestureRecognizerTest, TargetsAreWeakAndRemovable) {
    auto view = screen.add(Rect{0, 0, 200, 200});
    auto tap = std::make_shared<TapGestureRecognizer>();
    view->addGestureRecognizer(tap);
    struct TapTarget {
        void onTap(const std::shared_ptr<GestureRecognizer>&) { ++taps; }
        int taps = 0;
    };
    auto target = std::make_shared<TapTarget>();
    auto other = std::make_shared<TapTarget>();
    tap->addTarget(target, "onTap:", &TapTarget::onTap);
    // Registering the same object and action twice still calls it once per tap, as the count of 1
    // shows.
    tap->addTarget(target, "onTap:", &TapTarget::onTap);
    tap->addTarget(other, "onTap:", &TapTarget::onTap);
    finger.tapView(view);
    EXPECT_EQ(target->taps, 1);
    EXPECT_EQ(other->taps, 1);

    // Taking out one object leaves the other's registration working: its count goes on to 2 while
    // this one stays at 1.
    tap->removeTarget(other, "");
    finger.tapView(view);
    EXPECT_EQ(target->taps, 2);
    EXPECT_EQ(other->taps, 1);
    // With a null target the removal is not tied to one object, so the remaining registration goes
    // as well.
    tap->removeTarget(nullptr, "");
    finger.tapView(view);
    EXPECT_EQ(target->taps, 2);
}

} // namespace

/*
 * Checks that view animations take effect at once, complete later through the run loop and leave a
 * record of the call. A test starts an animation, looks at the view straight away, drains the main
 * run loop and then reads the shared AnimationRecorder. The recorder and the switch that enables
 * animations outlive a single test, so the fixture resets them. The last test covers view
 * snapshots.
 */
#include "Platform/Foundation/RunLoop.h"
#include "Platform/UI/AnimationRecorder.h"
#include "Platform/UI/SnapshotView.h"
#include "Platform/UI/View.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using platform::AnimationOptions;
using platform::AnimationRecord;
using platform::AnimationRecorder;
using platform::AnimationSpring;
using platform::Rect;
using platform::RunLoop;
using platform::View;

namespace {

class AnimationTest : public testing::Test {
protected:
    // Without this, the tests that read records[0] or compare the number of records would see
    // entries left by earlier tests.
    void SetUp() override { AnimationRecorder::shared().clear(); }
    void TearDown() override { View::setAnimationsEnabled(true); }
};

} // namespace

TEST_F(AnimationTest, AppliesAtOnceAndCompletesOnTheNextTurn) {
    auto view = std::make_shared<View>(Rect{0, 0, 10, 10});
    std::vector<bool> completions;
    View::animate(
        0.35, 0, AnimationSpring{0.95, 0.5}, AnimationOptions::None, [&] { view->setAlpha(0); },
        [&](bool finished) { completions.push_back(finished); });
    EXPECT_EQ(view->alpha(), 0);
    EXPECT_TRUE(completions.empty());
    // The completion waits for a turn of the run loop, not for the 0.35 seconds: a single
    // runPending delivers it.
    RunLoop::main().runPending();
    EXPECT_EQ(completions, (std::vector<bool>{true}));

    const auto& records = AnimationRecorder::shared().records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].kind, AnimationRecord::Kind::Animation);
    EXPECT_EQ(records[0].duration, 0.35);
    EXPECT_EQ(records[0].spring, (AnimationSpring{0.95, 0.5}));
    EXPECT_TRUE(records[0].animationsEnabled);
}

TEST_F(AnimationTest, CompletionsKeepTheirOrderAndNestedAnimationsAreRecorded) {
    std::vector<int> order;
    View::animate(
        0.2,
        [&] {
            // This call runs inside the outer block, so its completion is queued first; the outer
            // one follows once that block has returned.
            View::animate(
                0.1, 0.5, AnimationOptions::CurveEaseIn, [] {}, [&](bool) { order.push_back(2); });
        },
        [&](bool) { order.push_back(1); });
    View::animate(
        0.3, [] {}, [&](bool) { order.push_back(3); });
    RunLoop::main().runPending();
    EXPECT_EQ(order, (std::vector<int>{2, 1, 3}));
    const auto& records = AnimationRecorder::shared().records();
    ASSERT_EQ(records.size(), 3u);
    // The outer call is recorded before its block runs, so the nested one has index 1 although its
    // completion came first.
    EXPECT_EQ(records[1].delay, 0.5);
    EXPECT_EQ(records[1].options, AnimationOptions::CurveEaseIn);
    EXPECT_FALSE(records[1].spring);
}

TEST_F(AnimationTest, TransitionsAndTheGlobalSwitchAreRecorded) {
    auto view = std::make_shared<View>();
    auto overlay = std::make_shared<View>();
    view->addSubview(overlay);
    bool done = false;
    View::transitionWithView(
        view, 0.25,
        AnimationOptions::TransitionCrossDissolve | AnimationOptions::AllowAnimatedContent,
        [&] { overlay->setHidden(true); }, [&](bool finished) { done = finished; });
    EXPECT_TRUE(overlay->isHidden());
    RunLoop::main().runPending();
    EXPECT_TRUE(done);

    // The switch is off only while the block runs. The animation inside is still recorded, so the
    // presence of a record does not mean that animations were enabled.
    View::performWithoutAnimation([] { View::animate(1, [] {}); });
    EXPECT_TRUE(View::areAnimationsEnabled());

    const auto& records = AnimationRecorder::shared().records();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].kind, AnimationRecord::Kind::Transition);
    // The record refers to the view weakly, so it must be locked before it is compared.
    EXPECT_EQ(records[0].view.lock(), view);
    EXPECT_EQ(records[0].options & AnimationOptions::TransitionCrossDissolve,
              AnimationOptions::TransitionCrossDissolve);
    EXPECT_FALSE(records[1].animationsEnabled);
}

TEST_F(AnimationTest, KeyframesApplyInTheOrderAddedAndAreRecordedWithTheirAnimation) {
    auto view = std::make_shared<View>(Rect{0, 0, 100, 40});
    std::vector<bool> completions;
    View::animateKeyframes(
        1.5, 0, AnimationOptions::None,
        [&] {
            // Start and duration are fractions of the whole animation and are recorded as given,
            // not multiplied by the 1.5 seconds.
            View::addKeyframe(0, 1.0 / 3, [&] { view->setFrame({-100, 0, 100, 40}); });
            View::addKeyframe(1.0 / 3, 1.0 / 3, [&] { view->setAlpha(0.5); });
            View::addKeyframe(2.0 / 3, 1.0 / 3, [&] { view->setFrame({0, 0, 100, 40}); });
        },
        [&](bool finished) { completions.push_back(finished); });
    // The first and third keyframes both set the frame. The view ends at x = 0 rather than -100
    // because the third is applied last.
    EXPECT_EQ(view->frame(), (Rect{0, 0, 100, 40}));
    EXPECT_EQ(view->alpha(), 0.5);
    EXPECT_TRUE(completions.empty());
    RunLoop::main().runPending();
    EXPECT_EQ(completions, (std::vector<bool>{true}));

    const auto& records = AnimationRecorder::shared().records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].kind, AnimationRecord::Kind::Keyframes);
    EXPECT_EQ(records[0].duration, 1.5);
    EXPECT_EQ(records[0].keyframes, (std::vector<AnimationRecord::Keyframe>{
                                        {0, 1.0 / 3}, {1.0 / 3, 1.0 / 3}, {2.0 / 3, 1.0 / 3}}));

    // A keyframe outside a keyframe animation applies and is not recorded.
    View::addKeyframe(0, 1, [&] { view->setAlpha(1); });
    EXPECT_EQ(view->alpha(), 1);
    EXPECT_EQ(AnimationRecorder::shared().records().size(), 1u);
}

// A long session animates without end: only the latest records are kept.
TEST_F(AnimationTest, OnlyTheLatestAreKept) {
    // This is the one record too many: kMaximumRecords animations follow it, so the oldest entry
    // has to go. The kind at the front then shows that the transition was dropped, and the
    // durations serve as serial numbers for the rest.
    View::transitionWithView(std::make_shared<View>(), 0.25,
                             AnimationOptions::TransitionCrossDissolve, [] {}, {});
    for (size_t i = 1; i <= AnimationRecorder::kMaximumRecords; ++i)
        View::animate(double(i), [] {});
    const auto& records = AnimationRecorder::shared().records();
    ASSERT_EQ(records.size(), AnimationRecorder::kMaximumRecords);
    EXPECT_EQ(records.front().kind, AnimationRecord::Kind::Animation);
    EXPECT_EQ(records.front().duration, 1);
    EXPECT_EQ(records.back().duration, double(AnimationRecorder::kMaximumRecords));
}

TEST_F(AnimationTest, ASnapshotShowsItsSourceAsItWasAndTakesNoTouches) {
    auto bar = std::make_shared<View>(Rect{0, 20, 375, 44});
    bar->setAccessibilityIdentifier("bar");
    auto snapshot = bar->snapshotViewAfterScreenUpdates(false);
    // The text is taken before the alpha changes and compared afterwards, so the snapshot has to
    // keep its own copy of the description.
    const std::string before = bar->describe();
    bar->setAlpha(0);
    // Only the size carries over: the bar sits at y = 20, its snapshot at the origin.
    EXPECT_EQ(snapshot->frame(), (Rect{0, 0, 375, 44}));
    EXPECT_FALSE(snapshot->isUserInteractionEnabled());
    EXPECT_EQ(std::static_pointer_cast<platform::SnapshotView>(snapshot)->source(), before);
    EXPECT_NE(snapshot->describe().find("SnapshotView"), std::string::npos);
}

#include "Platform/Foundation/RunLoop.h"
#include "Platform/UI/AnimationRecorder.h"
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

    View::performWithoutAnimation([] { View::animate(1, [] {}); });
    EXPECT_TRUE(View::areAnimationsEnabled());

    const auto& records = AnimationRecorder::shared().records();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].kind, AnimationRecord::Kind::Transition);
    EXPECT_EQ(records[0].view.lock(), view);
    EXPECT_EQ(records[0].options & AnimationOptions::TransitionCrossDissolve,
              AnimationOptions::TransitionCrossDissolve);
    EXPECT_FALSE(records[1].animationsEnabled);
}

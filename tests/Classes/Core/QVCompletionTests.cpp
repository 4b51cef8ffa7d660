/*
 * Pins down the promise of a completion holder: its callback runs once, on the main thread, either
 * with the values it was called with or with a dropped error if the holder goes away uncalled. A
 * recorder creates the completions and collects what arrives. Delivery goes through the main
 * queue, so the tests first run the main loop and then look at the recorder. Moving, overwriting,
 * threads and shared copyable blocks are each tried against the same promise.
 */
#include "Classes/Core/Utils/QVCompletion/QVCompletion.h"
#include "Platform/Foundation/RunLoop.h"
#include "tests/support/MainLoop.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace qvtest {
namespace {

// What reached a completion of (text, number, error).
struct Delivery {
    std::optional<std::string> text;
    int number = 0;
    std::optional<QVError> error;
    bool onMainThread = false;
};

// The completions made here point back at this object, so it has to outlive their delivery and
// must not be moved meanwhile.
struct Deliveries {
    std::vector<Delivery> received;

    QVCompletion<std::optional<std::string>, int> completion() {
        return {[this](std::optional<std::string> text, int number, std::optional<QVError> error) {
            received.push_back({text, number, error, platform::RunLoop::isMainThread()});
        }};
    }
    // Runs the main queue up to a marker queued now: every delivery queued earlier has arrived.
    void settle() {
        // Shared ownership keeps the flag alive for the queued block even if the wait below gives
        // up first.
        auto reached = std::make_shared<bool>(false);
        // The main queue runs its blocks in order, so the marker cannot overtake a delivery that
        // was queued before it. That makes it possible to assert that nothing more arrived.
        platform::DispatchQueue::main()->async([reached] { *reached = true; });
        EXPECT_TRUE(runMainLoopUntil([reached] { return *reached; }));
    }
};

bool isDropped(const std::optional<QVError>& error) {
    return error && error->is(kQVApplicationErrorDomain, kQVCompletionDroppedError);
}

TEST(QVCompletion, RunsOnceOnItsQueueWithWhatItWasGiven) {
    Deliveries deliveries;
    auto completion = deliveries.completion();
    completion("answer", 7, std::nullopt);
    // The first call used up the holder, so this one is ignored and the holder tests false from
    // then on.
    completion("again", 8, std::nullopt);
    EXPECT_FALSE(completion);
    deliveries.settle();
    ASSERT_EQ(deliveries.received.size(), 1u);
    EXPECT_EQ(deliveries.received[0].text, "answer");
    EXPECT_EQ(deliveries.received[0].number, 7);
    EXPECT_FALSE(deliveries.received[0].error);
    EXPECT_TRUE(deliveries.received[0].onMainThread);
}

TEST(QVCompletion, ADroppedHolderReportsTheDroppedErrorOnALaterTurn) {
    Deliveries deliveries;
    { auto completion = deliveries.completion(); }
    // Going out of scope does not run the callback inside the destructor; the report is only
    // queued there.
    EXPECT_TRUE(deliveries.received.empty());
    ASSERT_TRUE(runMainLoopUntil([&] { return !deliveries.received.empty(); }));
    // The wait ends at the first delivery. Settling gives a wrong second one the chance to show up
    // before counting.
    deliveries.settle();
    ASSERT_EQ(deliveries.received.size(), 1u);
    // A drop has no values to pass on, so the callback gets default ones: no text and the number
    // 0.
    EXPECT_EQ(deliveries.received[0].text, std::nullopt);
    EXPECT_EQ(deliveries.received[0].number, 0);
    EXPECT_TRUE(isDropped(deliveries.received[0].error));
    EXPECT_EQ(deliveries.received[0].error->domain, "com.quovana.error");
    EXPECT_FALSE(deliveries.received[0].error->localizedDescription().empty());
}

TEST(QVCompletion, MovingHandsOnTheOneRunAndAnOverwrittenHolderCountsAsDropped) {
    Deliveries first;
    Deliveries second;
    auto completion = first.completion();
    auto moved = std::move(completion);
    EXPECT_FALSE(completion);
    // The holder still owns the first completion uncalled, so assigning over it counts as a drop
    // and reports to the first recorder, while the second takes its place.
    moved = second.completion();
    moved("second", 2, std::nullopt);
    first.settle();
    ASSERT_EQ(first.received.size(), 1u);
    EXPECT_TRUE(isDropped(first.received[0].error));
    ASSERT_EQ(second.received.size(), 1u);
    EXPECT_EQ(second.received[0].text, "second");
}

TEST(QVCompletion, CalledOnAnotherThreadItRunsOnItsQueue) {
    Deliveries deliveries;
    auto completion = deliveries.completion();
    std::thread worker([&] { completion("from worker", 1, std::nullopt); });
    worker.join();
    // The worker has finished its call, but delivery waits for the main loop, which has not run
    // yet.
    EXPECT_TRUE(deliveries.received.empty());
    ASSERT_TRUE(runMainLoopUntil([&] { return !deliveries.received.empty(); }));
    EXPECT_TRUE(deliveries.received[0].onMainThread);
    EXPECT_EQ(deliveries.received[0].text, "from worker");

    Deliveries dropped;
    // The thread's function owns the completion and never calls it, so the drop happens when that
    // function object is destroyed.
    std::thread dropper([completion = dropped.completion()] {});
    dropper.join();
    ASSERT_TRUE(runMainLoopUntil([&] { return !dropped.received.empty(); }));
    EXPECT_TRUE(dropped.received[0].onMainThread);
    EXPECT_TRUE(isDropped(dropped.received[0].error));
}

TEST(QVCompletion, ASharedBlockRunsOnceWhoeverCallsItFirst) {
    Deliveries deliveries;
    // Unlike the holder, which is moved, the block can be copied, and its copies share the one
    // run.
    auto block = deliveries.completion().block();
    std::vector<std::thread> callers;
    for (int i = 0; i < 8; ++i)
        callers.emplace_back([block, i] { block("racer", i, std::nullopt); });
    for (auto& caller : callers)
        caller.join();
    ASSERT_TRUE(runMainLoopUntil([&] { return !deliveries.received.empty(); }));
    // Comes after a racer has already been delivered, so it must change nothing.
    block("late", 99, std::nullopt);
    deliveries.settle();
    ASSERT_EQ(deliveries.received.size(), 1u);
    // Which of the eight racers wins is left open, so only the text they have in common is
    // checked.
    EXPECT_EQ(deliveries.received[0].text, "racer");
}

TEST(QVCompletion, ASharedBlockReportsTheDropWhenItsLastCopyGoesUnrun) {
    Deliveries deliveries;
    auto block = deliveries.completion().block();
    auto copy = block;
    // Another copy still holds the run, so letting go of this one is not a drop yet. Settling
    // afterwards proves that no report was queued.
    block = nullptr;
    deliveries.settle();
    EXPECT_TRUE(deliveries.received.empty());
    copy = nullptr;
    ASSERT_TRUE(runMainLoopUntil([&] { return !deliveries.received.empty(); }));
    EXPECT_TRUE(isDropped(deliveries.received[0].error));
}

TEST(QVCompletion, AnEmptyHolderHasNothingToReport) {
    Deliveries deliveries;
    {
        // Neither holder has a callback, so calling or destroying them has nothing to deliver. The
        // scope ends both before the main loop runs.
        QVCompletion<int> empty;
        QVCompletion<int> fromNothing(nullptr);
        EXPECT_FALSE(empty);
        EXPECT_FALSE(fromNothing);
        empty(1, std::nullopt);
    }
    deliveries.settle();
    EXPECT_TRUE(deliveries.received.empty());
}

} // namespace
} // namespace qvtest

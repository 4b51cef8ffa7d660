/*
 * Exercises DispatchGroup as a counter of work in progress: enter and leave move it, notify
 * submits a block once it is empty, and wait blocks a thread until then or until a timeout.
 * Notifications go to the main queue, so the test thread has to turn the main run loop to see
 * them.
 */
#include "Platform/Foundation/DispatchGroup.h"
#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/Foundation/RunLoop.h"
#include "tests/support/MainLoop.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <thread>

using platform::DispatchGroup;
using platform::DispatchQueue;
using platform::RunLoop;

TEST(DispatchGroup, NotifiesOnItsQueueOnlyAfterEveryMemberLeft) {
    auto group = std::make_shared<DispatchGroup>();
    constexpr int kMembers = 8;
    std::atomic<int> finished{0};
    int notifiedAfter = -1;
    bool notifiedOnMain = false;
    // All members enter before notify is called; a group still empty at that point would count as
    // finished and notify too early.
    for (int i = 0; i < kMembers; ++i)
        group->enter();
    group->notify(DispatchQueue::main(), [&] {
        notifiedAfter = finished;
        notifiedOnMain = RunLoop::isMainThread();
    });
    for (int i = 0; i < kMembers; ++i) {
        DispatchQueue::global()->async([group, &finished] {
            // Counting before leaving is what makes the last leave imply that finished is 8.
            ++finished;
            group->leave();
        });
    }
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return notifiedAfter >= 0; }));
    EXPECT_EQ(notifiedAfter, kMembers);
    EXPECT_TRUE(notifiedOnMain);
}

TEST(DispatchGroup, NotifyOnAnEmptyGroupRunsOnTheNextTurn) {
    DispatchGroup group;
    bool notified = false;
    group.notify(DispatchQueue::main(), [&] { notified = true; });
    EXPECT_FALSE(notified);
    RunLoop::main().runPending();
    EXPECT_TRUE(notified);
}

TEST(DispatchGroup, WaitTimesOutWhileAMemberIsInsideAndReturnsOnceItLeaves) {
    DispatchGroup group;
    group.enter();
    EXPECT_FALSE(group.wait(0.01));
    std::thread member([&] { group.leave(); });
    EXPECT_TRUE(group.wait(qvtest::kWaitSeconds));
    member.join();
    EXPECT_TRUE(group.wait(0));
}

TEST(DispatchGroup, ALeaveWithoutEnterIsRefused) {
    DispatchGroup group;
    EXPECT_THROW(group.leave(), std::logic_error);
    group.enter();
    group.leave();
    // A balanced pair leaves no credit behind, so this surplus leave is refused like the first.
    EXPECT_THROW(group.leave(), std::logic_error);
}

// The member that leaves last may still be inside leave() when the waiter returns and destroys
// the group; the sanitizers see any touch of the group after that.
TEST(DispatchGroup, AWaiterMayDestroyTheGroupTheMomentItReturns) {
    for (int round = 0; round < 500; ++round) {
        auto group = std::make_unique<DispatchGroup>();
        group->enter();
        // The raw pointer keeps ownership with the waiter alone; a shared one could postpone the
        // destruction being tested.
        std::thread member([member = group.get()] { member->leave(); });
        ASSERT_TRUE(group->wait(qvtest::kWaitSeconds));
        group.reset();
        member.join();
    }
}

/*
 * Checks order, cancellation and lifetime of queued operations. Most tests set the width to one,
 * which makes the order predictable and lets the blocks append to a plain vector without a lock.
 * Semaphores or a width of zero hold operations back, so that a cancellation lands at a known
 * moment.
 */
#include "Platform/Foundation/Operation.h"
#include "Platform/Foundation/OperationQueue.h"
#include "Platform/Foundation/Semaphore.h"
#include "tests/support/MainLoop.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <vector>

using platform::Operation;
using platform::OperationQueue;
using platform::Semaphore;

TEST(OperationQueue, WidthOneRunsOperationsOneAtATimeInOrder) {
    auto queue = std::make_shared<OperationQueue>();
    queue->setMaxConcurrentOperationCount(1);
    std::vector<int> order;
    std::atomic<int> running{0};
    std::atomic<int> mostAtOnce{0};
    for (int i = 0; i < 50; ++i) {
        queue->addOperationWithBlock([&, i] {
            int now = ++running;
            if (now > mostAtOnce) mostAtOnce = now;
            order.push_back(i);
            --running;
        });
    }
    queue->waitUntilAllOperationsAreFinished();
    EXPECT_EQ(queue->operationCount(), 0u);
    EXPECT_EQ(mostAtOnce, 1);
    ASSERT_EQ(order.size(), 50u);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(order[i], i);
}

TEST(OperationQueue, CancellingSkipsOperationsThatHaveNotStarted) {
    auto queue = std::make_shared<OperationQueue>();
    queue->setMaxConcurrentOperationCount(1);
    Semaphore started;
    Semaphore release;
    std::vector<int> ran;
    auto first = queue->addOperationWithBlock([&] {
        ran.push_back(1);
        started.signal();
        // Keeps the only slot occupied while the others are queued and cancelled. The time limit
        // stops a failed test from hanging.
        release.wait(qvtest::kWaitSeconds);
    });
    auto second = queue->addOperationWithBlock([&] { ran.push_back(2); });
    auto third = queue->addOperationWithBlock([&] { ran.push_back(3); });
    // The first operation must be running before the cancellation, or it would be skipped as well.
    ASSERT_TRUE(started.wait(qvtest::kWaitSeconds));

    queue->cancelAllOperations();
    // Added after the cancellation, which affects only operations already in the queue, so this
    // one runs.
    auto later = queue->addOperationWithBlock([&] { ran.push_back(4); });
    release.signal();
    queue->waitUntilAllOperationsAreFinished();

    EXPECT_EQ(ran, (std::vector<int>{1, 4}));
    // Cancelling marks a running operation but does not interrupt it. The skipped ones also end up
    // finished, so waiting for the queue does not block on them.
    EXPECT_TRUE(first->isCancelled());
    for (const auto& operation : {first, second, third, later}) {
        EXPECT_TRUE(operation->isFinished());
        EXPECT_FALSE(operation->isExecuting());
    }
    EXPECT_FALSE(later->isCancelled());
}

TEST(OperationQueue, ACancelledWaitingOperationIsSkippedAndTheRestRun) {
    auto queue = std::make_shared<OperationQueue>();
    // With a width of zero nothing starts, so operation 1 is certain to be cancelled while still
    // waiting.
    queue->setMaxConcurrentOperationCount(0);
    std::vector<int> ran;
    for (int i = 0; i < 3; ++i) {
        auto operation = queue->addOperationWithBlock([&ran, i] { ran.push_back(i); });
        if (i == 1) operation->cancel();
    }
    // A cancelled operation still counts until the queue has passed over it.
    EXPECT_EQ(queue->operationCount(), 3u);
    queue->setMaxConcurrentOperationCount(1);
    queue->waitUntilAllOperationsAreFinished();
    EXPECT_EQ(ran, (std::vector<int>{0, 2}));
}

TEST(OperationQueue, ADroppedQueueStillRunsWhatWasAdded) {
    std::atomic<int> ran{0};
    {
        auto queue = std::make_shared<OperationQueue>();
        queue->setMaxConcurrentOperationCount(1);
        for (int i = 0; i < 5; ++i)
            queue->addOperationWithBlock([&] { ++ran; });
    }
    // The queue pointer is gone, so completion is observed through the counter. The blocks refer
    // to that local, so they must finish before the test returns.
    EXPECT_TRUE(qvtest::runMainLoopUntil([&] { return ran == 5; }));
}

#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/Foundation/Semaphore.h"
#include "tests/support/MainLoop.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

using platform::DispatchQueue;
using platform::Semaphore;

TEST(Semaphore, AWaiterWakesWhenAnotherThreadSignals) {
    Semaphore semaphore;
    std::atomic<bool> signalled{false};
    std::thread signaller([&] {
        signalled = true;
        semaphore.signal();
    });
    EXPECT_TRUE(semaphore.wait(qvtest::kWaitSeconds));
    EXPECT_TRUE(signalled);
    signaller.join();
}

TEST(Semaphore, CountsPermitsAndTimesOutWithoutOne) {
    Semaphore semaphore(2);
    EXPECT_TRUE(semaphore.wait(0));
    EXPECT_TRUE(semaphore.wait());
    EXPECT_FALSE(semaphore.wait(0));
    EXPECT_FALSE(semaphore.wait(0.01));
    semaphore.signal();
    semaphore.signal();
    EXPECT_TRUE(semaphore.wait(0));
    EXPECT_TRUE(semaphore.wait(0));
    EXPECT_FALSE(semaphore.wait(0));
}

// Blocks that wait on a semaphore must not hold back the block that signals it, however many
// pool workers happen to be idle when they are submitted.
TEST(Semaphore, WaitingBlocksOnGlobalQueuesNeverStarveTheirSignaller) {
    // Each round brings more blocks than the last left idle workers.
    for (int round = 1; round <= 6; ++round) {
        const int waiters = 4 * round;
        auto semaphore = std::make_shared<Semaphore>();
        auto released = std::make_shared<std::atomic<int>>(0);
        for (int i = 0; i < waiters; ++i) {
            DispatchQueue::global()->async([semaphore, released] {
                if (semaphore->wait(qvtest::kWaitSeconds)) ++*released;
            });
        }
        DispatchQueue::global()->async([semaphore, waiters] {
            for (int i = 0; i < waiters; ++i)
                semaphore->signal();
        });
        ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return *released == waiters; }))
            << "round " << round;
    }
}

// The signaller may still be inside signal() when the waiter takes the permit and destroys the
// semaphore; the sanitizers see any touch of the semaphore after that.
TEST(Semaphore, AWaiterMayDestroyTheSemaphoreTheMomentItReturns) {
    for (int round = 0; round < 500; ++round) {
        auto semaphore = std::make_unique<Semaphore>();
        std::thread signaller([signalled = semaphore.get()] { signalled->signal(); });
        ASSERT_TRUE(semaphore->wait(qvtest::kWaitSeconds));
        semaphore.reset();
        signaller.join();
    }
}

/*
 * Pins down how DispatchQueue::sync behaves: the block runs on the calling thread, or on the main
 * thread for the main queue, in turn with the queue's other blocks, and without needing a pool
 * worker. Blocks are submitted from pool workers, std::async and plain threads. Where the main
 * thread waits for a flag, it turns the main run loop, so blocks sent to the main queue can run
 * meanwhile.
 */
#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/Foundation/RunLoop.h"
#include "Platform/Foundation/Semaphore.h"
#include "tests/support/MainLoop.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

using platform::DispatchQueue;
using platform::RunLoop;
using platform::Semaphore;

namespace {
// As many blocks as the thread pool has workers for global queues.
constexpr int kPoolLimit = 64;
} // namespace

TEST(DispatchQueueSync, RunsTheBlockOnTheCallersThreadAsABlockOfTheQueue) {
    for (const auto& queue :
         {DispatchQueue::makeSerial("test.sync"), DispatchQueue::makeConcurrent("test.concurrent"),
          DispatchQueue::global()}) {
        const auto caller = std::this_thread::get_id();
        bool onCaller = false, current = false;
        queue->sync([&] {
            onCaller = std::this_thread::get_id() == caller;
            current = queue->isCurrent();
        });
        EXPECT_TRUE(onCaller) << queue->label();
        EXPECT_TRUE(current) << queue->label();
        // Once sync returns, the thread must no longer count as being on the queue, or its next
        // sync there would look like a call from inside.
        EXPECT_FALSE(queue->isCurrent()) << queue->label();
    }
}

TEST(DispatchQueueSync, ToTheMainQueueRunsOnTheMainThread) {
    bool onMain = false;
    std::atomic<bool> returned{false};
    DispatchQueue::global()->async([&] {
        DispatchQueue::main()->sync([&] { onMain = RunLoop::isMainThread(); });
        returned = true;
    });
    // The main thread has to turn its run loop here, since the worker's sync cannot finish until
    // the main queue runs the block.
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return returned.load(); }));
    EXPECT_TRUE(onMain);
}

TEST(DispatchQueueSync, OnABusySerialQueueWaitsForTheBlocksBeforeItThenRunsOnTheCaller) {
    auto queue = DispatchQueue::makeSerial("test.order");
    Semaphore gate;
    std::mutex mutex;
    std::vector<std::string> order;
    auto record = [&](std::string event) {
        std::lock_guard lock(mutex);
        order.push_back(std::move(event));
    };
    queue->async([&] {
        gate.wait(qvtest::kWaitSeconds);
        record("first");
    });
    auto caller = std::async(std::launch::async, [&] {
        const auto thread = std::this_thread::get_id();
        queue->sync([&] { record(std::this_thread::get_id() == thread ? "sync" : "sync moved"); });
    });
    // The sync may reach the queue before or after this signal; the async was submitted first, so
    // the order is the same either way.
    gate.signal();
    ASSERT_EQ(caller.wait_for(std::chrono::duration<double>(qvtest::kWaitSeconds)),
              std::future_status::ready);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "sync"}));
}

TEST(DispatchQueueSync, AnExceptionReachesTheCallerAndTheQueueGoesOn) {
    auto queue = DispatchQueue::makeSerial("test.throw");
    EXPECT_THROW(queue->sync([] { throw std::runtime_error("failed"); }), std::runtime_error);
    Semaphore ran;
    queue->async([&] { ran.signal(); });
    EXPECT_TRUE(ran.wait(qvtest::kWaitSeconds));
    int value = 0;
    queue->sync([&] { value = 1; });
    EXPECT_EQ(value, 1);
}

// Every worker the pool allows for global blocks calls sync, on a serial queue whose drain was
// submitted while they held every worker, and on a global queue: none waits for a worker.
TEST(DispatchQueueSync, BlocksHoldingEveryWorkerOfThePoolAllFinish) {
    auto serial = DispatchQueue::makeSerial("test.pool");
    auto started = std::make_shared<std::atomic<int>>(0);
    auto finished = std::make_shared<std::atomic<int>>(0);
    // The blocks wait for the gate without a bound of their own, which a slow start of the
    // workers (as under ThreadSanitizer) could use up; it opens on every way out of the test.
    struct Gate {
        std::shared_ptr<Semaphore> semaphore = std::make_shared<Semaphore>();
        bool isOpen = false;
        void open() {
            // The exchange lets the signals go out once: the test opens the gate itself, and the
            // destructor then adds no second round.
            if (std::exchange(isOpen, true)) return;
            for (int i = 0; i < kPoolLimit; ++i)
                semaphore->signal();
        }
        ~Gate() { open(); }
    } gate;
    for (int i = 0; i < kPoolLimit; ++i) {
        DispatchQueue::global()->async([=, semaphore = gate.semaphore] {
            ++*started;
            semaphore->wait();
            serial->sync([] {});
            DispatchQueue::global(platform::QueuePriority::Low)->sync([] {});
            ++*finished;
        });
    }
    // Only when all 64 blocks have started is every worker taken, so the drain submitted next
    // finds none free.
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return *started == kPoolLimit; }));
    auto drained = std::make_shared<std::atomic<bool>>(false);
    serial->async([drained] { *drained = true; });
    gate.open();
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return *finished == kPoolLimit; }))
        << *finished << " of " << kPoolLimit;
    // The async was queued before the gate opened, so each sync on the serial queue came after it
    // and had to wait for it to run.
    EXPECT_TRUE(*drained);
}

TEST(DispatchQueueSync, ManyCallersOfOneSerialQueueEachGetItAlone) {
    auto queue = DispatchQueue::makeSerial("test.exclusive");
    constexpr int kCallers = 16;
    constexpr int kCalls = 50;
    // Touched by blocks of the queue only.
    auto inside = std::make_shared<int>(0), most = std::make_shared<int>(0),
         total = std::make_shared<int>(0);
    auto done = std::make_shared<std::atomic<int>>(0);
    for (int c = 0; c < kCallers; ++c) {
        std::thread([=] {
            for (int i = 0; i < kCalls; ++i) {
                // Alone on the queue, a block raises inside from 0 to 1 and back, so most stays 1;
                // an overlap could push it to 2.
                auto block = [=] {
                    *most = std::max(*most, ++*inside);
                    ++*total;
                    --*inside;
                };
                if ((c + i) % 3 == 0) {
                    queue->async(block);
                } else {
                    queue->sync(block);
                }
            }
            ++*done;
        }).detach();
    }
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return *done == kCallers; }));
    // Finished callers have queued their async blocks, but these may not have run yet. This sync
    // lines up behind them, and reading on the queue keeps the plain ints free of races. The
    // expected total is 16 * 50 = 800.
    queue->sync([&] {
        EXPECT_EQ(*most, 1);
        EXPECT_EQ(*total, kCallers * kCalls);
    });
}

TEST(DispatchQueueSyncDeathTest, FromItsOwnQueueIsFatal) {
    // The threadsafe style starts the child by running the test binary afresh; a bare fork would
    // carry over only the calling thread, while pool workers may exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    auto fromItself = [] {
        auto queue = DispatchQueue::makeSerial("test.self");
        queue->sync([&] { queue->sync([] {}); });
    };
    EXPECT_DEATH(fromItself(), "sync called from its own queue");
    // The test body is on the main thread, which counts as being on the main queue even outside a
    // block.
    EXPECT_DEATH(DispatchQueue::main()->sync([] {}), "sync called from its own queue");
}

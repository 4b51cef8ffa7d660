/*
 * Covers a queue that starts its tasks and calls a completion handler once each of them has
 * reported through its disposer. The fixture offers tasks that report at once and tasks whose
 * disposers are kept, so a test decides when, how often and from which thread they report. Tasks
 * are added before the start. The single task type underneath is tested on its own at the end.
 */
#include "Classes/Core/Utils/QVQueue/QVQueue.h"
#include "Classes/Core/Utils/QVQueue/QVTask.h"
#include "Classes/Core/Utils/QVQueue/QVTaskDisposer.h"

#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/Foundation/RunLoop.h"
#include "tests/support/MainLoop.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

struct QueueFixture : testing::Test {
    std::shared_ptr<QVQueue> queue = std::make_shared<QVQueue>();
    int completions = 0;
    std::vector<std::shared_ptr<QVTaskDisposer>> pending;

    void addSynchronousTask() {
        queue->addTaskWithHandler([](auto disposer) { disposer->finishTask(); });
    }
    void addDeferredTask() {
        // Keeping the disposer leaves the task open until a test calls finishTask on it.
        queue->addTaskWithHandler([this](auto disposer) { pending.push_back(disposer); });
    }
    void start() {
        queue->startWithCompletionHandler([this] { ++completions; });
    }
};

} // namespace

TEST_F(QueueFixture, CompletesOnceAfterTheLastTaskReports) {
    addSynchronousTask();
    addDeferredTask();
    start();
    // One of two tasks has reported, which is not enough.
    EXPECT_EQ(completions, 0);
    ASSERT_EQ(pending.size(), 1u);
    pending[0]->finishTask();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(queue->countOfFinishedTasks(), 2);
}

TEST_F(QueueFixture, NeverCompletesWithoutTasks) {
    // With no tasks there is no last report to set off the handler, so starting an empty queue
    // stays silent.
    start();
    EXPECT_EQ(completions, 0);
}

TEST_F(QueueFixture, ATaskReportingTwiceDoesNotStandInForAnother) {
    addDeferredTask();
    addDeferredTask();
    start();
    pending[0]->finishTask();
    // A repeated report from the same task is not counted: two calls so far, one finished task.
    pending[0]->finishTask();
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(queue->countOfFinishedTasks(), 1);
    pending[1]->finishTask();
    pending[1]->finishTask();
    EXPECT_EQ(completions, 1);
}

TEST_F(QueueFixture, LateReportsAfterTheQueueIsGoneDoNothing) {
    addDeferredTask();
    start();
    // Drops the fixture's reference while a disposer is still held, so the report below arrives
    // after the queue.
    queue.reset();
    pending[0]->finishTask();
    EXPECT_EQ(completions, 0);
}

TEST_F(QueueFixture, ReportsFromOtherThreadsAreCountedOnTheMainQueue) {
    constexpr int kTasks = 8;
    for (int i = 0; i < kTasks; ++i)
        addDeferredTask();
    bool completedOnMain = false;
    // Starts with its own handler instead of the fixture's, to record the thread it runs on as
    // well.
    queue->startWithCompletionHandler([&] {
        ++completions;
        completedOnMain = platform::RunLoop::isMainThread();
    });
    // Starting has already run the handlers, so pending holds all eight disposers and is not
    // changed while it is walked through.
    for (auto& disposer : pending)
        platform::DispatchQueue::global()->async([disposer] { disposer->finishTask(); });
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return completions > 0; }));
    EXPECT_TRUE(completedOnMain);
    EXPECT_EQ(queue->countOfFinishedTasks(), kTasks);
}

TEST_F(QueueFixture, BelongsToTheMainQueueDeathTest) {
    // This style runs the death test in a freshly started process, which suits code that uses
    // threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    auto offMain = [this] { std::thread([this] { addSynchronousTask(); }).join(); };
    EXPECT_DEATH(offMain(), "Used off the main thread");
}

TEST(QVTask, StartsOnceUntilFinishedAndCanRestart) {
    QVTask task;
    int runs = 0, finishes = 0;
    task.handler = [&] { ++runs; };
    task.finishHandler = [&] { ++finishes; };
    task.start();
    // Ignored, because the task is started and not yet finished.
    task.start();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(task.isStarted());
    task.finish();
    EXPECT_TRUE(task.isFinished());
    EXPECT_FALSE(task.isStarted());
    // Finishing made the task startable again. The restart clears the finished state, and finishes
    // stays at 1 because the second run is never finished.
    task.start();
    EXPECT_EQ(runs, 2);
    EXPECT_FALSE(task.isFinished());
    EXPECT_EQ(finishes, 1);
}

#pragma once

#include "Platform/Foundation/QVDate.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>

namespace platform {

// The main thread's loop: drains the main queue in FIFO order and fires timers that are due on
// the current clock. Everything presentation-related runs inside it.
class RunLoop {
public:
    using TimerToken = uint64_t;

    static RunLoop& main();
    static bool isMainThread();

    // Thread-safe: queues a block for the next turn and wakes the loop.
    void enqueue(std::function<void()> block);
    // Schedules a block to run on the main thread at `due` (clock time). Thread-safe.
    TimerToken schedule(QVDate due, std::function<void()> block);
    // Schedules a block that only hands work to another queue. On the real clock it runs on a
    // timer thread of its own, so a delay of a worker queue never wakes the main thread; a manual
    // clock's advance() runs it in due order with the main thread's timers. Thread-safe.
    TimerToken scheduleHandOff(QVDate due, std::function<void()> block);
    void cancel(TimerToken token);
    // Drops every scheduled timer; a test that ends with timers pending must not leave them to
    // fire in the next one.
    void cancelAllTimers();

    // Runs until stop(); must be called on the main thread.
    void run();
    void stop();
    // Runs queued blocks and due timers until the condition holds or `timeoutSeconds` of real
    // time pass; true when the condition held. Main thread only.
    bool runUntil(const std::function<bool()>& condition, double timeoutSeconds);
    // Runs the blocks queued so far (not those they queue) and the timers due now.
    void runPending();
    // Called on the main thread after each block or timer the loop runs, so a screen that follows
    // the client's changes draws only when something ran. One observer; none by default.
    void setActivityObserver(std::function<void()> observer);
    // Called on the main thread once run() has gone `settleSeconds` without running anything
    // after it ran work: once in the pause after a burst, never between the frames of one, and a
    // still loop wakes no more. It must queue nothing, or it ends the pause it marks. One
    // observer; none by default.
    void setSettledObserver(std::function<void()> observer, double settleSeconds);

    // Whether blocks wait for the next turn. Thread-safe.
    bool hasQueuedBlocks();
    // Whether timers wait to fire, so a test can tell that a retry was scheduled. Thread-safe.
    bool hasScheduledTimers();
    // How many timers and delayed blocks have fired on the main thread in the process, so a
    // screen left still can be seen to wake nothing. Hand-offs are not counted. Thread-safe.
    uint64_t timersFired();

    // Fires, in due order, every timer and hand-off due at or before `until`, stepping `setNow` to
    // each due time first. Used by the manual clock.
    void fireTimersUntil(QVDate until, const std::function<void(QVDate)>& setNow);

private:
    RunLoop() = default;
    bool runOneTimer(QVDate now);
    void ranWork();
    void waitForWork(std::chrono::steady_clock::time_point deadline, bool lookAgain);
    void runHandOffs();
    std::chrono::steady_clock::time_point settle();

    using Timers = std::map<std::pair<QVDate, TimerToken>, std::function<void()>>;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> blocks_;
    // Blocks that have left the queue to run; a turn ends at those queued before it.
    uint64_t blocksTaken_ = 0;
    Timers timers_;
    std::condition_variable handOffWake_;
    Timers handOffs_;
    bool handOffThreadStarted_ = false;
    std::map<TimerToken, QVDate> dueByToken_;
    TimerToken nextToken_ = 1;
    uint64_t timersFired_ = 0;
    // Counts schedules that put a timer first, so a sleeping loop wakes for a sooner one.
    uint64_t firstTimerChanges_ = 0;
    bool stopped_ = false;
    std::function<void()> activityObserver_;
    std::function<void()> settledObserver_;
    std::chrono::steady_clock::duration settleTime_{};
    // When work last ran and the settled observer has yet to hear of it. Main thread only.
    std::optional<std::chrono::steady_clock::time_point> unsettledSince_;
};

} // namespace platform

#include "Platform/Foundation/RunLoop.h"

#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/Delay.h"

#include <algorithm>
#include <thread>

namespace platform {

namespace {
// Static initialisation runs on the process's first thread, which is the main thread.
const std::thread::id kMainThreadId = std::this_thread::get_id();
// How long the hand-off thread sleeps under a manual clock before it looks for the real one again,
// and a wait for a condition before it asks again: another thread may make it true without
// posting a block.
constexpr auto kLookAgainWait = std::chrono::milliseconds(50);
} // namespace

RunLoop& RunLoop::main() {
    // Never destroyed: pool workers may still post to it while the process exits.
    static RunLoop* loop = new RunLoop();
    return *loop;
}

bool RunLoop::isMainThread() {
    return std::this_thread::get_id() == kMainThreadId;
}

void RunLoop::enqueue(std::function<void()> block) {
    {
        std::lock_guard lock(mutex_);
        blocks_.push_back(std::move(block));
    }
    wake_.notify_all();
}

RunLoop::TimerToken RunLoop::schedule(QVDate due, std::function<void()> block) {
    TimerToken token;
    {
        std::lock_guard lock(mutex_);
        token = nextToken_++;
        auto it = timers_.emplace(std::make_pair(due, token), std::move(block)).first;
        dueByToken_.emplace(token, due);
        // Only a new first timer shortens the sleep: a later one leaves the loop asleep.
        if (it != timers_.begin()) return token;
        ++firstTimerChanges_;
    }
    wake_.notify_all();
    return token;
}

RunLoop::TimerToken RunLoop::scheduleHandOff(QVDate due, std::function<void()> block) {
    TimerToken token;
    {
        std::lock_guard lock(mutex_);
        token = nextToken_++;
        handOffs_.emplace(std::make_pair(due, token), std::move(block));
        dueByToken_.emplace(token, due);
        if (!handOffThreadStarted_) {
            handOffThreadStarted_ = true;
            // The loop is never destroyed, so its timer thread may outlive main().
            std::thread([this] { runHandOffs(); }).detach();
        }
    }
    handOffWake_.notify_all();
    return token;
}

void RunLoop::runHandOffs() {
    std::unique_lock lock(mutex_);
    for (;;) {
        const auto clock = Clock::current();
        if (handOffs_.empty()) {
            handOffWake_.wait(lock);
            continue;
        }
        // Under a manual clock only advance() fires; the thread looks again in case the real
        // clock comes back.
        if (clock->isManual()) {
            handOffWake_.wait_for(lock, kLookAgainWait);
            continue;
        }
        const auto untilDue = handOffs_.begin()->first.first - clock->now();
        if (untilDue > QVDate::duration::zero()) {
            handOffWake_.wait_for(lock, untilDue);
            continue;
        }
        auto it = handOffs_.begin();
        dueByToken_.erase(it->first.second);
        auto block = std::move(it->second);
        handOffs_.erase(it);
        lock.unlock();
        block();
        // Let go outside the lock, as a cancelled block is.
        block = nullptr;
        lock.lock();
    }
}

// A block may own what posts to this loop as it goes (a completion that reports it was dropped):
// cancelled blocks are let go once the lock is released.
void RunLoop::cancel(TimerToken token) {
    decltype(timers_)::node_type cancelled;
    decltype(handOffs_)::node_type cancelledHandOff;
    std::lock_guard lock(mutex_);
    auto it = dueByToken_.find(token);
    if (it == dueByToken_.end()) return;
    cancelled = timers_.extract(std::make_pair(it->second, token));
    cancelledHandOff = handOffs_.extract(std::make_pair(it->second, token));
    dueByToken_.erase(it);
}

void RunLoop::cancelAllTimers() {
    decltype(timers_) cancelled;
    decltype(handOffs_) cancelledHandOffs;
    std::lock_guard lock(mutex_);
    cancelled.swap(timers_);
    cancelledHandOffs.swap(handOffs_);
    dueByToken_.clear();
}

bool RunLoop::runOneTimer(QVDate now) {
    std::function<void()> block;
    {
        std::lock_guard lock(mutex_);
        if (timers_.empty() || timers_.begin()->first.first > now) return false;
        auto it = timers_.begin();
        dueByToken_.erase(it->first.second);
        block = std::move(it->second);
        timers_.erase(it);
        ++timersFired_;
    }
    block();
    ranWork();
    return true;
}

// Blocks are taken from the queue one at a time: a loop run inside one of them (a wait for a
// result) then runs the blocks queued before its own first, and FIFO order holds at any depth.
void RunLoop::runPending() {
    uint64_t end;
    {
        std::lock_guard lock(mutex_);
        end = blocksTaken_ + blocks_.size();
    }
    for (;;) {
        std::function<void()> block;
        {
            std::lock_guard lock(mutex_);
            if (blocksTaken_ >= end || blocks_.empty()) break;
            block = std::move(blocks_.front());
            blocks_.pop_front();
            ++blocksTaken_;
        }
        block();
        ranWork();
    }
    auto clock = Clock::current();
    if (!clock->isManual()) {
        const QVDate now = clock->now();
        while (runOneTimer(now)) {
        }
    }
}

void RunLoop::setActivityObserver(std::function<void()> observer) {
    activityObserver_ = std::move(observer);
}

void RunLoop::setSettledObserver(std::function<void()> observer, double settleSeconds) {
    settledObserver_ = std::move(observer);
    settleTime_ = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(std::max(settleSeconds, 0.0)));
    unsettledSince_.reset();
}

void RunLoop::ranWork() {
    if (activityObserver_) activityObserver_();
    if (settledObserver_) unsettledSince_ = std::chrono::steady_clock::now();
}

// Until the pause after the latest work is long enough, when the loop must look again; then the
// observer hears of it once and the loop may sleep for as long as nothing comes.
std::chrono::steady_clock::time_point RunLoop::settle() {
    if (!unsettledSince_) return std::chrono::steady_clock::time_point::max();
    const auto settled = *unsettledSince_ + settleTime_;
    if (std::chrono::steady_clock::now() < settled) return settled;
    unsettledSince_.reset();
    settledObserver_();
    return std::chrono::steady_clock::time_point::max();
}

bool RunLoop::hasQueuedBlocks() {
    std::lock_guard lock(mutex_);
    return !blocks_.empty();
}

bool RunLoop::hasScheduledTimers() {
    std::lock_guard lock(mutex_);
    return !timers_.empty() || !handOffs_.empty();
}

uint64_t RunLoop::timersFired() {
    std::lock_guard lock(mutex_);
    return timersFired_;
}

void RunLoop::fireTimersUntil(QVDate until, const std::function<void(QVDate)>& setNow) {
    for (;;) {
        QVDate due;
        std::function<void()> handOff;
        {
            std::lock_guard lock(mutex_);
            const bool timerDue = !timers_.empty() && timers_.begin()->first.first <= until;
            const bool handOffDue = !handOffs_.empty() && handOffs_.begin()->first.first <= until;
            if (!timerDue && !handOffDue) break;
            if (handOffDue && (!timerDue || handOffs_.begin()->first < timers_.begin()->first)) {
                auto it = handOffs_.begin();
                due = it->first.first;
                dueByToken_.erase(it->first.second);
                handOff = std::move(it->second);
                handOffs_.erase(it);
            } else {
                due = timers_.begin()->first.first;
            }
        }
        setNow(due);
        if (handOff)
            handOff();
        else
            runOneTimer(due);
        // Blocks queued by a timer run before the next, later timer fires.
        runPending();
    }
    setNow(until);
}

void RunLoop::waitForWork(std::chrono::steady_clock::time_point deadline, bool lookAgain) {
    std::unique_lock lock(mutex_);
    if (!blocks_.empty() || stopped_) return;
    // Sleeps until a block is posted, the first timer is due or changes, or the deadline: a still
    // screen wakes nothing. Under a manual clock only advance() fires timers.
    auto wakeAt = lookAgain ? std::min(deadline, std::chrono::steady_clock::now() + kLookAgainWait)
                            : deadline;
    auto clock = Clock::current();
    if (!clock->isManual() && !timers_.empty()) {
        auto untilTimer = timers_.begin()->first.first - clock->now();
        auto timerAt = std::chrono::steady_clock::now() +
                       std::chrono::duration_cast<std::chrono::steady_clock::duration>(untilTimer);
        wakeAt = std::min(wakeAt, timerAt);
    }
    const auto firstTimerChanges = firstTimerChanges_;
    auto woken = [&] {
        return !blocks_.empty() || stopped_ || firstTimerChanges_ != firstTimerChanges;
    };
    if (wakeAt == std::chrono::steady_clock::time_point::max())
        wake_.wait(lock, woken);
    else
        wake_.wait_until(lock, wakeAt, woken);
}

void RunLoop::run() {
    for (;;) {
        runPending();
        {
            std::lock_guard lock(mutex_);
            // A stop() that came before run() ends it too; the next run() starts afresh.
            if (stopped_) {
                stopped_ = false;
                return;
            }
        }
        waitForWork(settle(), false);
    }
}

void RunLoop::stop() {
    {
        std::lock_guard lock(mutex_);
        stopped_ = true;
    }
    wake_.notify_all();
}

bool RunLoop::runUntil(const std::function<bool()>& condition, double timeoutSeconds) {
    const auto timeout = delayFromSeconds(timeoutSeconds);
    const auto deadline =
        timeout ? std::chrono::steady_clock::now() +
                      std::chrono::duration_cast<std::chrono::steady_clock::duration>(*timeout)
                : std::chrono::steady_clock::time_point::max();
    for (;;) {
        runPending();
        if (condition()) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        waitForWork(deadline, true);
    }
}

} // namespace platform

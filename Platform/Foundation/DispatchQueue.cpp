#include "Platform/Foundation/DispatchQueue.h"

#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/CurrentQueueScope.h"
#include "Platform/Foundation/Delay.h"
#include "Platform/Foundation/QVAssert.h"
#include "Platform/Foundation/RunLoop.h"
#include "Platform/Foundation/SerialQueue.h"
#include "Platform/Foundation/ThreadPool.h"

#include <array>
#include <condition_variable>
#include <mutex>

namespace platform {

namespace {

class MainQueue final : public DispatchQueue {
public:
    void async(std::function<void()> block) override { RunLoop::main().enqueue(std::move(block)); }
    bool isCurrent() const override { return RunLoop::isMainThread(); }
    const std::string& label() const override { return label_; }

private:
    // Main-queue blocks run on the main thread only, so the caller waits for the main loop.
    void runAndWait(const std::function<void()>& block) override {
        std::mutex mutex;
        std::condition_variable done;
        bool finished = false;
        async([&] {
            block();
            std::lock_guard lock(mutex);
            finished = true;
            // Under the lock: the waiter's condition lives on its stack until it sees `finished`.
            done.notify_all();
        });
        std::unique_lock lock(mutex);
        done.wait(lock, [&] { return finished; });
    }

    std::string label_ = "com.apple.main-thread";
};

// A queue whose blocks may run side by side; a sync block runs at once on the caller's thread.
class ConcurrentQueue final : public DispatchQueue {
public:
    ConcurrentQueue(QueuePriority priority, std::string label)
        : priority_(priority), label_(std::move(label)) {}
    void async(std::function<void()> block) override {
        // The pending block keeps a created queue alive; the global ones live for ever.
        ThreadPool::shared().submit(priority_,
                                    [self = shared_from_this(), block = std::move(block)] {
                                        CurrentQueueScope scope(self.get());
                                        block();
                                    });
    }
    bool isCurrent() const override { return CurrentQueueScope::isRunning(this); }
    const std::string& label() const override { return label_; }

private:
    void runAndWait(const std::function<void()>& block) override {
        CurrentQueueScope scope(this);
        block();
    }

    QueuePriority priority_;
    std::string label_;
};

} // namespace

void DispatchQueue::after(double seconds, std::function<void()> block) {
    const auto delay = delayFromSeconds(seconds);
    if (!delay) return;
    const QVDate due =
        Clock::current()->now() + std::chrono::duration_cast<QVDate::duration>(*delay);
    if (this == main().get()) {
        RunLoop::main().schedule(due, std::move(block));
        return;
    }
    // When due, the block moves to this queue, which the pending hand-off keeps alive.
    RunLoop::main().scheduleHandOff(
        due, [self = shared_from_this(), block = std::move(block)]() mutable {
            self->async(std::move(block));
        });
}

void DispatchQueue::sync(const std::function<void()>& block) {
    QV_ASSERT(!isCurrent(), "DispatchQueue::sync called from its own queue would never return");
    runAndWait(block);
}

std::shared_ptr<DispatchQueue> DispatchQueue::main() {
    static auto* queue = new std::shared_ptr<DispatchQueue>(std::make_shared<MainQueue>());
    return *queue;
}

std::shared_ptr<DispatchQueue> DispatchQueue::global(QueuePriority priority) {
    static auto* queues = new std::array<std::shared_ptr<DispatchQueue>, 4>{
        std::make_shared<ConcurrentQueue>(QueuePriority::High, "global.high"),
        std::make_shared<ConcurrentQueue>(QueuePriority::Default, "global.default"),
        std::make_shared<ConcurrentQueue>(QueuePriority::Low, "global.low"),
        std::make_shared<ConcurrentQueue>(QueuePriority::Background, "global.background"),
    };
    return (*queues)[static_cast<size_t>(priority)];
}

std::shared_ptr<DispatchQueue> DispatchQueue::makeSerial(std::string label) {
    return std::make_shared<SerialQueue>(std::move(label));
}

std::shared_ptr<DispatchQueue> DispatchQueue::makeConcurrent(std::string label) {
    return std::make_shared<ConcurrentQueue>(QueuePriority::Default, std::move(label));
}

} // namespace platform

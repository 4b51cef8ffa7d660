#include "Platform/Foundation/DispatchQueue.h"

#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/RunLoop.h"
#include "Platform/Foundation/ThreadPool.h"

#include <array>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <vector>

namespace platform {

namespace {

// The queues whose blocks the calling thread is running, innermost last.
thread_local std::vector<const DispatchQueue*> tlsCurrentQueues;

class CurrentQueueScope {
public:
    explicit CurrentQueueScope(const DispatchQueue* queue) { tlsCurrentQueues.push_back(queue); }
    ~CurrentQueueScope() { tlsCurrentQueues.pop_back(); }
    CurrentQueueScope(const CurrentQueueScope&) = delete;
    CurrentQueueScope& operator=(const CurrentQueueScope&) = delete;
};

bool isRunning(const DispatchQueue* queue) {
    for (auto* q : tlsCurrentQueues)
        if (q == queue) return true;
    return false;
}

class MainQueue final : public DispatchQueue {
public:
    void async(std::function<void()> block) override { RunLoop::main().enqueue(std::move(block)); }
    bool isCurrent() const override { return RunLoop::isMainThread(); }
    const std::string& label() const override { return label_; }

private:
    std::string label_ = "com.apple.main-thread";
};

class GlobalQueue final : public DispatchQueue {
public:
    GlobalQueue(QueuePriority priority, std::string label)
        : priority_(priority), label_(std::move(label)) {}
    void async(std::function<void()> block) override {
        ThreadPool::shared().submit(priority_, [this, block = std::move(block)] {
            CurrentQueueScope scope(this);
            block();
        });
    }
    bool isCurrent() const override { return isRunning(this); }
    const std::string& label() const override { return label_; }

private:
    QueuePriority priority_;
    std::string label_;
};

class SerialQueue final : public DispatchQueue {
public:
    explicit SerialQueue(std::string label) : label_(std::move(label)) {}
    void async(std::function<void()> block) override {
        bool start = false;
        {
            std::lock_guard lock(mutex_);
            blocks_.push_back(std::move(block));
            start = !draining_;
            draining_ = true;
        }
        if (start) {
            // The drain keeps the queue alive until its last block has run.
            ThreadPool::shared().submit(QueuePriority::Default,
                                        [self = std::static_pointer_cast<SerialQueue>(
                                             shared_from_this())] { self->drain(); });
        }
    }
    bool isCurrent() const override { return isRunning(this); }
    const std::string& label() const override { return label_; }

private:
    void drain() {
        CurrentQueueScope scope(this);
        for (;;) {
            std::function<void()> block;
            {
                std::lock_guard lock(mutex_);
                if (blocks_.empty()) {
                    draining_ = false;
                    return;
                }
                block = std::move(blocks_.front());
                blocks_.pop_front();
            }
            block();
        }
    }

    std::string label_;
    std::mutex mutex_;
    std::deque<std::function<void()>> blocks_;
    bool draining_ = false;
};

class ConcurrentQueue final : public DispatchQueue {
public:
    explicit ConcurrentQueue(std::string label) : label_(std::move(label)) {}
    void async(std::function<void()> block) override {
        ThreadPool::shared().submit(QueuePriority::Default,
                                    [self = shared_from_this(), block = std::move(block)] {
                                        CurrentQueueScope scope(self.get());
                                        block();
                                    });
    }
    bool isCurrent() const override { return isRunning(this); }
    const std::string& label() const override { return label_; }

private:
    std::string label_;
};

} // namespace

void DispatchQueue::after(double seconds, std::function<void()> block) {
    const QVDate due = Clock::current()->now() + std::chrono::duration_cast<QVDate::duration>(
                                                     std::chrono::duration<double>(seconds));
    if (this == main().get()) {
        RunLoop::main().schedule(due, std::move(block));
        return;
    }
    // Timers live on the main run loop; when due, the block moves to this queue, which the
    // pending block keeps alive.
    RunLoop::main().schedule(due, [self = shared_from_this(), block = std::move(block)]() mutable {
        self->async(std::move(block));
    });
}

void DispatchQueue::sync(const std::function<void()>& block) {
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    async([&] {
        block();
        std::lock_guard lock(mutex);
        finished = true;
        done.notify_all();
    });
    std::unique_lock lock(mutex);
    if (this == main().get() && RunLoop::isMainThread()) {
        lock.unlock();
        RunLoop::main().runUntil([&] { return finished; }, 1e9);
        return;
    }
    done.wait(lock, [&] { return finished; });
}

std::shared_ptr<DispatchQueue> DispatchQueue::main() {
    static auto* queue = new std::shared_ptr<DispatchQueue>(std::make_shared<MainQueue>());
    return *queue;
}

std::shared_ptr<DispatchQueue> DispatchQueue::global(QueuePriority priority) {
    static auto* queues = new std::array<std::shared_ptr<DispatchQueue>, 4>{
        std::make_shared<GlobalQueue>(QueuePriority::High, "global.high"),
        std::make_shared<GlobalQueue>(QueuePriority::Default, "global.default"),
        std::make_shared<GlobalQueue>(QueuePriority::Low, "global.low"),
        std::make_shared<GlobalQueue>(QueuePriority::Background, "global.background"),
    };
    return (*queues)[static_cast<size_t>(priority)];
}

std::shared_ptr<DispatchQueue> DispatchQueue::makeSerial(std::string label) {
    return std::make_shared<SerialQueue>(std::move(label));
}

std::shared_ptr<DispatchQueue> DispatchQueue::makeConcurrent(std::string label) {
    return std::make_shared<ConcurrentQueue>(std::move(label));
}

} // namespace platform

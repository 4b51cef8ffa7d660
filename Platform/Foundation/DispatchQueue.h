#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform {

enum class QueuePriority { High, Default, Low, Background };

// Somewhere to run blocks. The main queue is drained by the main run loop on the main thread;
// global queues share a thread pool; serial queues run one block at a time, in order.
class DispatchQueue : public std::enable_shared_from_this<DispatchQueue> {
public:
    virtual ~DispatchQueue() = default;

    // Thread-safe; blocks run in submission order on serial queues (FIFO "next turn").
    virtual void async(std::function<void()> block) = 0;
    // Runs the block on this queue once `seconds` have passed on the current clock; a delay of
    // infinity never comes (see delayFromSeconds).
    void after(double seconds, std::function<void()> block);
    // Runs the block as a block of this queue and waits for it. As on the platform, the block runs
    // on the calling thread (except on the main queue), once the queue is free, so waiting never
    // takes a worker of the thread pool. Calling it from the queue itself is a fatal error.
    void sync(const std::function<void()>& block);
    // True when the calling thread is running a block of this queue.
    virtual bool isCurrent() const = 0;
    virtual const std::string& label() const = 0;

    static std::shared_ptr<DispatchQueue> main();
    static std::shared_ptr<DispatchQueue> global(QueuePriority priority = QueuePriority::Default);
    static std::shared_ptr<DispatchQueue> makeSerial(std::string label);
    static std::shared_ptr<DispatchQueue> makeConcurrent(std::string label);

private:
    virtual void runAndWait(const std::function<void()>& block) = 0;
};

} // namespace platform

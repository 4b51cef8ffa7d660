#pragma once

#include "Platform/Foundation/DispatchQueue.h"

#include <condition_variable>
#include <deque>
#include <mutex>

namespace platform {

// Runs its blocks one at a time, in order. One thread at a time owns the queue: a drain on the
// thread pool for asynchronous blocks, or a caller of sync, which runs its block on its own
// thread. Whoever finishes passes the queue on: to the sync caller waiting next in line, else to
// a drain, so a waiting caller never needs a worker of its own.
class SerialQueue final : public DispatchQueue {
public:
    explicit SerialQueue(std::string label);

    void async(std::function<void()> block) override;
    bool isCurrent() const override;
    const std::string& label() const override { return label_; }

private:
    // A sync caller waiting in line for the queue.
    struct Turn {
        std::condition_variable granted;
        bool isGranted = false;
    };
    // An asynchronous block, or a sync caller's place in line.
    struct Item {
        std::function<void()> block;
        Turn* turn = nullptr;
    };

    void runAndWait(const std::function<void()>& block) override;
    void startDrain();
    void drain();
    // Called with the lock held by the owner once it is done: releases the queue when nothing
    // waits or grants it to the sync caller next in line. False when the next item is an
    // asynchronous block, which the owner still has to run or hand to a drain.
    bool passOn();

    std::string label_;
    std::mutex mutex_;
    std::deque<Item> items_;
    bool owned_ = false;
};

} // namespace platform

#include "Platform/Foundation/DispatchGroup.h"

#include "Platform/Foundation/DispatchQueue.h"

#include <chrono>
#include <stdexcept>

namespace platform {

void DispatchGroup::enter() {
    std::lock_guard lock(mutex_);
    ++count_;
}

void DispatchGroup::leave() {
    std::vector<std::pair<std::shared_ptr<DispatchQueue>, std::function<void()>>> due;
    {
        std::lock_guard lock(mutex_);
        if (count_ == 0) throw std::logic_error("DispatchGroup: leave without a matching enter");
        if (--count_ > 0) return;
        due.swap(notifications_);
    }
    empty_.notify_all();
    for (auto& [queue, block] : due)
        queue->async(std::move(block));
}

void DispatchGroup::notify(std::shared_ptr<DispatchQueue> queue, std::function<void()> block) {
    {
        std::lock_guard lock(mutex_);
        if (count_ > 0) {
            notifications_.emplace_back(std::move(queue), std::move(block));
            return;
        }
    }
    queue->async(std::move(block));
}

bool DispatchGroup::wait(std::optional<double> timeoutSeconds) {
    std::unique_lock lock(mutex_);
    auto isEmpty = [this] { return count_ == 0; };
    if (!timeoutSeconds) {
        empty_.wait(lock, isEmpty);
        return true;
    }
    return empty_.wait_for(lock, std::chrono::duration<double>(*timeoutSeconds), isEmpty);
}

} // namespace platform

#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace platform {

class DispatchQueue;

// Counts outstanding work; blocks given to notify run once the count falls back to zero.
class DispatchGroup {
public:
    DispatchGroup() = default;
    DispatchGroup(const DispatchGroup&) = delete;
    DispatchGroup& operator=(const DispatchGroup&) = delete;

    void enter();
    // Throws std::logic_error when there is no matching enter: a miscount would otherwise
    // release waiters early.
    void leave();
    // Submits the block to the queue when the group is empty, at once if it is empty now.
    void notify(std::shared_ptr<DispatchQueue> queue, std::function<void()> block);
    // Waits at most `timeoutSeconds` of real time (forever without one or with infinity; a
    // negative or NaN timeout does not wait) for the group to empty; false when the time ran out.
    bool wait(std::optional<double> timeoutSeconds = std::nullopt);

private:
    std::mutex mutex_;
    std::condition_variable empty_;
    int64_t count_ = 0;
    std::vector<std::pair<std::shared_ptr<DispatchQueue>, std::function<void()>>> notifications_;
};

} // namespace platform

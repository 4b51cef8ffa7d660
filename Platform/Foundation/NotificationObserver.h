#pragma once

#include <atomic>
#include <functional>

namespace platform {

// The token NotificationCenter hands out for one observation; the observation ends when the
// token is destroyed or removed, whichever comes first.
class NotificationObserver {
public:
    explicit NotificationObserver(std::function<void()> unregister);
    ~NotificationObserver();
    NotificationObserver(const NotificationObserver&) = delete;
    NotificationObserver& operator=(const NotificationObserver&) = delete;

    // Ends the observation; later calls do nothing. Thread-safe.
    void remove();

private:
    std::function<void()> unregister_;
    std::atomic<bool> removed_{false};
};

} // namespace platform

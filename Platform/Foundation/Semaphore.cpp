#include "Platform/Foundation/Semaphore.h"

#include <chrono>

namespace platform {

Semaphore::Semaphore(int64_t value) : value_(value) {}

void Semaphore::signal() {
    {
        std::lock_guard lock(mutex_);
        ++value_;
    }
    signalled_.notify_one();
}

bool Semaphore::wait(std::optional<double> timeoutSeconds) {
    std::unique_lock lock(mutex_);
    auto available = [this] { return value_ > 0; };
    if (!timeoutSeconds) {
        signalled_.wait(lock, available);
    } else if (!signalled_.wait_for(lock, std::chrono::duration<double>(*timeoutSeconds),
                                    available)) {
        return false;
    }
    --value_;
    return true;
}

} // namespace platform

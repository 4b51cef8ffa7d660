#include "Platform/Foundation/OnceGuard.h"

namespace platform {

void OnceGuard::run(const std::function<void()>& block) {
    if (done_.load(std::memory_order_acquire)) return;
    // A mutex and a flag rather than std::call_once, which never lets the next caller in after a
    // block that threw when built with ThreadSanitizer.
    std::lock_guard lock(mutex_);
    if (done_.load(std::memory_order_relaxed)) return;
    block();
    done_.store(true, std::memory_order_release);
}

} // namespace platform

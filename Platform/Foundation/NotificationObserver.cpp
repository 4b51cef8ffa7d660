/*
 * Runs the unregister callback at most once, since the atomic exchange lets only the first
 * remove() through.
 */
#include "Platform/Foundation/NotificationObserver.h"

namespace platform {

NotificationObserver::NotificationObserver(std::function<void()> unregister)
    : unregister_(std::move(unregister)) {}

NotificationObserver::~NotificationObserver() {
    remove();
}

void NotificationObserver::remove() {
    if (!removed_.exchange(true)) unregister_();
}

} // namespace platform

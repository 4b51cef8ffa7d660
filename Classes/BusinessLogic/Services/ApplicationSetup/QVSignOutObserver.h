#pragma once

#include "Platform/Foundation/QVError.h"

#include <functional>
#include <memory>

namespace platform {
class NotificationObserver;
}

// Posted on the main queue when a member signs out, before the cache is emptied.
inline constexpr const char* QVMemberDidSignOutNotification = "QVMemberDidSignOutNotification";

// How a storage holding a member's data hears of the sign-out: it keeps one of these, built with
// its reset, as its last member (so it stops listening before anything else of it goes). The reset
// empties the storage in memory and makes answers to requests sent before it count for nothing.
// Main thread only.
class QVSignOutObserver {
public:
    explicit QVSignOutObserver(std::function<void()> reset);
    QVSignOutObserver(const QVSignOutObserver&) = delete;
    QVSignOutObserver& operator=(const QVSignOutObserver&) = delete;

    // Tells every storage alive; the application setup service calls it at sign-out.
    static void postSignOut();
    // What a storage answers the callers of a request sent before the last sign-out.
    static QVError signedOutError();

private:
    std::shared_ptr<platform::NotificationObserver> observer_;
};

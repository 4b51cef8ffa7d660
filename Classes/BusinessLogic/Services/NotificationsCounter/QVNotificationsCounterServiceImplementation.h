#pragma once

#include "Classes/BusinessLogic/Services/Base/QVBaseService.h"
#include "Classes/BusinessLogic/Services/NotificationsCounter/QVNotificationsCounterService.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

namespace platform {
class OperationQueue;
}

// Count changes run one at a time on a serial operation queue, made by setup and dropped by
// reset; a change while there is none is lost. The server's counts are applied on that queue
// too, so they never race a change. The badge is written on the main queue, and only for the
// queue that is current then, so nothing of a signed-out member reaches it after reset.
class QVNotificationsCounterServiceImplementation final
    : public QVBaseService,
      public QVNotificationsCounterService,
      public std::enable_shared_from_this<QVNotificationsCounterServiceImplementation> {
public:
    // Seconds between refreshes while the server cannot be asked.
    static constexpr double kRefreshRetryDelay = 2;

    void updateCountOfUnreadNotifications(int64_t count) override;
    void increaseCountOfUnreadNotificationsBy(int64_t count) override;
    void decreaseCountOfUnreadNotificationsBy(int64_t count) override;
    void setup() override;
    void refreshNotificationsCountFromServer() override;
    void reset() override;

    int64_t unreadMessagesCount() const;
    int64_t unreadNotificationsCount() const;

private:
    struct Counts {
        int64_t messages = 0;
        int64_t notifications = 0;
    };

    // Queues the change; once applied, the badge shows the sum of both counts.
    void changeCounts(std::function<void(Counts&)> change);
    // None while not set up.
    std::shared_ptr<platform::OperationQueue> currentQueue() const;

    mutable std::mutex mutex_;
    // Present from setup to reset.
    std::shared_ptr<platform::OperationQueue> operationsQueue_;
    Counts counts_;
};

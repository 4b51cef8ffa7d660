#pragma once

#include "Classes/BusinessLogic/Services/Base/QVBaseService.h"
#include "Classes/BusinessLogic/Services/NotificationsCounter/QVNotificationsCounterService.h"
#include "Classes/Core/Utils/QVBackoff/QVBackoff.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace platform {
class OperationQueue;
}

// Count changes run one at a time on a serial operation queue, made by setup and dropped by
// reset; a change while there is none is lost, and so is one still waiting at reset. Changes made
// while one waits to be applied are applied with it, in order, by one operation. The server's
// counts are applied on that queue too, so they never race a change. The badge is written on the
// main queue, and only for the queue that is current then, so nothing of a signed-out member
// reaches it after reset. A failed refresh leaves one retry pending at a time, after doubling
// delays; reset ends the chain.
class QVNotificationsCounterServiceImplementation final
    : public QVBaseService,
      public QVNotificationsCounterService,
      public std::enable_shared_from_this<QVNotificationsCounterServiceImplementation> {
public:
    // Seconds before the first retry of a failed refresh; each further one waits twice as long,
    // up to the maximum.
    static constexpr double kRefreshRetryDelay = 2;
    static constexpr double kRefreshMaximumRetryDelay = 64;

    int64_t unreadMessagesCount() const override;
    void updateCountOfUnreadMessages(int64_t count) override;
    void increaseCountOfUnreadMessagesBy(int64_t count) override;
    void decreaseCountOfUnreadMessagesBy(int64_t count) override;
    void updateCountOfUnreadNotifications(int64_t count) override;
    void increaseCountOfUnreadNotificationsBy(int64_t count) override;
    void decreaseCountOfUnreadNotificationsBy(int64_t count) override;
    void setup() override;
    void refreshNotificationsCountFromServer() override;
    void reset() override;

    int64_t unreadNotificationsCount() const;
    // Queues a badge write of the sum of both counts.
    void updateApplicationBadgeNumber();
    // Change the number the badge shows, leaving the counts alone.
    void increaseRawBadgeValueBy(int64_t value);
    void decreaseRawBadgeValueBy(int64_t value);

private:
    struct Counts {
        int64_t messages = 0;
        int64_t notifications = 0;
    };

    // Queues the change; once applied, the badge shows the sum of both counts.
    void changeCounts(std::function<void(Counts&)> change);
    // None while not set up.
    std::shared_ptr<platform::OperationQueue> currentQueue() const;
    // Main queue: one retry pending at most, dropped when the queue it was made for is gone.
    void scheduleRetry();

    mutable std::mutex mutex_;
    // Present from setup to reset.
    std::shared_ptr<platform::OperationQueue> operationsQueue_;
    Counts counts_;
    // Changes waiting for the operation queued to apply them, in the order they were made.
    std::vector<std::function<void(Counts&)>> pendingChanges_;
    // Main queue only.
    QVBackoff retryBackoff_{kRefreshRetryDelay, kRefreshMaximumRetryDelay, 1 << 20};
    // The queue the pending retry was made for; none while no retry is pending.
    std::weak_ptr<platform::OperationQueue> retryFor_;
};

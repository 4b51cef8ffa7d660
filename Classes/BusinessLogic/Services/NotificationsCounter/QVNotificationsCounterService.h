#pragma once

#include <cstdint>

// The unread-notifications count behind the application badge. Changes are applied one after
// another in the order they are issued; the count never goes below 0.
class QVNotificationsCounterService {
public:
    virtual ~QVNotificationsCounterService() = default;

    virtual void updateCountOfUnreadNotifications(int64_t count) = 0;
    virtual void increaseCountOfUnreadNotificationsBy(int64_t count) = 0;
    virtual void decreaseCountOfUnreadNotificationsBy(int64_t count) = 0;
};

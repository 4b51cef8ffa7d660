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

    // Marks the counter as set up; until then it asks the server nothing.
    virtual void setup() = 0;
    // Asks the server for the unread counts and shows them on the badge; tried again until it
    // answers.
    virtual void refreshNotificationsCountFromServer() = 0;
    // The badge shows 0 and the counter stops until the next setup.
    virtual void reset() = 0;
};

#pragma once

#include <cstdint>

// The unread chat messages and notifications behind the application badge, which shows their sum.
// Changes are applied one after another in the order they are issued; the count never goes below 0.
class QVNotificationsCounterService {
public:
    virtual ~QVNotificationsCounterService() = default;

    // The unread chat messages as last applied.
    virtual int64_t unreadMessagesCount() const = 0;
    virtual void updateCountOfUnreadMessages(int64_t count) = 0;
    virtual void increaseCountOfUnreadMessagesBy(int64_t count) = 0;
    virtual void decreaseCountOfUnreadMessagesBy(int64_t count) = 0;
    virtual void updateCountOfUnreadNotifications(int64_t count) = 0;
    virtual void increaseCountOfUnreadNotificationsBy(int64_t count) = 0;
    virtual void decreaseCountOfUnreadNotificationsBy(int64_t count) = 0;

    // Marks the counter as set up; until then it asks the server nothing.
    virtual void setup() = 0;
    // Asks the server for the unread counts and shows them on the badge; a failure is tried again
    // after doubling delays until it answers or the counter is reset.
    virtual void refreshNotificationsCountFromServer() = 0;
    // The badge shows 0, both counts are 0 and the counter stops until the next setup.
    virtual void reset() = 0;
};

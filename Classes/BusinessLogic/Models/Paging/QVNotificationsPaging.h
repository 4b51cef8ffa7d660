#pragma once

#include <cstdint>

// Offset paging of the notifications.
class QVNotificationsPaging {
public:
    uint64_t from = 0;
    uint64_t limit = 50;
};

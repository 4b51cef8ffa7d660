#pragma once

#include "Classes/BusinessLogic/Models/State/QVBaseState.h"

#include <cstdint>
#include <memory>
#include <vector>

class QVNotification;

// The notifications tab's state: the list on screen as the presenter knows it.
class QVNotificationsState final : public QVBaseState {
public:
    uint64_t pageIndex = 0;
    // From will-appear to will-disappear.
    bool screenIsActive = false;
    // Whether a page or a stored list was ever shown: only then does leaving mark all read.
    bool hasShownList = false;
    std::vector<std::shared_ptr<QVNotification>> notifications;
};

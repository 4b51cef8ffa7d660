#pragma once

#include <memory>

class QVFeedNotificationsState;
class QVFeedStreamState;

// The home feed module's state, shared by its presenter's concerns.
class QVFeedState {
public:
    std::shared_ptr<QVFeedStreamState> streamState;
    std::shared_ptr<QVFeedNotificationsState> notificationsState;
};

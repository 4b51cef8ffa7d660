#pragma once

// The cards do no work of their own.
class QVFeedNotificationsSubmoduleInteractorInput {
public:
    virtual ~QVFeedNotificationsSubmoduleInteractorInput() = default;
};

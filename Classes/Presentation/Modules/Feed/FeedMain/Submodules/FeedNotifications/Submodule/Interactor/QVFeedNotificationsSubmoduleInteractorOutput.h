/*
 * An empty callback interface; the virtual destructor allows deletion through it.
 */
#pragma once

class QVFeedNotificationsSubmoduleInteractorOutput {
public:
    virtual ~QVFeedNotificationsSubmoduleInteractorOutput() = default;
};

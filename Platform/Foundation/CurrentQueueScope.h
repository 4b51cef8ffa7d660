#pragma once

namespace platform {

class DispatchQueue;

// Marks the calling thread as running blocks of a queue for the scope's lifetime; scopes nest.
class CurrentQueueScope {
public:
    explicit CurrentQueueScope(const DispatchQueue* queue);
    ~CurrentQueueScope();
    CurrentQueueScope(const CurrentQueueScope&) = delete;
    CurrentQueueScope& operator=(const CurrentQueueScope&) = delete;

    // True when a scope of the queue is open on the calling thread.
    static bool isRunning(const DispatchQueue* queue);
};

} // namespace platform

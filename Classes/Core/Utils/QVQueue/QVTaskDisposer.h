#pragma once

#include <memory>

class QVTask;

// What a task's work holds to report its end, from any thread: the report reaches the task on the
// main queue (at once when made there). It does not keep the task alive: once the queue that owns
// the task is gone, finishing does nothing.
class QVTaskDisposer {
public:
    explicit QVTaskDisposer(std::weak_ptr<QVTask> task);

    std::weak_ptr<QVTask> task;

    void finishTask();
};

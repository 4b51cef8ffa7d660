#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <vector>

class QVTask;
class QVTaskDisposer;

// Runs a group of tasks at once and calls one completion when every task has reported its end.
// The owner keeps the queue until the completion has run; later reports then reach nothing.
class QVQueue : public std::enable_shared_from_this<QVQueue> {
public:
    using TaskHandler = std::function<void(std::shared_ptr<QVTaskDisposer>)>;

    std::vector<std::shared_ptr<QVTask>> tasks;
    // Distinct tasks that have reported; a second report of one task does not count again.
    int64_t countOfFinishedTasks = 0;
    std::function<void()> completionHandler;

    void addTaskWithHandler(TaskHandler handler);
    void startWithCompletionHandler(std::function<void()> completion);
    // Counts a report of the given task; runs the completion once, when all have reported.
    void checkAllTasksFinished(const QVTask* task);

private:
    std::mutex mutex_;
    std::set<const QVTask*> finishedTasks_;
    bool completed_ = false;
};

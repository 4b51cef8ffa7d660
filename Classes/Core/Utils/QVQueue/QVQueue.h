#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <vector>

class QVTask;
class QVTaskDisposer;

// Runs a group of tasks at once and calls one completion when every task has reported its end.
// The owner keeps the queue until the completion has run; later reports then reach nothing.
// Main queue only: tasks start there, and a disposer brings a report made elsewhere to it.
class QVQueue : public std::enable_shared_from_this<QVQueue> {
public:
    using TaskHandler = std::function<void(std::shared_ptr<QVTaskDisposer>)>;

    // The tasks added, in order.
    const std::vector<std::shared_ptr<QVTask>>& tasks() const;
    // Distinct tasks that have reported; a second report of one task does not count again.
    int64_t countOfFinishedTasks() const;

    void addTaskWithHandler(TaskHandler handler);
    void startWithCompletionHandler(std::function<void()> completion);
    // Counts a report of the given task; runs the completion once, when all have reported.
    void checkAllTasksFinished(const QVTask* task);

private:
    std::vector<std::shared_ptr<QVTask>> tasks_;
    std::set<const QVTask*> finishedTasks_;
    std::function<void()> completionHandler_;
    bool completed_ = false;
};

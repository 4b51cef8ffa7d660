/*
 * Each task is wired at both ends: its handler passes the work a disposer, and its finish handler
 * reports back here. Reports are gathered in a set and compared with the number of tasks, and the
 * completion runs once they match.
 */
#include "Classes/Core/Utils/QVQueue/QVQueue.h"

#include "Classes/Core/Utils/QVQueue/QVTask.h"
#include "Classes/Core/Utils/QVQueue/QVTaskDisposer.h"
#include "Platform/Foundation/QVAssert.h"

const std::vector<std::shared_ptr<QVTask>>& QVQueue::tasks() const {
    QV_ASSERT_MAIN_THREAD();
    return tasks_;
}

int64_t QVQueue::countOfFinishedTasks() const {
    QV_ASSERT_MAIN_THREAD();
    return static_cast<int64_t>(finishedTasks_.size());
}

void QVQueue::addTaskWithHandler(TaskHandler handler) {
    QV_ASSERT_MAIN_THREAD();
    auto task = std::make_shared<QVTask>();
    auto disposer = std::make_shared<QVTaskDisposer>(task);
    // The task owns this handler and so the disposer, which points back only weakly; a strong
    // pointer would form a cycle and leak both.
    task->handler = [handler = std::move(handler), disposer] {
        if (handler) handler(disposer);
    };
    task->finishHandler = [weakQueue = weak_from_this(), rawTask = task.get()] {
        if (auto queue = weakQueue.lock()) queue->checkAllTasksFinished(rawTask);
    };
    tasks_.push_back(std::move(task));
}

void QVQueue::startWithCompletionHandler(std::function<void()> completion) {
    QV_ASSERT_MAIN_THREAD();
    // Stored before any task starts, because a handler may finish its task at once.
    completionHandler_ = std::move(completion);
    // A copy: a task's handler may add tasks.
    const auto toStart = tasks_;
    for (const auto& task : toStart)
        task->start();
}

void QVQueue::checkAllTasksFinished(const QVTask* task) {
    QV_ASSERT_MAIN_THREAD();
    finishedTasks_.insert(task);
    if (completed_ || !completionHandler_ || finishedTasks_.size() < tasks_.size()) return;
    completed_ = true;
    // A copy: the completion may release the queue.
    auto completion = completionHandler_;
    completion();
}

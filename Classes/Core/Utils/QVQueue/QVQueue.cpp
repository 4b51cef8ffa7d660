#include "Classes/Core/Utils/QVQueue/QVQueue.h"

#include "Classes/Core/Utils/QVQueue/QVTask.h"
#include "Classes/Core/Utils/QVQueue/QVTaskDisposer.h"

void QVQueue::addTaskWithHandler(TaskHandler handler) {
    auto task = std::make_shared<QVTask>();
    auto disposer = std::make_shared<QVTaskDisposer>(task);
    task->handler = [handler = std::move(handler), disposer] {
        if (handler) handler(disposer);
    };
    task->finishHandler = [weakQueue = weak_from_this(), rawTask = task.get()] {
        if (auto queue = weakQueue.lock()) queue->checkAllTasksFinished(rawTask);
    };
    std::lock_guard lock(mutex_);
    tasks.push_back(std::move(task));
}

void QVQueue::startWithCompletionHandler(std::function<void()> completion) {
    std::vector<std::shared_ptr<QVTask>> toStart;
    {
        std::lock_guard lock(mutex_);
        completionHandler = std::move(completion);
        toStart = tasks;
    }
    for (auto& task : toStart)
        task->start();
}

void QVQueue::checkAllTasksFinished(const QVTask* task) {
    std::function<void()> completion;
    {
        std::lock_guard lock(mutex_);
        finishedTasks_.insert(task);
        countOfFinishedTasks = static_cast<int64_t>(finishedTasks_.size());
        if (completed_ || !completionHandler ||
            countOfFinishedTasks < static_cast<int64_t>(tasks.size())) {
            return;
        }
        completed_ = true;
        completion = completionHandler;
    }
    completion();
}

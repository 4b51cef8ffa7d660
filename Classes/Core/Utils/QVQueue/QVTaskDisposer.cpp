#include "Classes/Core/Utils/QVQueue/QVTaskDisposer.h"

#include "Classes/Core/Utils/QVQueue/QVTask.h"

QVTaskDisposer::QVTaskDisposer(std::weak_ptr<QVTask> task) : task(std::move(task)) {}

void QVTaskDisposer::finishTask() {
    if (auto strong = task.lock()) strong->finish();
}

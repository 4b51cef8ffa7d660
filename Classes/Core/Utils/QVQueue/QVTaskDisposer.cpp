#include "Classes/Core/Utils/QVQueue/QVTaskDisposer.h"

#include "Classes/Core/Utils/QVQueue/QVTask.h"

QVTaskDisposer::QVTaskDisposer(std::weak_ptr<QVTask> disposed) : task(std::move(disposed)) {}

void QVTaskDisposer::finishTask() {
    if (auto strong = task.lock()) strong->finish();
}

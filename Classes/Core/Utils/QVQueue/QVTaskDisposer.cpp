#include "Classes/Core/Utils/QVQueue/QVTaskDisposer.h"

#include "Classes/Core/Utils/QVQueue/QVTask.h"
#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/Foundation/RunLoop.h"

QVTaskDisposer::QVTaskDisposer(std::weak_ptr<QVTask> disposed) : task(std::move(disposed)) {}

void QVTaskDisposer::finishTask() {
    auto finish = [task = task] {
        if (auto strong = task.lock()) strong->finish();
    };
    // A task belongs to the main queue: a report made elsewhere is taken there.
    if (platform::RunLoop::isMainThread()) {
        finish();
    } else {
        platform::DispatchQueue::main()->async(finish);
    }
}

#include "Classes/Core/Utils/QVQueue/QVTask.h"

void QVTask::start() {
    if (isStarted) return;
    isStarted = true;
    isFinished = false;
    if (handler) handler();
}

void QVTask::finish() {
    isFinished = true;
    isStarted = false;
    if (finishHandler) finishHandler();
}

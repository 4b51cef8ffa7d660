/*
 * Tracks one run of a task through two flags and calls the handlers set from outside.
 */
#include "Classes/Core/Utils/QVQueue/QVTask.h"

#include "Platform/Foundation/QVAssert.h"

bool QVTask::isStarted() const {
    QV_ASSERT_MAIN_THREAD();
    return isStarted_;
}

bool QVTask::isFinished() const {
    QV_ASSERT_MAIN_THREAD();
    return isFinished_;
}

void QVTask::start() {
    QV_ASSERT_MAIN_THREAD();
    if (isStarted_) return;
    // Set before the handler runs, which may call finish() at once; setting them afterwards would
    // overwrite its result.
    isStarted_ = true;
    isFinished_ = false;
    if (handler) handler();
}

void QVTask::finish() {
    QV_ASSERT_MAIN_THREAD();
    isFinished_ = true;
    isStarted_ = false;
    if (finishHandler) finishHandler();
}

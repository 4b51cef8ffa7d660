/*
 * Keeps the latest animation records in one process-wide list.
 */
#include "Platform/UI/AnimationRecorder.h"

#include "Platform/Foundation/QVAssert.h"

namespace platform {

AnimationRecorder& AnimationRecorder::shared() {
    static AnimationRecorder recorder;
    return recorder;
}

void AnimationRecorder::record(AnimationRecord record) {
    QV_ASSERT_MAIN_THREAD();
    // At 256 records the oldest leaves first, so the size never passes the limit.
    if (records_.size() == kMaximumRecords) records_.pop_front();
    records_.push_back(std::move(record));
}

} // namespace platform

#pragma once

#include "Platform/UI/AnimationRecord.h"

#include <vector>

namespace platform {

// Every view animation and transition of the process, in the order they were started, so tests
// can check durations and options. Main thread only.
class AnimationRecorder {
public:
    static AnimationRecorder& shared();

    void record(AnimationRecord record);
    const std::vector<AnimationRecord>& records() const { return records_; }
    void clear() { records_.clear(); }

private:
    AnimationRecorder() = default;

    std::vector<AnimationRecord> records_;
};

} // namespace platform

#pragma once

#include "Platform/UI/AnimationRecord.h"

#include <cstddef>
#include <deque>

namespace platform {

// The latest view animations and transitions of the process, in the order they were started, so
// tests can check durations and options. Only the latest are kept: a record holds its view's
// memory while it lives, and a long session must not grow with every drag. Main thread only.
class AnimationRecorder {
public:
    static constexpr size_t kMaximumRecords = 256;

    static AnimationRecorder& shared();

    void record(AnimationRecord record);
    const std::deque<AnimationRecord>& records() const { return records_; }
    void clear() { records_.clear(); }

private:
    AnimationRecorder() = default;

    std::deque<AnimationRecord> records_;
};

} // namespace platform

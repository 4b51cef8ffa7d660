#pragma once

#include <cstddef>
#include <cstdint>

namespace qvbench {

// What the process allocated through operator new since start: calls and bytes asked for, and
// the bytes (as the allocator rounds them) still held. The bench program replaces the global
// operator new and delete to count; the counts are process-wide.
struct AllocationCount {
    uint64_t allocations = 0;
    uint64_t bytes = 0;
    int64_t liveBytes = 0;
};

AllocationCount allocationCount();

} // namespace qvbench

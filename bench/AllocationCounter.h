#pragma once

#include <cstddef>
#include <cstdint>

namespace qvbench {

// What the process allocated through operator new while counting was on: calls and bytes asked
// for, and the bytes (as the allocator rounds them) allocated and not freed. The bench program
// replaces the global operator new and delete to count; the counts are process-wide.
struct AllocationCount {
    uint64_t allocations = 0;
    uint64_t bytes = 0;
    int64_t liveBytes = 0;
};

AllocationCount allocationCount();

// Counting is on while one of these lives, on any thread. A count costs a few atomic operations
// on every new and delete, which would weigh on the timed code of a benchmark whose baseline
// allocates nothing: count in untimed runs.
class CountingAllocations {
public:
    CountingAllocations();
    ~CountingAllocations();
    CountingAllocations(const CountingAllocations&) = delete;
    CountingAllocations& operator=(const CountingAllocations&) = delete;
};

} // namespace qvbench

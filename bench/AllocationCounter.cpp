/*
 * Replaces the global operator new and delete so that benchmarks can count allocations. The new
 * forms record calls and requested bytes in countAllocation(), then live bytes in counted(); the
 * delete forms all end in release(). The counters change only while a CountingAllocations lives
 * and are never set back to zero, so a measurement is the difference between two allocationCount()
 * results.
 */
#include "bench/AllocationCounter.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Constant initialization makes these ready before any static constructor can call new. Relaxed
// order keeps each counter exact, but a snapshot taken while other threads allocate may mix
// moments.
std::atomic<uint64_t> gAllocations{0};
std::atomic<uint64_t> gAllocatedBytes{0};
// Signed, because memory allocated before counting began may be freed while it is on, taking the
// value below zero.
std::atomic<int64_t> gLiveBytes{0};
// A number rather than a flag, so scopes may nest or overlap across threads; counting stops when
// the last one ends.
std::atomic<int> gCountingScopes{0};

bool counting() {
    return gCountingScopes.load(std::memory_order_relaxed) > 0;
}

void* counted(void* memory) {
    if (!memory) throw std::bad_alloc();
    if (!counting()) return memory;
    // release() is not told the requested size, so both sides use the allocator's. If a request
    // for 10 bytes gets 24 usable ones, gAllocatedBytes grows by 10 and this by 24, and the free
    // takes 24 off.
    gLiveBytes.fetch_add(static_cast<int64_t>(malloc_usable_size(memory)),
                         std::memory_order_relaxed);
    return memory;
}

void release(void* memory) noexcept {
    if (!memory) return;
    if (counting())
        gLiveBytes.fetch_sub(static_cast<int64_t>(malloc_usable_size(memory)),
                             std::memory_order_relaxed);
    std::free(memory);
}

void countAllocation(std::size_t size) {
    if (!counting()) return;
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    gAllocatedBytes.fetch_add(size, std::memory_order_relaxed);
}

void* countedAllocation(std::size_t size) {
    countAllocation(size);
    // malloc(0) may return null, which counted() would take for a failure, while new must give a
    // real pointer for size 0.
    return counted(std::malloc(size == 0 ? 1 : size));
}

void* countedAlignedAllocation(std::size_t size, std::align_val_t alignment) {
    countAllocation(size);
    const auto align = static_cast<std::size_t>(alignment);
    // Rounds up to a multiple of the alignment, as aligned_alloc traditionally requires: 100 bytes
    // at 64 give 163 / 64 * 64 = 128. Size 0 stays 0 and gets one whole alignment unit below.
    const std::size_t rounded = (size + align - 1) / align * align;
    return counted(std::aligned_alloc(align, rounded == 0 ? align : rounded));
}

} // namespace

qvbench::AllocationCount qvbench::allocationCount() {
    return {gAllocations.load(std::memory_order_relaxed),
            gAllocatedBytes.load(std::memory_order_relaxed),
            gLiveBytes.load(std::memory_order_relaxed)};
}

qvbench::CountingAllocations::CountingAllocations() {
    gCountingScopes.fetch_add(1, std::memory_order_relaxed);
}

qvbench::CountingAllocations::~CountingAllocations() {
    gCountingScopes.fetch_sub(1, std::memory_order_relaxed);
}

void* operator new(std::size_t size) {
    return countedAllocation(size);
}
void* operator new[](std::size_t size) {
    return countedAllocation(size);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return countedAlignedAllocation(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return countedAlignedAllocation(size, alignment);
}
// The nothrow forms too: their memory comes back through the deletes below, so every allocation
// must come from the same malloc.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    // An exception leaving a noexcept function would end the process, so failure becomes null
    // here.
    try {
        return countedAllocation(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return countedAllocation(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    try {
        return countedAlignedAllocation(size, alignment);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    try {
        return countedAlignedAllocation(size, alignment);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
// Called when a constructor throws during a nothrow new.
void operator delete(void* memory, const std::nothrow_t&) noexcept {
    release(memory);
}
void operator delete[](void* memory, const std::nothrow_t&) noexcept {
    release(memory);
}
void operator delete(void* memory) noexcept {
    release(memory);
}
void operator delete[](void* memory) noexcept {
    release(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    release(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    release(memory);
}
// free() also takes memory from aligned_alloc, so the alignment is not needed.
void operator delete(void* memory, std::align_val_t) noexcept {
    release(memory);
}
void operator delete[](void* memory, std::align_val_t) noexcept {
    release(memory);
}
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept {
    release(memory);
}
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept {
    release(memory);
}

#include "Platform/Foundation/ThreadBlockArena.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

using platform::ThreadBlockAllocator;
using platform::ThreadBlockArena;

namespace {

// Sizes of every kind: none, small, odd, around the largest shared size and well past it.
size_t sizeAt(size_t index) {
    constexpr size_t kSizes[] = {0, 1, 24, 100, 512, 528, 2030, 2050, 5000, 17000};
    return kSizes[index % std::size(kSizes)] + index % 3;
}

// One byte pattern per allocation, so that two allocations overlapping show as a wrong byte.
struct Allocation {
    unsigned char* bytes = nullptr;
    size_t size = 0;

    void fill(size_t index) const { std::memset(bytes, static_cast<int>(index % 251), size); }
    bool holds(size_t index) const {
        for (size_t i = 0; i < size; ++i) {
            if (bytes[i] != static_cast<unsigned char>(index % 251)) return false;
        }
        return true;
    }
};

std::vector<Allocation> allocateOnAThreadThatEnds(size_t count) {
    std::vector<Allocation> allocations(count);
    std::thread([&] {
        for (size_t index = 0; index < count; ++index) {
            const size_t size = sizeAt(index);
            allocations[index] = {static_cast<unsigned char*>(ThreadBlockArena::allocate(size)),
                                  size};
            allocations[index].fill(index);
        }
    }).join();
    return allocations;
}

} // namespace

// Memory made on a thread that then ends, freed elsewhere in another order: each allocation is
// aligned and keeps its own bytes, whatever its size, until it is freed.
TEST(ThreadBlockArena, AllocationsOutliveTheirThreadAndEachOther) {
    constexpr size_t kCount = 3000;
    const auto allocations = allocateOnAThreadThatEnds(kCount);
    for (size_t index = 0; index < kCount; ++index) {
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(allocations[index].bytes) %
                      alignof(std::max_align_t),
                  0u)
            << index;
        ASSERT_TRUE(allocations[index].holds(index)) << index << " of size " << sizeAt(index);
    }
    // Every seventh in turn, wrapping, so neighbours go at different times.
    for (size_t step = 0, index = 0; step < kCount; ++step, index = (index + 7) % kCount) {
        ASSERT_TRUE(allocations[index].holds(index)) << index;
        ThreadBlockArena::deallocate(allocations[index].bytes);
    }
}

// Memory freed last on threads that then end, each going back and forth between blocks: what
// the same blocks still hold elsewhere stays whole, and is freed in the end.
TEST(ThreadBlockArena, FreeingOnThreadsThatEndLeavesTheRestWhole) {
    constexpr size_t kCount = 2400;
    constexpr size_t kFreers = 3;
    const auto allocations = allocateOnAThreadThatEnds(kCount);
    std::vector<std::vector<size_t>> freed(kFreers);
    for (size_t index = 0; index < kCount; ++index) {
        if (index % 3 != 0) freed[index % kFreers].push_back(index);
    }
    std::vector<std::thread> freers;
    for (const auto& mine : freed) {
        freers.emplace_back([&allocations, &mine] {
            // From both ends at once, so that each free is in another block than the last.
            for (size_t low = 0, high = mine.size(); low < high;) {
                ThreadBlockArena::deallocate(allocations[mine[low++]].bytes);
                if (low < high) ThreadBlockArena::deallocate(allocations[mine[--high]].bytes);
            }
        });
    }
    for (auto& freer : freers)
        freer.join();
    for (size_t index = 0; index < kCount; index += 3) {
        ASSERT_TRUE(allocations[index].holds(index)) << index;
        ThreadBlockArena::deallocate(allocations[index].bytes);
    }
}

namespace {

struct Counted : std::enable_shared_from_this<Counted> {
    explicit Counted(int& count) : alive(count) { ++alive; }
    ~Counted() { --alive; }
    int& alive;
    int64_t payload[40] = {};
};

} // namespace

// Shared objects made through the allocator are destroyed when their last owner goes, and a weak
// reference that outlives them reads as expired.
TEST(ThreadBlockArena, SharedObjectsLiveAsLongAsTheirOwners) {
    int alive = 0;
    std::vector<std::shared_ptr<Counted>> objects;
    for (int i = 0; i < 100; ++i) {
        objects.push_back(std::allocate_shared<Counted>(ThreadBlockAllocator<Counted>(), alive));
        objects.back()->payload[39] = i;
    }
    EXPECT_EQ(alive, 100);
    const std::weak_ptr<Counted> weak = objects[50];
    auto kept = objects[50]->shared_from_this();
    std::thread([dropped = std::move(objects)]() mutable { dropped.clear(); }).join();
    EXPECT_EQ(alive, 1);
    EXPECT_EQ(kept->payload[39], 50);
    EXPECT_FALSE(weak.expired());
    kept.reset();
    EXPECT_EQ(alive, 0);
    EXPECT_TRUE(weak.expired());
}

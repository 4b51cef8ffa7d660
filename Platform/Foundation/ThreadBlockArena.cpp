#include "Platform/Foundation/ThreadBlockArena.h"

#include <algorithm>
#include <atomic>
#include <cstdint>

namespace platform {

namespace {

struct ArenaBlock;
void retire(ArenaBlock* block) noexcept;

constexpr std::size_t kAlignment = alignof(std::max_align_t);

// Just before each allocation: the block it lies in, or none for one of its own. Half an
// alignment unit, so a header and the allocation after it start at the middle of a unit and end
// at the end of one: a page of models makes hundreds of allocations of a few words.
struct ArenaHeader {
    ArenaBlock* block;
};
static_assert(sizeof(ArenaHeader) * 2 == kAlignment);

struct ArenaBlock {
    static constexpr std::size_t kBytes = 16384 - alignof(std::max_align_t);
    // A larger allocation has a block of its own, so blocks stay shared by many.
    static constexpr std::size_t kLargestShared = kBytes / 8;
    // More than the allocations a block can hold: its thread owns them all when it makes the
    // block and hands one to each allocation it makes there, with no atomic write, then gives up
    // the rest when it moves on.
    static constexpr std::uint32_t kCharged = kBytes / kAlignment + 1;
    // Where the first header goes, so the allocation after it is aligned.
    static constexpr std::size_t kFirstHeader = kAlignment - sizeof(ArenaHeader);

    std::atomic<std::uint32_t> references{kCharged};
    std::size_t used = kFirstHeader;
    alignas(std::max_align_t) unsigned char bytes[kBytes];

    void release(std::uint32_t count) noexcept {
        if (references.fetch_sub(count, std::memory_order_acq_rel) == count) retire(this);
    }
};

// Set when the thread's block below is destroyed: an allocation made later, while the thread's
// other thread-local objects go, has a block of its own.
thread_local bool tArenaClosed = false;

// The block this thread allocates from, given up when the thread ends.
struct ArenaThreadBlock {
    ArenaBlock* block = nullptr;
    // The block's references the thread has not handed to an allocation yet.
    std::uint32_t unclaimed = 0;
    // References to one block whose memory this thread freed, not given back yet: the objects of
    // a block mostly go together, so its count changes once for them, not with an atomic write
    // each. Keeps at most that one block a little longer.
    ArenaBlock* dropped = nullptr;
    std::uint32_t droppedCount = 0;
    // Blocks emptied on this thread, kept for its next ones: a block is too large for the
    // allocator's quick lists, and each one it made afresh would first sweep those lists.
    static constexpr std::size_t kSpares = 32;
    ArenaBlock* spares[kSpares] = {};
    std::size_t spareCount = 0;

    ArenaThreadBlock() = default;
    ArenaThreadBlock(const ArenaThreadBlock&) = delete;
    ArenaThreadBlock& operator=(const ArenaThreadBlock&) = delete;
    ~ArenaThreadBlock() {
        tArenaClosed = true;
        if (block) block->release(unclaimed);
        if (dropped) dropped->release(droppedCount);
        while (spareCount > 0)
            delete spares[--spareCount];
    }

    void drop(ArenaBlock* of) noexcept {
        if (of != dropped) {
            if (dropped) dropped->release(droppedCount);
            dropped = of;
            droppedCount = 0;
        }
        ++droppedCount;
    }

    // The current block, or a new one when it lacks `size` bytes.
    ArenaBlock* withRoom(std::size_t size) {
        if (block && ArenaBlock::kBytes - block->used >= size) return block;
        if (block) block->release(unclaimed);
        if (spareCount > 0) {
            block = spares[--spareCount];
            block->references.store(ArenaBlock::kCharged, std::memory_order_relaxed);
            block->used = ArenaBlock::kFirstHeader;
        } else {
            block = new ArenaBlock;
        }
        unclaimed = ArenaBlock::kCharged;
        return block;
    }
};
thread_local ArenaThreadBlock tArenaBlock;

void retire(ArenaBlock* block) noexcept {
    if (!tArenaClosed) {
        auto& thread = tArenaBlock;
        if (thread.spareCount < ArenaThreadBlock::kSpares) {
            thread.spares[thread.spareCount++] = block;
            return;
        }
    }
    delete block;
}

// A header and `size` bytes, to the end of their last alignment unit.
std::size_t withHeader(std::size_t size) {
    return (sizeof(ArenaHeader) + size + kAlignment - 1) / kAlignment * kAlignment;
}

} // namespace

void* ThreadBlockArena::allocate(std::size_t size) {
    if (size > ArenaBlock::kLargestShared || tArenaClosed) {
        // A whole unit before the allocation, the header in its second half.
        if (size > static_cast<std::size_t>(-1) - kAlignment) throw std::bad_alloc();
        auto* unit = static_cast<unsigned char*>(::operator new(kAlignment + size));
        return new (unit + ArenaBlock::kFirstHeader) ArenaHeader{nullptr} + 1;
    }
    const std::size_t total = withHeader(size);
    auto& thread = tArenaBlock;
    ArenaBlock* block = thread.withRoom(total);
    void* memory = block->bytes + block->used;
    block->used += total;
    --thread.unclaimed;
    return new (memory) ArenaHeader{block} + 1;
}

void ThreadBlockArena::deallocate(void* memory) noexcept {
    auto* header = static_cast<ArenaHeader*>(memory) - 1;
    ArenaBlock* block = header->block;
    if (!block) {
        ::operator delete(reinterpret_cast<unsigned char*>(header) - ArenaBlock::kFirstHeader);
    } else if (tArenaClosed) {
        block->release(1);
    } else {
        tArenaBlock.drop(block);
    }
}

} // namespace platform

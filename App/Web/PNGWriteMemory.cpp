/*
 * Hands libpng memory blocks with their size stored in front, and keeps released ones in a
 * thread-local list for later requests of exactly the same size. A block joins the list of the
 * thread that releases it, and whatever the list still holds is freed when that thread ends.
 */
#include "App/Web/PNGWriteMemory.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

// Each block starts with its size, padded so that what follows keeps malloc's alignment.
constexpr size_t kHeader = alignof(std::max_align_t);

struct KeptBlocks {
    std::vector<std::byte*> blocks;
    size_t bytes = 0;

    ~KeptBlocks() {
        for (std::byte* block : blocks)
            std::free(block);
    }
};

thread_local KeptBlocks kept;

size_t sizeOf(const std::byte* block) {
    return *reinterpret_cast<const size_t*>(block);
}

} // namespace

png_voidp PNGWriteMemory::allocate(png_structp, png_alloc_size_t size) {
    for (auto it = kept.blocks.begin(); it != kept.blocks.end(); ++it) {
        if (sizeOf(*it) != size) continue;
        std::byte* block = *it;
        kept.blocks.erase(it);
        kept.bytes -= size;
        return block + kHeader;
    }
    // Keeps the sum below from wrapping to a tiny allocation.
    if (size > SIZE_MAX - kHeader) return nullptr;
    auto* block = static_cast<std::byte*>(std::malloc(kHeader + size));
    if (!block) return nullptr;
    *reinterpret_cast<size_t*>(block) = size;
    return block + kHeader;
}

void PNGWriteMemory::release(png_structp, png_voidp pointer) {
    if (!pointer) return;
    std::byte* block = static_cast<std::byte*>(pointer) - kHeader;
    const size_t size = sizeOf(block);
    // Both bounds must hold: with 500 KiB kept, a 20 KiB block would pass 512 KiB and is freed
    // instead.
    if (kept.blocks.size() < kKeptBlocks && kept.bytes + size <= kKeptBytes) {
        kept.blocks.push_back(block);
        kept.bytes += size;
        return;
    }
    std::free(block);
}

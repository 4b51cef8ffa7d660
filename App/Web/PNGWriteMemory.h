#pragma once

#include <png.h>

// The memory a PNG writer asks for, kept by each encoding thread between pictures. Deflate's
// buffers come to a few hundred kilobytes: handed back to the allocator after every patch of every
// frame, they were given back to the system and faulted in again, each time flushing every core's
// address cache. Pass `allocate` and `release` to png_create_write_struct_2.
class PNGWriteMemory {
public:
    // Blocks and bytes a thread keeps at most; what a level-one deflate and its rows ask for fits.
    static constexpr size_t kKeptBlocks = 16;
    static constexpr size_t kKeptBytes = 512 * 1024;

    static png_voidp allocate(png_structp png, png_alloc_size_t size);
    static void release(png_structp png, png_voidp block);
};

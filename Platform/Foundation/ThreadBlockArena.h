#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <utility>

namespace platform {

// Memory for the many small objects a thread makes one after another, as a page of models is
// mapped: they share blocks instead of an allocation and a free each. A block is free once its
// objects are gone and the threads that freed them have given back their counts (when they free
// an object of another block, or end), so one object kept for long keeps its whole block; the
// thread that frees it keeps it for its next page. Memory may be freed on any thread.
class ThreadBlockArena {
public:
    // At least `size` bytes, aligned as std::max_align_t.
    static void* allocate(std::size_t size);
    // Memory allocate() gave, on any thread.
    static void deallocate(void* memory) noexcept;
};

// The arena as a standard allocator, for std::allocate_shared.
template <class T> struct ThreadBlockAllocator {
    using value_type = T;

    ThreadBlockAllocator() noexcept = default;
    template <class U> ThreadBlockAllocator(const ThreadBlockAllocator<U>&) noexcept {}

    T* allocate(std::size_t count) {
        static_assert(alignof(T) <= alignof(std::max_align_t), "over-aligned for the arena");
        if (count > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
        return static_cast<T*>(ThreadBlockArena::allocate(count * sizeof(T)));
    }
    void deallocate(T* memory, std::size_t) noexcept { ThreadBlockArena::deallocate(memory); }

    // Made with no arguments, an object is default-initialised, not zeroed first and then
    // initialised: models are hundreds of bytes, and each field has its own initialiser.
    template <class U> void construct(U* object) { ::new (static_cast<void*>(object)) U; }
    template <class U, class... Args> void construct(U* object, Args&&... args) {
        ::new (static_cast<void*>(object)) U(std::forward<Args>(args)...);
    }

    template <class U> bool operator==(const ThreadBlockAllocator<U>&) const noexcept {
        return true;
    }
};

// A new T in the calling thread's arena, for objects made together and mostly dropped together:
// those of one answer, or of a list read back from the cache.
template <class T> std::shared_ptr<T> makeSharedInThreadArena() {
    return std::allocate_shared<T>(ThreadBlockAllocator<T>());
}

} // namespace platform

// Keeps a parsed document past the end of its thread's spare tape, then checks that no storage
// outlived every owner: "thread" keeps it in a worker's thread_local made before the spare,
// "static" in a static of the main thread. Exits 0 when nothing was kept, else names the bytes
// kept on standard error and exits 1. Run by the foundation tests.

#include "Platform/Foundation/JSONDocument.h"

#include <malloc.h>

#include <atomic>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace {

// Bytes held through operator new: every form of it is replaced below, so storage that simdjson
// and the standard library take is counted too.
std::atomic<long long> gHeldBytes{0};

void* held(std::size_t size) {
    void* block = std::malloc(size == 0 ? 1 : size);
    if (block) gHeldBytes += static_cast<long long>(malloc_usable_size(block));
    return block;
}

void* heldOrThrow(std::size_t size) {
    if (void* block = held(size)) return block;
    throw std::bad_alloc();
}

void release(void* block) noexcept {
    if (!block) return;
    gHeldBytes -= static_cast<long long>(malloc_usable_size(block));
    std::free(block);
}

// An array of numbers: its tape is several times its text, so one kept tape stands out from
// whatever else the run holds.
std::string largeDocument() {
    std::string text = "[0";
    for (int number = 1; number < 100000; ++number)
        text += "," + std::to_string(number);
    return text + "]";
}

// Made before the document it watches, so destroyed after it.
class ExitCheck {
public:
    explicit ExitCheck(long long allowance) : before_(gHeldBytes), allowance_(allowance) {}
    ~ExitCheck() { failIfKept("after exit", before_, allowance_); }

    static void failIfKept(const char* when, long long before, long long allowance) {
        const long long kept = gHeldBytes - before;
        if (kept <= allowance) return;
        std::fprintf(stderr, "%lld bytes still held %s\n", kept, when);
        std::_Exit(1);
    }

private:
    long long before_;
    long long allowance_;
};

int keptInAThreadLocal(const std::string& text) {
    const long long before = gHeldBytes;
    std::thread([&text] {
        thread_local std::optional<platform::JSONDocument> kept;
        kept = platform::JSONDocument::parse(text);
        if (!kept) std::_Exit(2);
    }).join();
    ExitCheck::failIfKept("after the thread ended", before, static_cast<long long>(text.size()));
    return 0;
}

int keptInAStatic(const std::string& text) {
    static const ExitCheck check(static_cast<long long>(text.size()));
    static const auto kept = platform::JSONDocument::parse(text);
    return kept ? 0 : 2;
}

} // namespace

void* operator new(std::size_t size) {
    return heldOrThrow(size);
}
void* operator new[](std::size_t size) {
    return heldOrThrow(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return held(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return held(size);
}
void operator delete(void* block) noexcept {
    release(block);
}
void operator delete[](void* block) noexcept {
    release(block);
}
void operator delete(void* block, std::size_t) noexcept {
    release(block);
}
void operator delete[](void* block, std::size_t) noexcept {
    release(block);
}
void operator delete(void* block, const std::nothrow_t&) noexcept {
    release(block);
}
void operator delete[](void* block, const std::nothrow_t&) noexcept {
    release(block);
}

int main(int argc, char** argv) {
    const std::string_view where = argc == 2 ? argv[1] : "";
    const std::string text = largeDocument();
    if (where == "thread") return keptInAThreadLocal(text);
    if (where == "static") return keptInAStatic(text);
    std::fprintf(stderr, "usage: %s thread|static\n", argv[0]);
    return 2;
}

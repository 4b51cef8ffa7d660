// Keeps a parsed document past the end of its thread's spare tape, then checks that no storage
// outlived every owner: "thread" keeps it in a worker's thread_local made before the spare,
// "static" in a static of the main thread. Exits 0 when nothing was kept, else names the bytes
// kept on standard error and exits 1. Run by the foundation tests.

#include "Platform/Foundation/JSONDocument.h"

#include <malloc.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

extern "C" size_t __sanitizer_get_current_allocated_bytes() __attribute__((weak));

namespace {

// Bytes the program holds on the heap, as the sanitizers' allocator counts them when one is
// linked in, else as glibc's does.
long long heldBytes() {
    if (__sanitizer_get_current_allocated_bytes)
        return static_cast<long long>(__sanitizer_get_current_allocated_bytes());
    const struct mallinfo2 info = mallinfo2();
    return static_cast<long long>(info.uordblks + info.hblkhd);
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
    explicit ExitCheck(long long allowance) : before_(heldBytes()), allowance_(allowance) {}
    ~ExitCheck() { failIfKept("after exit", before_, allowance_); }

    static void failIfKept(const char* when, long long before, long long allowance) {
        const long long kept = heldBytes() - before;
        if (kept <= allowance) return;
        std::fprintf(stderr, "%lld bytes still held %s\n", kept, when);
        std::_Exit(1);
    }

private:
    long long before_;
    long long allowance_;
};

int keptInAThreadLocal(const std::string& text) {
    const long long before = heldBytes();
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

int main(int argc, char** argv) {
    const std::string_view where = argc == 2 ? argv[1] : "";
    const std::string text = largeDocument();
    if (where == "thread") return keptInAThreadLocal(text);
    if (where == "static") return keptInAStatic(text);
    std::fprintf(stderr, "usage: %s thread|static\n", argv[0]);
    return 2;
}

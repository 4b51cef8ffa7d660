#include "Platform/Foundation/OptionalURL.h"

#include <atomic>
#include <cstddef>
#include <cstring>
#include <new>
#include <utility>

namespace platform {

namespace {

// Texts made on one thread one after another share blocks: a page of models maps hundreds of
// URLs, and an allocation and a free for each cost more than their mapping. A block is freed
// once its texts are gone and the threads that dropped them have given back their counts (when
// they drop a text of another block, or end), so one text kept for long keeps its whole block.
struct OptionalURLBlock {
    static constexpr std::size_t kBytes = 4096 - 2 * sizeof(std::size_t);
    // A text longer than this has an allocation of its own, so blocks stay shared by many.
    static constexpr std::size_t kLargestShared = kBytes / 8;

    // More than the storages a block can hold: its thread owns them all when it makes the block
    // and hands one to each storage it makes there, with no atomic write, then gives up the rest
    // when it moves on.
    static constexpr std::uint32_t kCharged = kBytes / 16 + 1;

    std::atomic<std::uint32_t> references{kCharged};
    std::size_t used = 0;
    alignas(std::max_align_t) char bytes[kBytes];

    void release(std::uint32_t count) noexcept {
        if (references.fetch_sub(count, std::memory_order_acq_rel) == count) delete this;
    }
};

// Set when the thread's block below is destroyed: a text made later, while the thread's other
// thread-local objects go, has an allocation of its own.
thread_local bool tOptionalURLBlockClosed = false;

// The block this thread takes storage from, given up when the thread ends.
struct OptionalURLThreadBlock {
    OptionalURLBlock* block = nullptr;
    // The block's references the thread has not handed to a storage yet.
    std::uint32_t unclaimed = 0;
    // References to one block whose texts this thread dropped, not given back yet: the texts of a
    // block mostly go together, so its count changes once for them, not with an atomic write
    // each. Keeps at most that one block a little longer.
    OptionalURLBlock* dropped = nullptr;
    std::uint32_t droppedCount = 0;

    OptionalURLThreadBlock() = default;
    OptionalURLThreadBlock(const OptionalURLThreadBlock&) = delete;
    OptionalURLThreadBlock& operator=(const OptionalURLThreadBlock&) = delete;
    ~OptionalURLThreadBlock() {
        tOptionalURLBlockClosed = true;
        if (block) block->release(unclaimed);
        if (dropped) dropped->release(droppedCount);
    }

    void drop(OptionalURLBlock* of) noexcept {
        if (of != dropped) {
            if (dropped) dropped->release(droppedCount);
            dropped = of;
            droppedCount = 0;
        }
        ++droppedCount;
    }
};
thread_local OptionalURLThreadBlock tOptionalURLBlock;

} // namespace

// This header, then the text; in a thread's block, or alone.
struct OptionalURL::Storage {
    // What `parsed` holds once a read found the text is no URL; otherwise 0 before the first read,
    // then the address of the parsed URL.
    static constexpr std::uintptr_t kInvalid = 1;

    std::atomic<std::uint32_t> references{1};
    std::size_t length = 0;
    std::atomic<std::uintptr_t> parsed{0};
    OptionalURLBlock* block = nullptr;

    static Storage* make(std::string_view text) {
        static_assert(OptionalURLBlock::kBytes / sizeof(Storage) < OptionalURLBlock::kCharged,
                      "a thread keeps a reference to its block whatever it holds");
        const std::size_t size = roundedUp(sizeof(Storage) + text.size());
        OptionalURLBlock* block =
            text.size() <= OptionalURLBlock::kLargestShared ? threadBlockWithRoom(size) : nullptr;
        void* memory = nullptr;
        if (block) {
            memory = block->bytes + block->used;
            block->used += size;
            --tOptionalURLBlock.unclaimed;
        } else {
            memory = ::operator new(size);
        }
        auto* storage = new (memory) Storage;
        storage->length = text.size();
        storage->block = block;
        if (!text.empty())
            std::memcpy(reinterpret_cast<char*>(storage + 1), text.data(), text.size());
        return storage;
    }

    static void destroy(Storage* storage) noexcept {
        const auto parsed = storage->parsed.load(std::memory_order_acquire);
        if (parsed != 0 && parsed != kInvalid) delete asURL(parsed);
        OptionalURLBlock* block = storage->block;
        storage->~Storage();
        if (block && !tOptionalURLBlockClosed) {
            tOptionalURLBlock.drop(block);
        } else if (block) {
            block->release(1);
        } else {
            ::operator delete(storage);
        }
    }

    static std::size_t roundedUp(std::size_t size) {
        return (size + alignof(Storage) - 1) / alignof(Storage) * alignof(Storage);
    }

    // The thread's block, or a new one when it lacks `size` bytes; none once the thread is ending.
    static OptionalURLBlock* threadBlockWithRoom(std::size_t size) {
        if (tOptionalURLBlockClosed) return nullptr;
        auto& current = tOptionalURLBlock;
        if (current.block && OptionalURLBlock::kBytes - current.block->used >= size)
            return current.block;
        if (current.block) current.block->release(current.unclaimed);
        current.block = new OptionalURLBlock;
        current.unclaimed = OptionalURLBlock::kCharged;
        return current.block;
    }

    static const URL* asURL(std::uintptr_t parsed) { return reinterpret_cast<const URL*>(parsed); }

    std::string_view text() const { return {reinterpret_cast<const char*>(this + 1), length}; }

    // Readers on other threads may parse at the same time: the first to store its result wins and
    // the others drop theirs, so every reader sees one URL.
    const URL* url() {
        auto current = parsed.load(std::memory_order_acquire);
        if (current == 0) {
            auto url = URL::parse(text());
            auto* mine = url ? new URL(std::move(*url)) : nullptr;
            const auto value = mine ? reinterpret_cast<std::uintptr_t>(mine) : kInvalid;
            if (parsed.compare_exchange_strong(current, value, std::memory_order_acq_rel,
                                               std::memory_order_acquire)) {
                current = value;
            } else {
                delete mine;
            }
        }
        return current == kInvalid ? nullptr : asURL(current);
    }
};

OptionalURL::OptionalURL(const URL& url) : storage_(Storage::make(url.absoluteString())) {
    storage_->parsed.store(reinterpret_cast<std::uintptr_t>(new URL(url)),
                           std::memory_order_release);
}

OptionalURL::OptionalURL(const std::optional<URL>& url) {
    if (url) *this = OptionalURL(*url);
}

OptionalURL OptionalURL::withText(std::string_view text) {
    return OptionalURL(Storage::make(text));
}

OptionalURL::OptionalURL(const OptionalURL& other) noexcept : storage_(other.storage_) {
    if (storage_) storage_->references.fetch_add(1, std::memory_order_relaxed);
}

OptionalURL& OptionalURL::operator=(const OptionalURL& other) noexcept {
    if (other.storage_) other.storage_->references.fetch_add(1, std::memory_order_relaxed);
    release();
    storage_ = other.storage_;
    return *this;
}

OptionalURL& OptionalURL::operator=(OptionalURL&& other) noexcept {
    if (this != &other) {
        release();
        storage_ = std::exchange(other.storage_, nullptr);
    }
    return *this;
}

const URL* OptionalURL::get() const {
    return storage_ ? storage_->url() : nullptr;
}

const URL& OptionalURL::value() const {
    if (const auto* url = get()) return *url;
    throw std::bad_optional_access();
}

std::optional<URL> OptionalURL::optional() const {
    if (const auto* url = get()) return *url;
    return std::nullopt;
}

void OptionalURL::reset() noexcept {
    release();
    storage_ = nullptr;
}

bool OptionalURL::operator==(const OptionalURL& other) const {
    const auto* url = get();
    const auto* otherURL = other.get();
    if (!url || !otherURL) return url == otherURL;
    return *url == *otherURL;
}

bool OptionalURL::operator==(const URL& url) const {
    const auto* own = get();
    return own && *own == url;
}

bool OptionalURL::operator==(const std::optional<URL>& url) const {
    return url ? *this == *url : !has_value();
}

void OptionalURL::release() noexcept {
    // The only owner needs no atomic write: no other reference is left to copy it meanwhile.
    if (storage_ && (storage_->references.load(std::memory_order_acquire) == 1 ||
                     storage_->references.fetch_sub(1, std::memory_order_acq_rel) == 1))
        Storage::destroy(storage_);
}

} // namespace platform

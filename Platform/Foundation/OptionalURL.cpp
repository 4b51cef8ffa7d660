#include "Platform/Foundation/OptionalURL.h"

#include "Platform/Foundation/ThreadBlockArena.h"

#include <atomic>
#include <cstddef>
#include <cstring>
#include <new>
#include <utility>

namespace platform {

// This header, then the text, in the thread's arena: a page of models maps hundreds of URLs, and
// an allocation and a free for each cost more than their mapping.
struct OptionalURL::Storage {
    // What `parsed` holds once a read found the text is no URL, or once a check found it is one
    // without keeping the parse; otherwise 0 before the first read, then the address of the
    // parsed URL.
    static constexpr std::uintptr_t kInvalid = 1;
    static constexpr std::uintptr_t kValid = 2;

    std::atomic<std::uint32_t> references{1};
    // Beside the count: two words, three with the arena's header, before the text.
    std::uint32_t length = 0;
    std::atomic<std::uintptr_t> parsed{0};

    static Storage* make(std::string_view text) {
        // No URL is that long: what such a text says is kept only as no URL.
        if (text.size() > UINT32_MAX) {
            auto* storage = new (ThreadBlockArena::allocate(sizeof(Storage))) Storage;
            storage->parsed.store(kInvalid, std::memory_order_relaxed);
            return storage;
        }
        auto* storage = new (ThreadBlockArena::allocate(sizeof(Storage) + text.size())) Storage;
        storage->length = static_cast<std::uint32_t>(text.size());
        if (!text.empty())
            std::memcpy(reinterpret_cast<char*>(storage + 1), text.data(), text.size());
        return storage;
    }

    static void destroy(Storage* storage) noexcept {
        const auto parsed = storage->parsed.load(std::memory_order_acquire);
        if (isURL(parsed)) delete asURL(parsed);
        storage->~Storage();
        ThreadBlockArena::deallocate(storage);
    }

    static bool isURL(std::uintptr_t parsed) { return parsed > kValid; }
    static const URL* asURL(std::uintptr_t parsed) { return reinterpret_cast<const URL*>(parsed); }

    std::string_view text() const { return {reinterpret_cast<const char*>(this + 1), length}; }

    // Readers on other threads may parse at the same time: the first to store its result wins and
    // the others drop theirs, so every reader sees one URL. A text only checked so far is parsed
    // again, this time to be kept.
    const URL* url() {
        auto current = parsed.load(std::memory_order_acquire);
        while (current == 0 || current == kValid) {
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

    bool isValid() {
        auto current = parsed.load(std::memory_order_acquire);
        if (current == 0) {
            const auto value = URL::parse(text()) ? kValid : kInvalid;
            // A reader that parsed meanwhile stored its URL, which says the same.
            if (parsed.compare_exchange_strong(current, value, std::memory_order_acq_rel,
                                               std::memory_order_acquire))
                current = value;
        }
        return current != kInvalid;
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
    if (storage_) release();
    storage_ = other.storage_;
    return *this;
}

const URL* OptionalURL::get() const {
    return storage_ ? storage_->url() : nullptr;
}

std::optional<std::string_view> OptionalURL::validText() const {
    if (!storage_ || !storage_->isValid()) return std::nullopt;
    return storage_->text();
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
    if (storage_) release();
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
    if (storage_->references.load(std::memory_order_acquire) == 1 ||
        storage_->references.fetch_sub(1, std::memory_order_acq_rel) == 1)
        Storage::destroy(storage_);
}

} // namespace platform

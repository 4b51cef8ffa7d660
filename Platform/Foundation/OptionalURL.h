#pragma once

#include "Platform/Foundation/URL.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

namespace platform {

// An optional URL kept as its text and parsed on first use: a model holds many URLs and most are
// never read, so mapping one costs a copy of its text (into a block shared with the texts made
// just before it on the same thread) and no parse. A text that is not a valid URL reads as
// absent. Copies share one immutable buffer, and reading from several threads at once is safe:
// the first reader parses and the others see its result.
class OptionalURL {
public:
    OptionalURL() noexcept = default;
    OptionalURL(std::nullopt_t) noexcept {}
    // Implicit, so a field takes a URL as a std::optional<URL> would.
    OptionalURL(const URL& url);
    OptionalURL(const std::optional<URL>& url);
    // The text as it stands, checked when first read.
    static OptionalURL withText(std::string_view text);

    OptionalURL(const OptionalURL& other) noexcept;
    OptionalURL(OptionalURL&& other) noexcept : storage_(std::exchange(other.storage_, nullptr)) {}
    OptionalURL& operator=(const OptionalURL& other) noexcept;
    // Inline, as most URLs moved or dropped hold nothing: a model's fields are moved when filled.
    OptionalURL& operator=(OptionalURL&& other) noexcept {
        if (this != &other) {
            if (storage_) release();
            storage_ = std::exchange(other.storage_, nullptr);
        }
        return *this;
    }
    ~OptionalURL() {
        if (storage_) release();
    }

    // Parses on first use.
    bool has_value() const { return get() != nullptr; }
    explicit operator bool() const { return has_value(); }
    // Only when has_value().
    const URL& operator*() const { return *get(); }
    const URL* operator->() const { return get(); }
    // Throws std::bad_optional_access when absent.
    const URL& value() const;
    // nullptr when absent.
    const URL* get() const;
    // The text when it is a URL, as absoluteString() would give it. Checking keeps nothing of the
    // parse, so writing a model out costs no memory for URLs nobody reads.
    std::optional<std::string_view> validText() const;
    std::optional<URL> optional() const;
    void reset() noexcept;

    // As optional URLs: absent ones (a text that is no URL among them) are equal.
    bool operator==(const OptionalURL& other) const;
    bool operator==(const URL& url) const;
    bool operator==(const std::optional<URL>& url) const;
    bool operator==(std::nullopt_t) const { return !has_value(); }

private:
    struct Storage;

    explicit OptionalURL(Storage* storage) noexcept : storage_(storage) {}
    // Only with storage.
    void release() noexcept;

    Storage* storage_ = nullptr;
};

} // namespace platform

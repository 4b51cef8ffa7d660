#pragma once

#include "Platform/Foundation/JSONView.h"

#include <nlohmann/json_fwd.hpp>

#include <concepts>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Documents nested deeper than this are refused: no answer comes near it, and copying, printing
// or comparing a DOM recurses once per level.
inline constexpr size_t kMaxJSONDepth = 256;

// Server bytes parsed once, read in place through views. simdjson parses; where it refuses a
// document that is valid JSON, nlohmann's own parser takes over, so one odd field never costs a
// whole answer: an integer beyond 64 bits becomes a double (one below the smallest 64-bit
// integer stays below it), and a number beyond the range of a double becomes null. Views read
// the last of duplicated keys, as the DOM keeps it. Invalid JSON, and JSON nested deeper than
// `maxDepth` levels, gives nullopt. Only a caller that walks deep values without recursing, and
// refuses them one by one, allows more than kMaxJSONDepth.
class JSONDocument {
public:
    static std::optional<JSONDocument> parse(std::string_view bytes,
                                             size_t maxDepth = kMaxJSONDepth);
    // The same for a string, read in place when its buffer has room for the parser to read a
    // little past the end: a page of an answer is not copied first.
    template <std::same_as<std::string> Text>
    static std::optional<JSONDocument> parse(const Text& bytes, size_t maxDepth = kMaxJSONDepth) {
        return parse(bytes, bytes.capacity() - bytes.size(), maxDepth);
    }

    JSONDocument(JSONDocument&&) noexcept;
    JSONDocument& operator=(JSONDocument&&) noexcept;
    ~JSONDocument();

    // Valid while the document lives.
    JSONView root() const;
    // The whole document in the client's DOM: built from the tape, or moved out of nlohmann's
    // parse, whose documents may be too deep to copy recursively.
    nlohmann::json takeJSON() &&;

    // Named outside only by the thread's spare, which keeps one for the next parse.
    struct Storage;

private:
    explicit JSONDocument(std::unique_ptr<Storage> storage);
    // `readable` is how many bytes past the end may be read, whatever they hold.
    static std::optional<JSONDocument> parse(std::string_view bytes, size_t readable,
                                             size_t maxDepth);

    std::unique_ptr<Storage> storage_;
};

} // namespace platform

#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <optional>
#include <string_view>

namespace platform {

// Documents nested deeper than this are refused: no answer comes near it, and copying, printing
// or comparing a DOM recurses once per level.
inline constexpr size_t kMaxJSONDepth = 256;

// The one way server bytes become a JSON value. simdjson builds the DOM; where simdjson refuses
// a document that is valid JSON, nlohmann's own parser takes over, so one odd field never costs
// a whole answer: an integer beyond 64 bits becomes a double (one below the smallest 64-bit
// integer stays below it), and a number beyond the range of a double becomes null. Duplicated
// keys keep the last value. Invalid JSON, and JSON nested deeper than `maxDepth` levels, gives
// nullopt. Only a caller that walks deep values without recursing, and refuses them one by one,
// allows more than kMaxJSONDepth.
std::optional<nlohmann::json> parseJSON(std::string_view bytes, size_t maxDepth = kMaxJSONDepth);

} // namespace platform

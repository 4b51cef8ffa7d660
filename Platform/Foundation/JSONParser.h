#pragma once

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string_view>

namespace platform {

// The one way server bytes become a JSON value. simdjson builds the DOM; where simdjson refuses
// a document that is valid JSON (an integer beyond 64 bits, nesting past its depth limit),
// nlohmann's own parser takes over, so one odd field never costs a whole answer.
// Duplicated keys keep the last value. Invalid JSON gives nullopt.
std::optional<nlohmann::json> parseJSON(std::string_view bytes);

} // namespace platform

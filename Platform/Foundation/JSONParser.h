#pragma once

#include "Platform/Foundation/JSONDocument.h"

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <optional>
#include <string_view>

namespace platform {

// Server bytes as the client's DOM, for code that keeps JSON values: JSONDocument::parse with
// the same rules, its root built into the DOM.
std::optional<nlohmann::json> parseJSON(std::string_view bytes, size_t maxDepth = kMaxJSONDepth);

} // namespace platform

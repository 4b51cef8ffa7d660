/*
 * Parses the bytes into a JSONDocument, then takes its DOM; a refused document comes back as
 * nullopt.
 */
#include "Platform/Foundation/JSONParser.h"

#include "Platform/Foundation/JSON.h"

namespace platform {

std::optional<nlohmann::json> parseJSON(std::string_view bytes, size_t maxDepth) {
    auto document = JSONDocument::parse(bytes, maxDepth);
    if (!document) return std::nullopt;
    return std::move(*document).takeJSON();
}

} // namespace platform

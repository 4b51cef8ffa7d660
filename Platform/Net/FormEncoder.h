#pragma once

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The form encoding the server expects for request parameters: the entries of every object in
// ascending order of their names, nested objects as name[key], array elements as name[] in
// their own order, booleans as 1 and 0, null as the bare name.
class FormEncoder {
public:
    struct Pair {
        std::string name;
        // Empty for a null value.
        std::optional<std::string> value;
        bool operator==(const Pair&) const = default;
    };

    // The flattened pairs, not percent-encoded. Parameters that are not an object give none.
    static std::vector<Pair> pairs(const nlohmann::json& parameters);
    // name=value pairs joined with "&", names and values percent-encoded.
    static std::string encode(const nlohmann::json& parameters);
    // Percent-encodes everything except letters, digits and "-._~/?".
    static std::string percentEncode(std::string_view text);
};

} // namespace platform

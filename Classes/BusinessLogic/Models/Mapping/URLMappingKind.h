#pragma once

#include "Platform/Foundation/JSONView.h"
#include "Platform/Foundation/OptionalURL.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string_view>

class JSONTextWriter;

// A text becomes a URL; any other value, and a text that is no URL, leaves the field as it is.
// The text is kept and parsed when first read, so a text that is no URL reads as absent; it
// replaces a field that holds a URL only once checked.
struct URLMappingKind {
    using Value = platform::OptionalURL;

    static constexpr bool isRelationship = false;

    std::optional<Value> read(std::string_view keyPath, platform::JSONView value) const;
    bool replaces(const Value& current, const Value& read) const;
    // As read() and replaces(), straight into a member field.
    void assign(Value& field, platform::JSONView value) const;
    bool write(const Value& value, nlohmann::json& out) const;
    bool writeText(const Value& value, JSONTextWriter& writer) const;
};

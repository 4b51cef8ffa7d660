#pragma once

#include "Platform/Foundation/JSONView.h"
#include "Platform/Foundation/URL.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string_view>

class JSONTextWriter;

// A text becomes a URL; any other value, and a text that is no URL, leaves the field as it is.
struct URLMappingKind {
    using Value = std::optional<platform::URL>;

    static constexpr bool isRelationship = false;

    std::optional<Value> read(std::string_view keyPath, platform::JSONView value) const;
    bool write(const Value& value, nlohmann::json& out) const;
    bool writeText(const Value& value, JSONTextWriter& writer) const;
};

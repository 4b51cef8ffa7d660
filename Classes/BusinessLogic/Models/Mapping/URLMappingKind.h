#pragma once

#include "Platform/Foundation/URL.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>

// A text becomes a URL; any other value, and a text that is no URL, leaves the field as it is.
struct URLMappingKind {
    using Value = std::optional<platform::URL>;

    static constexpr bool isRelationship = false;

    std::optional<Value> read(std::string_view, const nlohmann::json& value) const {
        if (!value.is_string()) return std::nullopt;
        auto url = platform::URL::parse(value.get_ref<const std::string&>());
        if (!url) return std::nullopt;
        return Value(std::move(*url));
    }

    bool write(const Value& value, nlohmann::json& json) const {
        if (!value) return false;
        json = value->absoluteString();
        return true;
    }
};

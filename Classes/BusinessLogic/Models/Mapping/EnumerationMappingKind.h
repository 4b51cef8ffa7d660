#pragma once

#include "Classes/BusinessLogic/Models/Mapping/JSONTextWriter.h"
#include "Platform/Foundation/JSON.h"
#include "Platform/Foundation/JSONView.h"

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A word table: the JSON text is looked up in the table; a text outside it leaves the field as
// it is. With a default key, null reads as that key; with a default value, a field equal to it is
// written as null. Writing gives the last word of the table with the field's number, or nothing.
template <std::integral V> struct EnumerationMappingKind {
    using Table = std::vector<std::pair<std::string, V>>;

    static constexpr bool isRelationship = false;

    Table table;
    std::optional<std::string> defaultKey;
    std::optional<V> defaultValue;

    std::optional<V> read(std::string_view, platform::JSONView value) const {
        if (value.isNull()) return defaultKey ? lookup(*defaultKey) : std::nullopt;
        if (!value.isString()) return std::nullopt;
        return lookup(value.string());
    }

    bool write(V value, nlohmann::json& out) const {
        if (defaultValue && value == *defaultValue) {
            out = nullptr;
            return true;
        }
        const auto* found = word(value);
        if (found) out = *found;
        return found != nullptr;
    }

    bool writeText(V value, JSONTextWriter& writer) const {
        if (defaultValue && value == *defaultValue) {
            writer.null();
            return true;
        }
        const auto* found = word(value);
        if (found) writer.string(*found);
        return found != nullptr;
    }

private:
    const std::string* word(V value) const {
        for (auto entry = table.rbegin(); entry != table.rend(); ++entry) {
            if (entry->second == value) return &entry->first;
        }
        return nullptr;
    }

    std::optional<V> lookup(std::string_view word) const {
        for (const auto& [key, number] : table) {
            if (key == word) return number;
        }
        return std::nullopt;
    }
};

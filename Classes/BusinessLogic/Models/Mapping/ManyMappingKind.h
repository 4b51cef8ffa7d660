#pragma once

#include "Classes/BusinessLogic/Models/Mapping/OneMappingKind.h"

#include <vector>

// A JSON array of objects becomes an array of new C objects, skipping elements that are not
// objects; null clears the field.
template <class C> struct ManyMappingKind {
    using Value = std::optional<std::vector<std::shared_ptr<C>>>;

    static constexpr bool isRelationship = true;

    std::optional<Value> read(std::string_view, platform::JSONView value) const {
        if (value.isNull()) return Value();
        if (!value.isArray()) return std::nullopt;
        std::vector<std::shared_ptr<C>> objects;
        objects.reserve(value.size());
        value.forEachElement([&objects](platform::JSONView item) {
            if (item.isObject()) objects.push_back(OneMappingKind<C>::objectWithProperties(item));
        });
        return Value(std::move(objects));
    }

    bool write(const Value& value, nlohmann::json& out) const {
        if (!value) return false;
        out = nlohmann::json::array();
        for (const auto& object : *value) {
            if (object) out.push_back(object->mapping().serialize(*object));
        }
        return true;
    }

    bool writeText(const Value& value, JSONTextWriter& writer) const {
        if (!value) return false;
        writer.beginArray();
        for (const auto& object : *value) {
            if (object) object->mapping().writeText(*object, writer);
        }
        writer.endArray();
        return true;
    }
};

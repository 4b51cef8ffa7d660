#pragma once

#include "Classes/BusinessLogic/Models/Mapping/OneMappingKind.h"

#include <vector>

// A JSON array of objects becomes an array of new C objects, skipping elements that are not
// objects; null clears the field.
template <class C> struct ManyMappingKind {
    using Value = std::optional<std::vector<std::shared_ptr<C>>>;

    static constexpr bool isRelationship = true;

    std::optional<Value> read(std::string_view, platform::JSONView value) const {
        return readAs<C>(value);
    }

    // The same, kept as pointers to Stored, a base class of C.
    template <class Stored>
    static std::optional<std::optional<std::vector<std::shared_ptr<Stored>>>>
    readAs(platform::JSONView value) {
        using Objects = std::vector<std::shared_ptr<Stored>>;
        if (value.isNull()) return std::optional<Objects>();
        if (!value.isArray()) return std::nullopt;
        Objects objects;
        objects.reserve(value.size());
        value.forEachElement([&objects](platform::JSONView item) {
            if (item.isObject()) objects.push_back(OneMappingKind<C>::objectWithProperties(item));
        });
        return std::optional<Objects>(std::move(objects));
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

#pragma once

#include "Classes/BusinessLogic/Models/Mapping/PlainValue.h"

// The value as it is, by the field's type (PlainValue).
template <class V>
requires PlainValue<V>::supported struct PlainMappingKind {
    static constexpr bool isRelationship = false;

    std::optional<V> read(std::string_view, const nlohmann::json& value) const {
        return PlainValue<V>::read(value);
    }
    bool write(const V& value, nlohmann::json& json) const {
        return PlainValue<V>::write(value, json);
    }
    bool writeText(const V& value, JSONTextWriter& writer) const {
        return PlainValue<V>::writeText(value, writer);
    }
};

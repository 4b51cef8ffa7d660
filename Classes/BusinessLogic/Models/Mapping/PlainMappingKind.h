#pragma once

#include "Classes/BusinessLogic/Models/Mapping/PlainValue.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The value as it is, by the field's type (PlainValue).
template <class V> struct PlainMappingKind {
    static_assert(PlainValue<V>::supported, "no plain mapping for this field type");

    static constexpr bool isRelationship = false;

    std::optional<V> read(std::string_view keyPath, platform::JSONView value) const;
    // As read(), straight into the field, for the types that can.
    void assign(V& field, platform::JSONView value) const requires requires {
        PlainValue<V>::assign(field, value);
    }
    { PlainValue<V>::assign(field, value); }
    bool write(const V& value, nlohmann::json& out) const;
    bool writeText(const V& value, JSONTextWriter& writer) const;
};

template <class V>
std::optional<V> PlainMappingKind<V>::read(std::string_view, platform::JSONView value) const {
    return PlainValue<V>::read(value);
}

template <class V> bool PlainMappingKind<V>::write(const V& value, nlohmann::json& out) const {
    return PlainValue<V>::write(value, out);
}

template <class V>
bool PlainMappingKind<V>::writeText(const V& value, JSONTextWriter& writer) const {
    return PlainValue<V>::writeText(value, writer);
}

// The kinds of the commonest fields are compiled once, in PlainMappingKind.cpp, rather than in
// every model file.
extern template struct PlainMappingKind<bool>;
extern template struct PlainMappingKind<int>;
extern template struct PlainMappingKind<int64_t>;
extern template struct PlainMappingKind<double>;
extern template struct PlainMappingKind<std::string>;
extern template struct PlainMappingKind<std::optional<std::string>>;
extern template struct PlainMappingKind<std::optional<int64_t>>;
extern template struct PlainMappingKind<std::vector<std::string>>;
extern template struct PlainMappingKind<std::optional<std::vector<std::string>>>;

#pragma once

#include "Classes/BusinessLogic/Models/Mapping/PlainValue.h"

#include <functional>
#include <memory>

// A model's own conversion. The reader receives nulls too; nullopt leaves the field as it is
// and an empty value clears it. The reverse writer gives the JSON form (nullopt leaves the key
// out); without one the value is written as the plain kind would.
template <class V> struct TransformMappingKind {
    using Reader =
        std::function<std::optional<V>(std::string_view keyPath, const nlohmann::json& value)>;
    using Writer = std::function<std::optional<nlohmann::json>(const V& value)>;

    static constexpr bool isRelationship = false;

    Reader reader;
    Writer writer;

    // A value read from a tape is built into the DOM for the reader.
    std::optional<V> read(std::string_view keyPath, platform::JSONView value) const {
        if (const auto* tree = value.tree()) return reader(keyPath, *tree);
        return reader(keyPath, value.toJSON());
    }

    bool write(const V& value, nlohmann::json& out) const {
        if (!hasValue(value)) return false;
        if (writer) {
            auto written = writer(value);
            if (!written) return false;
            out = std::move(*written);
            return true;
        }
        if constexpr (PlainValue<V>::supported) {
            return PlainValue<V>::write(value, out);
        } else {
            return false;
        }
    }

    bool writeText(const V& value, JSONTextWriter& out) const {
        if (!hasValue(value)) return false;
        if (writer) {
            auto written = writer(value);
            if (!written) return false;
            out.value(*written);
            return true;
        }
        if constexpr (PlainValue<V>::supported) {
            return PlainValue<V>::writeText(value, out);
        } else {
            return false;
        }
    }

private:
    template <class T> static bool hasValue(const std::optional<T>& value) {
        return value.has_value();
    }
    template <class T> static bool hasValue(const std::shared_ptr<T>& value) {
        return value != nullptr;
    }
    template <class T> static bool hasValue(const T&) { return true; }
};

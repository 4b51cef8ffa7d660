#pragma once

#include "Classes/BusinessLogic/Models/Mapping/JSONTextWriter.h"
#include "Classes/BusinessLogic/Models/Mapping/MappingEntry.h"
#include "Classes/BusinessLogic/Models/Mapping/MemberAccess.h"
#include "Classes/BusinessLogic/Models/Mapping/PropertyAccess.h"
#include "Platform/Foundation/JSON.h"

#include <memory>
#include <string>
#include <utility>

// A mapping entry made of a field (Access) and a mapping kind (Kind). A kind reads a JSON value
// into std::optional<Value>: nullopt leaves the field as it is, an empty Value clears it; and
// writes a Value to JSON, answering false when the value is left out.
template <class Access, class Kind> class FieldMappingEntry final : public MappingEntry {
public:
    FieldMappingEntry(std::string keyPath, Access access, Kind kind)
        : MappingEntry(std::move(keyPath), Kind::isRelationship), access_(std::move(access)),
          kind_(std::move(kind)) {}

    void read(ObjectMappingProtocol& object, platform::JSONView value) const override {
        auto& owner = static_cast<typename Access::Owner&>(object);
        // A member whose kind reads in place keeps its storage, and no read value is moved.
        if constexpr (requires { kind_.assign(access_.field(owner), value); }) {
            kind_.assign(access_.field(owner), value);
        } else {
            auto read = kind_.read(keyPath(), value);
            if (!read) return;
            // A kind whose values are checked on first use says whether one may replace the
            // field's.
            if constexpr (requires { kind_.replaces(access_.get(owner), *read); }) {
                if (!kind_.replaces(access_.get(owner), *read)) return;
            }
            access_.set(owner, std::move(*read));
        }
    }

    bool write(const ObjectMappingProtocol& object, nlohmann::json& value) const override {
        return kind_.write(access_.get(static_cast<const typename Access::Owner&>(object)), value);
    }

    // A kind without a text writer of its own goes through its JSON form.
    bool writeText(const ObjectMappingProtocol& object, JSONTextWriter& writer) const override {
        const auto& value = access_.get(static_cast<const typename Access::Owner&>(object));
        if constexpr (requires { kind_.writeText(value, writer); }) {
            return kind_.writeText(value, writer);
        } else {
            nlohmann::json out;
            if (!kind_.write(value, out)) return false;
            writer.value(out);
            return true;
        }
    }

private:
    Access access_;
    Kind kind_;
};

template <class T, class V> MemberAccess<T, V> fieldAccess(V T::*member) {
    return {member};
}

template <class T, class V, class G, class S>
PropertyAccess<T, V, G, S> fieldAccess(PropertyAccess<T, V, G, S> property) {
    return property;
}

template <class Field>
using FieldValue = typename decltype(fieldAccess(std::declval<Field>()))::Value;

template <class Field, class Kind>
std::shared_ptr<const MappingEntry> makeFieldMappingEntry(std::string keyPath, Field field,
                                                          Kind kind) {
    using Access = decltype(fieldAccess(field));
    return std::make_shared<FieldMappingEntry<Access, Kind>>(std::move(keyPath), fieldAccess(field),
                                                             std::move(kind));
}

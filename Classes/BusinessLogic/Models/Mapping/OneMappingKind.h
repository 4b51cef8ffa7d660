#pragma once

#include "Classes/BusinessLogic/Models/Mapping/JSONTextWriter.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Platform/Foundation/JSON.h"
#include "Platform/Foundation/ThreadBlockArena.h"

#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>

// A nested JSON object becomes a new C filled by C's mapping; null clears the field. A read-only
// C may hand out one shared state for the values most objects carry.
template <class C> struct OneMappingKind {
    static constexpr bool isRelationship = true;

    static std::shared_ptr<C> objectWithProperties(platform::JSONView value) {
        using Made = std::remove_const_t<C>;
        if constexpr (std::is_const_v<C> && requires { Made::sharedStateFor(value); }) {
            if (auto shared = Made::sharedStateFor(value)) return shared;
        }
        auto object = platform::makeSharedInThreadArena<Made>();
        object->mapping().fill(*object, value);
        return object;
    }

    std::optional<std::shared_ptr<C>> read(std::string_view, platform::JSONView value) const {
        if (value.isNull()) return std::shared_ptr<C>();
        if (!value.isObject()) return std::nullopt;
        return objectWithProperties(value);
    }

    bool write(const std::shared_ptr<C>& value, nlohmann::json& out) const {
        if (!value) return false;
        out = value->mapping().serialize(*value);
        return true;
    }

    bool writeText(const std::shared_ptr<C>& value, JSONTextWriter& writer) const {
        if (!value) return false;
        value->mapping().writeText(*value, writer);
        return true;
    }
};

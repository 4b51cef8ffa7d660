#pragma once

#include "Platform/Foundation/JSONView.h"

#include <simdjson.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace platform {

// Passes simdjson's elements through JSONView without simdjson in its header. For the files of
// the JSON readers only.
class JSONTape {
public:
    using Element = simdjson::dom::element;

    static Element element(const JSONView::TapeElement& reference) {
        Element element;
        std::memcpy(static_cast<void*>(&element), &reference, sizeof element);
        return element;
    }

    static JSONView::TapeElement reference(const Element& element) {
        JSONView::TapeElement reference;
        std::memcpy(&reference, static_cast<const void*>(&element), sizeof reference);
        return reference;
    }

    static JSONView view(const Element& element) {
        using Type = JSONView::Type;
        switch (element.type()) {
        case simdjson::dom::element_type::STRING:
            return JSONView(element.get_string().value_unsafe());
        case simdjson::dom::element_type::INT64:
            return {Type::Int64, std::bit_cast<uint64_t>(element.get_int64().value_unsafe())};
        case simdjson::dom::element_type::UINT64:
            return {Type::UInt64, element.get_uint64().value_unsafe()};
        case simdjson::dom::element_type::DOUBLE:
            return {Type::Double, std::bit_cast<uint64_t>(element.get_double().value_unsafe())};
        case simdjson::dom::element_type::BOOL:
            return {Type::Boolean, element.get_bool().value_unsafe() ? 1U : 0U};
        case simdjson::dom::element_type::ARRAY:
            return JSONView(reference(element), Type::Array);
        case simdjson::dom::element_type::OBJECT:
            return JSONView(reference(element), Type::Object);
        case simdjson::dom::element_type::NULL_VALUE:
            break;
        }
        return {Type::Null, 0};
    }

private:
    static_assert(sizeof(Element) == sizeof(JSONView::TapeElement) &&
                  std::is_trivially_copyable_v<Element>);
};

} // namespace platform

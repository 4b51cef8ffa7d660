#pragma once

#include "Platform/Foundation/JSONView.h"

#include <simdjson.h>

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
        return JSONView(reference(element), type(element));
    }

    static JSONView::Type type(const Element& element) {
        using Type = JSONView::Type;
        switch (element.type()) {
        case simdjson::dom::element_type::BOOL:
            return Type::Boolean;
        case simdjson::dom::element_type::INT64:
            return Type::Int64;
        case simdjson::dom::element_type::UINT64:
            return Type::UInt64;
        case simdjson::dom::element_type::DOUBLE:
            return Type::Double;
        case simdjson::dom::element_type::STRING:
            return Type::String;
        case simdjson::dom::element_type::ARRAY:
            return Type::Array;
        case simdjson::dom::element_type::OBJECT:
            return Type::Object;
        case simdjson::dom::element_type::NULL_VALUE:
            break;
        }
        return Type::Null;
    }

private:
    static_assert(sizeof(Element) == sizeof(JSONView::TapeElement) &&
                  std::is_trivially_copyable_v<Element>);
};

} // namespace platform

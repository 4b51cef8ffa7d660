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

    static JSONView view(const Element& element) { return JSONView(reference(element)); }

private:
    static_assert(sizeof(Element) == sizeof(JSONView::TapeElement) &&
                  std::is_trivially_copyable_v<Element>);
};

} // namespace platform

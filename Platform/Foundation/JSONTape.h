#pragma once

#include "Platform/Foundation/JSONView.h"

#include <simdjson.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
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
        const auto [document, index] = reference(element);
        return view(*static_cast<const Document*>(document), index);
    }

    // simdjson's tape read word by word, as its format lays it out: the top byte of a value's
    // word is its type; a text's word holds the offset of its length and bytes in the document's
    // strings, an array's or object's the index past its end; a number's bits fill the next word.
    // Keys and values alternate inside an object.
    using Document = simdjson::dom::document;
    using TapeType = simdjson::internal::tape_type;

    static std::string_view textAt(const Document& document, size_t index) {
        return textOf(document, document.tape[index]);
    }

    // The text of a tape word of a text.
    static std::string_view textOf(const Document& document, uint64_t word) {
        const uint8_t* text =
            document.string_buf.get() + (word & simdjson::internal::JSON_VALUE_MASK);
        uint32_t length = 0;
        std::memcpy(&length, text, sizeof length);
        return {reinterpret_cast<const char*>(text + sizeof length), length};
    }

    // The value at `index`, moving `index` to the word after it: the walks read each word once.
    static JSONView next(const Document& document, size_t& index) {
        using Type = JSONView::Type;
        const size_t at = index;
        const uint64_t word = document.tape[at];
        index = at + 1;
        switch (static_cast<TapeType>(word >> 56)) {
        case TapeType::STRING:
            return JSONView(textOf(document, word));
        case TapeType::INT64:
            index = at + 2;
            return {Type::Int64, document.tape[at + 1]};
        case TapeType::UINT64:
            index = at + 2;
            return {Type::UInt64, document.tape[at + 1]};
        case TapeType::DOUBLE:
            index = at + 2;
            return {Type::Double, document.tape[at + 1]};
        case TapeType::TRUE_VALUE:
            return {Type::Boolean, 1};
        case TapeType::FALSE_VALUE:
            return {Type::Boolean, 0};
        case TapeType::START_ARRAY:
            index = static_cast<uint32_t>(word);
            return JSONView(JSONView::TapeElement{&document, at}, Type::Array);
        case TapeType::START_OBJECT:
            index = static_cast<uint32_t>(word);
            return JSONView(JSONView::TapeElement{&document, at}, Type::Object);
        default:
            return {Type::Null, 0};
        }
    }

    static JSONView view(const Document& document, size_t index) { return next(document, index); }

    // The index of the closing word of the array or object at `index`.
    static size_t end(const Document& document, size_t index) {
        return static_cast<uint32_t>(document.tape[index]) - 1;
    }

    // Calls visit(key, value) for each field of an object read from a tape, in document order,
    // repeated keys included, with no call per field; false, having called nothing, for an object
    // of the client's DOM.
    template <class Visit> static bool forEachField(JSONView object, Visit&& visit) {
        if (!object.isTape()) return false;
        const auto [document, index] = object.tapeElement();
        const auto& tape = *static_cast<const Document*>(document);
        for (size_t at = index + 1, end = JSONTape::end(tape, index); at < end;) {
            const auto key = textAt(tape, at);
            ++at;
            visit(key, next(tape, at));
        }
        return true;
    }

private:
    static_assert(sizeof(Element) == sizeof(JSONView::TapeElement) &&
                  std::is_trivially_copyable_v<Element>);
};

} // namespace platform

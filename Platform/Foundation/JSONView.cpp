/*
 * Reads a JSON value through one kind of view, whether it lies in a nlohmann DOM or on a simdjson
 * tape. The container readers tell the two apart by isTape(): a DOM view forwards to the nlohmann
 * value behind it, and a tape view walks the words between the container's opening and closing
 * ones. toJSON() builds a DOM from a tape container, with buildTree recursing through the object
 * and array builders. The views handed out point into the same DOM or document as the view they
 * came from.
 */
#include "Platform/Foundation/JSONView.h"

#include "Platform/Foundation/JSON.h"
#include "Platform/Foundation/JSONTape.h"

namespace platform {

namespace {

using TapeValue = simdjson::dom::element;

// Builds `out` from the element; the document's depth was bounded when it was parsed.
void buildTree(TapeValue element, nlohmann::json& out);

void buildTreeObject(simdjson::dom::object source, nlohmann::json& out) {
    out = nlohmann::json::object();
    auto& fields = out.get_ref<nlohmann::json::object_t&>();
    for (auto field : source) {
        // Servers write keys in a steady order, often sorted: a key after the last one is
        // appended without a search.
        auto at = fields.end();
        // With a and c stored, d goes to the end at once; b is not after c, so the search finds c
        // and b is inserted before it.
        if (!fields.empty() && !(std::prev(at)->first < field.key)) {
            at = fields.lower_bound(field.key);
            if (at != fields.end() && at->first == field.key) {
                // A repeated key keeps its last value.
                buildTree(field.value, at->second);
                continue;
            }
        }
        // The node is made with a null value that is then filled in place, so no finished subtree
        // is copied or moved.
        at = fields.emplace_hint(at, std::piecewise_construct, std::forward_as_tuple(field.key),
                                 std::tuple<>());
        buildTree(field.value, at->second);
    }
}

void buildTreeArray(simdjson::dom::array source, nlohmann::json& out) {
    out = nlohmann::json::array();
    auto& items = out.get_ref<nlohmann::json::array_t&>();
    // simdjson's count stops at 0xFFFFFF for larger arrays; the reserve is then merely short, and
    // emplace_back grows the vector.
    items.reserve(source.size());
    for (auto item : source)
        buildTree(item, items.emplace_back());
}

// The switch has already tested the type, so value_unsafe() skips a check that could not fail. A
// null leaves the switch and is set at the end.
void buildTree(TapeValue element, nlohmann::json& out) {
    switch (element.type()) {
    case simdjson::dom::element_type::OBJECT:
        buildTreeObject(element.get_object().value_unsafe(), out);
        return;
    case simdjson::dom::element_type::ARRAY:
        buildTreeArray(element.get_array().value_unsafe(), out);
        return;
    case simdjson::dom::element_type::STRING:
        out = element.get_string().value_unsafe();
        return;
    case simdjson::dom::element_type::INT64:
        out = element.get_int64().value_unsafe();
        return;
    case simdjson::dom::element_type::UINT64:
        out = element.get_uint64().value_unsafe();
        return;
    case simdjson::dom::element_type::DOUBLE:
        out = element.get_double().value_unsafe();
        return;
    case simdjson::dom::element_type::BOOL:
        out = element.get_bool().value_unsafe();
        return;
    case simdjson::dom::element_type::NULL_VALUE:
        break;
    }
    out = nullptr;
}

// The default case takes null as well as nlohmann's binary and discarded values, which a view has
// no type for.
JSONView::Type typeOfTree(const nlohmann::json& value) {
    switch (value.type()) {
    case nlohmann::json::value_t::boolean:
        return JSONView::Type::Boolean;
    case nlohmann::json::value_t::number_integer:
        return JSONView::Type::Int64;
    case nlohmann::json::value_t::number_unsigned:
        return JSONView::Type::UInt64;
    case nlohmann::json::value_t::number_float:
        return JSONView::Type::Double;
    case nlohmann::json::value_t::string:
        return JSONView::Type::String;
    case nlohmann::json::value_t::array:
        return JSONView::Type::Array;
    case nlohmann::json::value_t::object:
        return JSONView::Type::Object;
    default:
        return JSONView::Type::Null;
    }
}

} // namespace

// The type is read once, here, and the tape flag stays clear. A DOM value that changes its type
// later would leave the view wrong.
JSONView::JSONView(const nlohmann::json& value)
    : target_(&value), bits_(static_cast<uint64_t>(typeOfTree(value))) {}

bool JSONView::treeBoolean() const {
    return treeValue()->get<bool>();
}

int64_t JSONView::treeInt64() const {
    return treeValue()->get<int64_t>();
}

uint64_t JSONView::treeUInt64() const {
    return treeValue()->get<uint64_t>();
}

// nlohmann converts either kind of integer here, which lets number() take any number.
double JSONView::treeNumber() const {
    return treeValue()->get<double>();
}

std::string_view JSONView::treeString() const {
    return treeValue()->get_ref<const std::string&>();
}

// On a tape each repeated key counts: {"a":1,"a":2} has size 2 there, but 1 in a DOM, which has
// merged them.
size_t JSONView::size() const {
    if (!isTape()) return treeValue()->size();
    const auto element = JSONTape::element(tapeElement());
    if (type() == Type::Array) {
        const simdjson::dom::array items = element.get_array().value_unsafe();
        return items.size();
    }
    const simdjson::dom::object fields = element.get_object().value_unsafe();
    return fields.size();
}

// The tape walk goes on after a match because a later field may repeat the key: in
// {"a":1,"b":2,"a":3}, "a" gives 3. Nested containers are jumped over, not walked.
std::optional<JSONView> JSONView::find(std::string_view key) const {
    if (!isTape()) {
        auto found = treeValue()->find(key);
        if (found == treeValue()->end()) return std::nullopt;
        return JSONView(*found);
    }
    const auto [document, index] = tapeElement();
    const auto& tape = *static_cast<const JSONTape::Document*>(document);
    std::optional<JSONView> last;
    // For {"a":1} at index 10, the key is word 11, the integer words 12 and 13, the closing word
    // 14. next() moves `at` from 12 to 14, which ends the loop.
    for (size_t at = index + 1, end = JSONTape::end(tape, index); at < end;) {
        const bool found = JSONTape::textAt(tape, at) == key;
        ++at;
        const auto value = JSONTape::next(tape, at);
        if (found) last = value;
    }
    return last;
}

void JSONView::visitElements(void (*visit)(void*, JSONView), void* context) const {
    if (!isTape()) {
        for (const auto& item : treeValue()->get_ref<const nlohmann::json::array_t&>())
            visit(context, JSONView(item));
        return;
    }
    const auto [document, index] = tapeElement();
    const auto& tape = *static_cast<const JSONTape::Document*>(document);
    for (size_t at = index + 1, end = JSONTape::end(tape, index); at < end;)
        visit(context, JSONTape::next(tape, at));
}

void JSONView::visitFields(void (*visit)(void*, std::string_view, JSONView), void* context) const {
    if (JSONTape::forEachField(
            *this, [&](std::string_view key, JSONView value) { visit(context, key, value); }))
        return;
    // Reached for DOM views only. Their fields come in the order of the DOM's map, sorted by key,
    // not in document order.
    for (const auto& [key, value] : treeValue()->get_ref<const nlohmann::json::object_t&>())
        visit(context, key, JSONView(value));
}

// A DOM view gives a copy. Tape scalars come from the view itself; only arrays and objects go back
// to the tape.
nlohmann::json JSONView::toJSON() const {
    if (!isTape()) return *treeValue();
    switch (type()) {
    case Type::Null:
        return nullptr;
    case Type::Boolean:
        return boolean();
    case Type::Int64:
        return int64();
    case Type::UInt64:
        return uint64();
    case Type::Double:
        return number();
    case Type::String:
        return string();
    case Type::Array:
    case Type::Object:
        break;
    }
    nlohmann::json out;
    buildTree(JSONTape::element(tapeElement()), out);
    return out;
}

} // namespace platform

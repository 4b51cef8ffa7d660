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
        if (!fields.empty() && !(std::prev(at)->first < field.key)) {
            at = fields.lower_bound(field.key);
            if (at != fields.end() && at->first == field.key) {
                // A repeated key keeps its last value.
                buildTree(field.value, at->second);
                continue;
            }
        }
        at = fields.emplace_hint(at, std::piecewise_construct, std::forward_as_tuple(field.key),
                                 std::tuple<>());
        buildTree(field.value, at->second);
    }
}

void buildTreeArray(simdjson::dom::array source, nlohmann::json& out) {
    out = nlohmann::json::array();
    auto& items = out.get_ref<nlohmann::json::array_t&>();
    items.reserve(source.size());
    for (auto item : source)
        buildTree(item, items.emplace_back());
}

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

JSONView::JSONView(const nlohmann::json& value)
    : target_(&value), bits_(static_cast<uint64_t>(typeOfTree(value))) {}

bool JSONView::boolean() const {
    return isTape() ? JSONTape::element(tapeElement()).get_bool().value_unsafe()
                    : treeValue()->get<bool>();
}

int64_t JSONView::int64() const {
    return isTape() ? JSONTape::element(tapeElement()).get_int64().value_unsafe()
                    : treeValue()->get<int64_t>();
}

uint64_t JSONView::uint64() const {
    return isTape() ? JSONTape::element(tapeElement()).get_uint64().value_unsafe()
                    : treeValue()->get<uint64_t>();
}

double JSONView::number() const {
    if (!isTape()) return treeValue()->get<double>();
    const auto element = JSONTape::element(tapeElement());
    switch (type()) {
    case Type::Int64:
        return static_cast<double>(element.get_int64().value_unsafe());
    case Type::UInt64:
        return static_cast<double>(element.get_uint64().value_unsafe());
    default:
        return element.get_double().value_unsafe();
    }
}

std::string_view JSONView::string() const {
    return isTape() ? JSONTape::element(tapeElement()).get_string().value_unsafe()
                    : std::string_view(treeValue()->get_ref<const std::string&>());
}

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

std::optional<JSONView> JSONView::find(std::string_view key) const {
    if (!isTape()) {
        auto found = treeValue()->find(key);
        if (found == treeValue()->end()) return std::nullopt;
        return JSONView(*found);
    }
    std::optional<JSONView> last;
    const simdjson::dom::object fields =
        JSONTape::element(tapeElement()).get_object().value_unsafe();
    for (auto field : fields) {
        if (field.key == key) last = JSONTape::view(field.value);
    }
    return last;
}

void JSONView::visitElements(void (*visit)(void*, JSONView), void* context) const {
    if (!isTape()) {
        for (const auto& item : treeValue()->get_ref<const nlohmann::json::array_t&>())
            visit(context, JSONView(item));
        return;
    }
    const simdjson::dom::array items = JSONTape::element(tapeElement()).get_array().value_unsafe();
    for (auto item : items)
        visit(context, JSONTape::view(item));
}

void JSONView::visitFields(void (*visit)(void*, std::string_view, JSONView), void* context) const {
    if (!isTape()) {
        for (const auto& [key, value] : treeValue()->get_ref<const nlohmann::json::object_t&>())
            visit(context, key, JSONView(value));
        return;
    }
    const simdjson::dom::object fields =
        JSONTape::element(tapeElement()).get_object().value_unsafe();
    for (auto field : fields)
        visit(context, field.key, JSONTape::view(field.value));
}

nlohmann::json JSONView::toJSON() const {
    if (!isTape()) return *treeValue();
    nlohmann::json out;
    buildTree(JSONTape::element(tapeElement()), out);
    return out;
}

} // namespace platform

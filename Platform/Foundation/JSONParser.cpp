#include "Platform/Foundation/JSONParser.h"

#include <nlohmann/json.hpp>
#include <simdjson.h>

#include <iterator>
#include <tuple>

namespace platform {

namespace {

void build(simdjson::dom::element element, nlohmann::json& out);

void buildObject(simdjson::dom::object source, nlohmann::json& out) {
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
                build(field.value, at->second);
                continue;
            }
        }
        at = fields.emplace_hint(at, std::piecewise_construct, std::forward_as_tuple(field.key),
                                 std::tuple<>());
        build(field.value, at->second);
    }
}

void buildArray(simdjson::dom::array source, nlohmann::json& out) {
    out = nlohmann::json::array();
    auto& items = out.get_ref<nlohmann::json::array_t&>();
    items.reserve(source.size());
    for (auto item : source)
        build(item, items.emplace_back());
}

void build(simdjson::dom::element element, nlohmann::json& out) {
    switch (element.type()) {
    case simdjson::dom::element_type::OBJECT:
        buildObject(element.get_object().value_unsafe(), out);
        return;
    case simdjson::dom::element_type::ARRAY:
        buildArray(element.get_array().value_unsafe(), out);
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

std::optional<nlohmann::json> parseWithNlohmann(std::string_view bytes) {
    auto value = nlohmann::json::parse(bytes, nullptr, false);
    if (value.is_discarded()) return std::nullopt;
    return value;
}

} // namespace

std::optional<nlohmann::json> parseJSON(std::string_view bytes) {
    thread_local simdjson::dom::parser parser;
    simdjson::padded_string padded(bytes);
    simdjson::dom::element root;
    auto error = parser.parse(padded).get(root);
    if (error == simdjson::SUCCESS) {
        std::optional<nlohmann::json> value(std::in_place);
        build(root, *value);
        return value;
    }
    if (error == simdjson::NUMBER_OUT_OF_RANGE || error == simdjson::DEPTH_ERROR ||
        error == simdjson::NUMBER_ERROR) {
        return parseWithNlohmann(bytes);
    }
    return std::nullopt;
}

} // namespace platform

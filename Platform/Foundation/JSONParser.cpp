#include "Platform/Foundation/JSONParser.h"

#include <nlohmann/json.hpp>
#include <simdjson.h>

namespace platform {

namespace {

nlohmann::json build(simdjson::dom::element element) {
    switch (element.type()) {
    case simdjson::dom::element_type::OBJECT: {
        nlohmann::json object = nlohmann::json::object();
        for (auto field : simdjson::dom::object(element)) {
            // operator[] assigns, so a repeated key keeps its last value.
            object[std::string(field.key)] = build(field.value);
        }
        return object;
    }
    case simdjson::dom::element_type::ARRAY: {
        nlohmann::json array = nlohmann::json::array();
        for (auto item : simdjson::dom::array(element))
            array.push_back(build(item));
        return array;
    }
    case simdjson::dom::element_type::STRING:
        return std::string(std::string_view(element));
    case simdjson::dom::element_type::INT64:
        return int64_t(element);
    case simdjson::dom::element_type::UINT64:
        return uint64_t(element);
    case simdjson::dom::element_type::DOUBLE:
        return double(element);
    case simdjson::dom::element_type::BOOL:
        return bool(element);
    case simdjson::dom::element_type::NULL_VALUE:
        break;
    }
    return nullptr;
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
    if (error == simdjson::SUCCESS) return build(root);
    if (error == simdjson::NUMBER_OUT_OF_RANGE || error == simdjson::DEPTH_ERROR ||
        error == simdjson::NUMBER_ERROR) {
        return parseWithNlohmann(bytes);
    }
    return std::nullopt;
}

} // namespace platform

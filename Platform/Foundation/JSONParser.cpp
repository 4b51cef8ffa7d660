#include "Platform/Foundation/JSONParser.h"

#include "Platform/Foundation/JSON.h"
#include "Platform/Foundation/JSONDOMBuilder.h"

#include <simdjson.h>

#include <cmath>
#include <cstdlib>
#include <iterator>
#include <string>
#include <tuple>

namespace platform {

namespace {

// Builds `out` from the element; false when it nests more than `levels` deep.
bool build(simdjson::dom::element element, nlohmann::json& out, size_t levels);

bool buildObject(simdjson::dom::object source, nlohmann::json& out, size_t levels) {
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
                if (!build(field.value, at->second, levels)) return false;
                continue;
            }
        }
        at = fields.emplace_hint(at, std::piecewise_construct, std::forward_as_tuple(field.key),
                                 std::tuple<>());
        if (!build(field.value, at->second, levels)) return false;
    }
    return true;
}

bool buildArray(simdjson::dom::array source, nlohmann::json& out, size_t levels) {
    out = nlohmann::json::array();
    auto& items = out.get_ref<nlohmann::json::array_t&>();
    items.reserve(source.size());
    for (auto item : source) {
        if (!build(item, items.emplace_back(), levels)) return false;
    }
    return true;
}

bool build(simdjson::dom::element element, nlohmann::json& out, size_t levels) {
    switch (element.type()) {
    case simdjson::dom::element_type::OBJECT:
        return levels > 0 && buildObject(element.get_object().value_unsafe(), out, levels - 1);
    case simdjson::dom::element_type::ARRAY:
        return levels > 0 && buildArray(element.get_array().value_unsafe(), out, levels - 1);
    case simdjson::dom::element_type::STRING:
        out = element.get_string().value_unsafe();
        return true;
    case simdjson::dom::element_type::INT64:
        out = element.get_int64().value_unsafe();
        return true;
    case simdjson::dom::element_type::UINT64:
        out = element.get_uint64().value_unsafe();
        return true;
    case simdjson::dom::element_type::DOUBLE:
        out = element.get_double().value_unsafe();
        return true;
    case simdjson::dom::element_type::BOOL:
        out = element.get_bool().value_unsafe();
        return true;
    case simdjson::dom::element_type::NULL_VALUE:
        break;
    }
    out = nullptr;
    return true;
}

// The length of the JSON number at the start of `text`, or 0 when there is none.
size_t numberLength(std::string_view text) {
    size_t at = 0;
    auto digits = [&] {
        const size_t start = at;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9')
            ++at;
        return at > start;
    };
    if (at < text.size() && text[at] == '-') ++at;
    if (at < text.size() && text[at] == '0') {
        ++at;
    } else if (!digits()) {
        return 0;
    }
    if (at < text.size() && text[at] == '.') {
        ++at;
        if (!digits()) return 0;
    }
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
        if (!digits()) return 0;
    }
    return at;
}

// nlohmann refuses a whole document for one number beyond the range of a double; each such
// number becomes null (padded with blanks, which JSON ignores). Returns `bytes` itself when
// there is none, else the changed copy kept in `storage`.
std::string_view withHugeNumbersAsNull(std::string_view bytes, std::string& storage) {
    std::string_view text = bytes;
    for (size_t at = 0; at < text.size();) {
        const char c = text[at];
        if (c == '"') {
            for (++at; at < text.size() && text[at] != '"'; ++at) {
                if (text[at] == '\\') ++at;
            }
            ++at;
            continue;
        }
        const size_t length =
            (c == '-' || (c >= '0' && c <= '9')) ? numberLength(text.substr(at)) : 0;
        if (length == 0) {
            ++at;
            continue;
        }
        const std::string number(text.substr(at, length));
        if (std::isinf(std::strtod(number.c_str(), nullptr))) {
            if (storage.empty()) {
                storage.assign(bytes);
                text = storage;
            }
            storage.replace(at, length, "null" + std::string(length - 4, ' '));
        }
        at += length;
    }
    return text;
}

std::optional<nlohmann::json> parseWithNlohmann(std::string_view bytes, size_t maxDepth) {
    std::string storage;
    nlohmann::json value;
    JSONDOMBuilder builder(value, maxDepth);
    if (!nlohmann::json::sax_parse(withHugeNumbersAsNull(bytes, storage), &builder))
        return std::nullopt;
    return value;
}

} // namespace

std::optional<nlohmann::json> parseJSON(std::string_view bytes, size_t maxDepth) {
    thread_local simdjson::dom::parser parser;
    simdjson::padded_string padded(bytes);
    simdjson::dom::element root;
    auto error = parser.parse(padded).get(root);
    if (error == simdjson::SUCCESS) {
        std::optional<nlohmann::json> value(std::in_place);
        if (!build(root, *value, maxDepth)) return std::nullopt;
        return value;
    }
    // simdjson stops at numbers past its range and at nesting past its own limit, which the
    // caller's may exceed; nlohmann's parser reads those.
    if (error == simdjson::NUMBER_OUT_OF_RANGE || error == simdjson::NUMBER_ERROR ||
        (error == simdjson::DEPTH_ERROR && maxDepth >= simdjson::DEFAULT_MAX_DEPTH)) {
        return parseWithNlohmann(bytes, maxDepth);
    }
    return std::nullopt;
}

} // namespace platform

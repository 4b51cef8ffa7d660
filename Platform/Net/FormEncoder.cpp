/*
 * Turns a JSON object into a form string in two steps: collect() recursively flattens the tree
 * into pairs, then encode() escapes and joins them. The brackets added to names are therefore
 * escaped too: {"a":{"b":[1]}} flattens to a[b][] and is sent as a%5Bb%5D%5B%5D=1.
 */
#include "Platform/Net/FormEncoder.h"

#include "Platform/Foundation/JSON.h"

#include <cmath>

namespace platform {

namespace {

// Whole floats lose their fraction, so 3.0 gives "3" while 2.5 stays "2.5". The 1e15 bound keeps
// the cast well inside int64_t; larger and non-finite values go to dump().
std::string numberText(const nlohmann::json& value) {
    if (value.is_number_float()) {
        double number = value.get<double>();
        if (std::isfinite(number) && std::trunc(number) == number && std::fabs(number) < 1e15)
            return std::to_string(static_cast<int64_t>(number));
    }
    return value.dump();
}

// An empty name marks the top level, where a key stands without brackets. Empty objects and arrays
// add no pair, so their names vanish from the result.
void collect(const std::string& name, const nlohmann::json& value,
             std::vector<FormEncoder::Pair>& out) {
    switch (value.type()) {
    case nlohmann::json::value_t::object:
        // nlohmann keeps object entries sorted by name, byte-wise.
        for (const auto& [key, child] : value.items())
            collect(name.empty() ? key : name + "[" + key + "]", child, out);
        return;
    case nlohmann::json::value_t::array:
        for (const auto& child : value)
            collect(name + "[]", child, out);
        return;
    case nlohmann::json::value_t::null:
        out.push_back({name, std::nullopt});
        return;
    case nlohmann::json::value_t::boolean:
        out.push_back({name, value.get<bool>() ? "1" : "0"});
        return;
    case nlohmann::json::value_t::string:
        out.push_back({name, value.get<std::string>()});
        return;
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
    case nlohmann::json::value_t::number_float:
        out.push_back({name, numberText(value)});
        return;
    case nlohmann::json::value_t::binary:
    case nlohmann::json::value_t::discarded:
        return;
    }
}

bool isKept(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~' || c == '/' || c == '?';
}

} // namespace

std::vector<FormEncoder::Pair> FormEncoder::pairs(const nlohmann::json& parameters) {
    std::vector<Pair> out;
    if (parameters.is_object()) collect("", parameters, out);
    return out;
}

std::string FormEncoder::encode(const nlohmann::json& parameters) {
    std::string query;
    for (const auto& pair : pairs(parameters)) {
        if (!query.empty()) query += '&';
        query += percentEncode(pair.name);
        // A null gives the bare "name", whereas an empty string still gives "name=".
        if (pair.value) query += '=' + percentEncode(*pair.value);
    }
    return query;
}

std::string FormEncoder::percentEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(text.size());
    for (char ch : text) {
        // Plain char may be signed, and a byte above 0x7F would then give a negative table index
        // below; as unsigned, 0xC3 becomes "%C3".
        auto c = static_cast<unsigned char>(ch);
        if (isKept(c)) {
            encoded += ch;
        } else {
            encoded += '%';
            encoded += kHex[c >> 4];
            encoded += kHex[c & 0x0F];
        }
    }
    return encoded;
}

} // namespace platform

#include "Platform/Foundation/JSONDOMBuilder.h"

#include <cmath>
#include <limits>

namespace platform {

JSONDOMBuilder::JSONDOMBuilder(nlohmann::json& root, size_t maxDepth)
    : root_(root), maxDepth_(maxDepth) {}

bool JSONDOMBuilder::null() {
    add(nullptr);
    return true;
}

bool JSONDOMBuilder::boolean(bool value) {
    add(value);
    return true;
}

bool JSONDOMBuilder::number_integer(number_integer_t value) {
    add(value);
    return true;
}

bool JSONDOMBuilder::number_unsigned(number_unsigned_t value) {
    add(value);
    return true;
}

bool JSONDOMBuilder::number_float(number_float_t value, const string_t& text) {
    // An integer literal reaches here only when it does not fit 64 bits. Below the smallest
    // integer it rounds to exactly that integer as a double, and a 64-bit field would take it;
    // one step further down it reads as out of range, as a too large integer does.
    constexpr double kSmallestInteger = -0x1p63;
    if (value == kSmallestInteger && text.find_first_of(".eE") == string_t::npos)
        value = std::nextafter(value, -std::numeric_limits<double>::infinity());
    add(value);
    return true;
}

bool JSONDOMBuilder::string(string_t& value) {
    add(std::move(value));
    return true;
}

bool JSONDOMBuilder::binary(binary_t&) {
    // JSON text has no binary values.
    return false;
}

bool JSONDOMBuilder::start_object(std::size_t) {
    return open(nlohmann::json::object());
}

bool JSONDOMBuilder::key(string_t& value) {
    key_ = std::move(value);
    return true;
}

bool JSONDOMBuilder::end_object() {
    open_.pop_back();
    return true;
}

bool JSONDOMBuilder::start_array(std::size_t) {
    return open(nlohmann::json::array());
}

bool JSONDOMBuilder::end_array() {
    open_.pop_back();
    return true;
}

bool JSONDOMBuilder::parse_error(std::size_t, const std::string&,
                                 const nlohmann::detail::exception&) {
    return false;
}

nlohmann::json* JSONDOMBuilder::add(nlohmann::json value) {
    if (open_.empty()) {
        root_ = std::move(value);
        return &root_;
    }
    auto& parent = *open_.back();
    if (parent.is_array()) {
        auto& items = parent.get_ref<nlohmann::json::array_t&>();
        items.push_back(std::move(value));
        return &items.back();
    }
    // A repeated key keeps its last value.
    auto& slot = parent[key_];
    slot = std::move(value);
    return &slot;
}

bool JSONDOMBuilder::open(nlohmann::json container) {
    if (open_.size() >= maxDepth_) return false;
    // Only the innermost container grows, so the pointers to the outer ones stay valid.
    open_.push_back(add(std::move(container)));
    return true;
}

} // namespace platform

#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

// One argument of stringWithFormat: nil, a string, a signed or unsigned integer, or a double.
// Arguments are typed, so a format from a string table can never read memory it was not given.
class FormatArgument {
public:
    using Value = std::variant<std::monostate, std::string, int64_t, uint64_t, double>;

    FormatArgument(std::nullptr_t) {}
    FormatArgument(const char* text) {
        if (text) value_ = std::string(text);
    }
    FormatArgument(std::string_view text) : value_(std::string(text)) {}
    FormatArgument(std::string text) : value_(std::move(text)) {}
    FormatArgument(const std::optional<std::string>& text) {
        if (text) value_ = *text;
    }
    template <std::signed_integral T> FormatArgument(T number) : value_(int64_t(number)) {}
    template <std::unsigned_integral T>
    requires(!std::same_as<T, bool>) FormatArgument(T number) : value_(uint64_t(number)) {}
    FormatArgument(bool flag) : value_(int64_t(flag ? 1 : 0)) {}
    FormatArgument(double number) : value_(number) {}

    const Value& value() const { return value_; }

private:
    Value value_;
};

} // namespace platform

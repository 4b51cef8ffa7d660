/*
 * Converts between JSON values and C++ field values, picking the rules at compile time from the
 * field's type. Numeric and boolean reads share the helpers in plain_value_detail: a JSON value
 * becomes a double, or an exact integer where possible, and is then checked against the field's
 * range. The optional and vector forms hold no rules for their elements but call the element
 * type's own PlainValue, so they nest. A type without a specialisation falls to the primary
 * template, whose false flag also keeps optionals and vectors of it unsupported.
 */
#pragma once

#include "Classes/BusinessLogic/Models/Mapping/JSONTextWriter.h"
#include "Platform/Foundation/JSON.h"
#include "Platform/Foundation/JSONView.h"

#include <charconv>
#include <cmath>
#include <concepts>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// How the plain kind reads and writes a field of type V. read() gives nullopt for a JSON value
// the field cannot take (the field stays as it is); write() and writeText() answer false when
// there is no value.
// Numbers and booleans go into numeric and boolean fields, and a text holding a number is read
// as that number; texts go into text fields; null clears optional and array fields only.
template <class V> struct PlainValue { static constexpr bool supported = false; };

namespace plain_value_detail {

inline std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kSpaces = " \t\n\r\f\v";
    auto first = text.find_first_not_of(kSpaces);
    // Without this, a text of spaces only would reach substr() with npos and throw
    // std::out_of_range.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpaces) - first + 1);
}

// The whole text must be the number: " +42 " gives 42, while "12px" stops short of the end and
// gives nullopt, as does a number too large for N. std::from_chars skips no leading spaces and
// takes no plus sign, so both are removed first.
template <class N> std::optional<N> parse(std::string_view text) {
    text = trimmed(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    N number{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return number;
}

template <std::integral V> std::optional<V> fromDouble(double number) {
    if (!std::isfinite(number)) return std::nullopt;
    const double upper = std::ldexp(1.0, std::numeric_limits<V>::digits);
    const double lower = std::numeric_limits<V>::is_signed ? -upper : 0.0;
    number = std::trunc(number);
    if (number < lower || number >= upper) return std::nullopt;
    return static_cast<V>(number);
}

// std::in_range compares by value across signedness, so -1 is refused for an unsigned field
// instead of wrapping.
template <std::integral V> std::optional<V> fromInteger(auto number) {
    if (!std::in_range<V>(number)) return std::nullopt;
    return static_cast<V>(number);
}

// The number a JSON value holds as a double, for booleans and texts too.
inline std::optional<double> number(platform::JSONView value) {
    if (value.isBoolean()) return value.boolean() ? 1.0 : 0.0;
    if (value.isNumber()) return value.number();
    if (!value.isString()) return std::nullopt;
    auto parsed = parse<double>(value.string());
    // std::from_chars reads "inf" and "nan" as doubles, so they are turned away here.
    if (!parsed || !std::isfinite(*parsed)) return std::nullopt;
    return parsed;
}

} // namespace plain_value_detail

template <> struct PlainValue<bool> {
    static constexpr bool supported = true;
    static std::optional<bool> read(platform::JSONView value) {
        if (value.isBoolean()) return value.boolean();
        // Any number but zero is true, in a text too: "0" gives false and "0.5" true. The text
        // "true" is not a number and gives nullopt.
        auto number = plain_value_detail::number(value);
        if (!number) return std::nullopt;
        return *number != 0.0;
    }
    static bool write(bool value, nlohmann::json& out) {
        out = value;
        return true;
    }
    static bool writeText(bool value, JSONTextWriter& writer) {
        writer.boolean(value);
        return true;
    }
};

template <std::integral V>
requires(!std::same_as<V, bool>) struct PlainValue<V> {
    static constexpr bool supported = true;
    static std::optional<V> read(platform::JSONView value) {
        namespace detail = plain_value_detail;
        using Type = platform::JSONView::Type;
        const auto type = value.type();
        // Integers skip the double, which is exact only up to 2^53: 9007199254740993 would come
        // back as 9007199254740992.
        if (type == Type::UInt64) return detail::fromInteger<V>(value.uint64());
        if (type == Type::Int64) return detail::fromInteger<V>(value.int64());
        // A text is tried as an integer first, for the same exactness. One that parses but does
        // not fit V ends here with nullopt; one that does not parse, such as "3.7" or "1e3", goes
        // on as a double and gives 3 or 1000.
        if (type == Type::String) {
            if (auto integer =
                    detail::parse<std::conditional_t<std::is_signed_v<V>, int64_t, uint64_t>>(
                        value.string()))
                return detail::fromInteger<V>(*integer);
        }
        auto number = detail::number(value);
        if (!number) return std::nullopt;
        return detail::fromDouble<V>(*number);
    }
    static bool write(V value, nlohmann::json& out) {
        out = value;
        return true;
    }
    static bool writeText(V value, JSONTextWriter& writer) {
        if constexpr (std::is_signed_v<V>) {
            writer.integer(value);
        } else {
            writer.unsignedInteger(value);
        }
        return true;
    }
};

template <std::floating_point V> struct PlainValue<V> {
    static constexpr bool supported = true;
    static std::optional<V> read(platform::JSONView value) {
        auto number = plain_value_detail::number(value);
        if (!number) return std::nullopt;
        return static_cast<V>(*number);
    }
    static bool write(V value, nlohmann::json& out) {
        out = value;
        return true;
    }
    static bool writeText(V value, JSONTextWriter& writer) {
        // Hands over the same JSON value write() makes, since both forms have to give the same
        // text.
        writer.value(nlohmann::json(value));
        return true;
    }
};

template <> struct PlainValue<std::string> {
    static constexpr bool supported = true;
    static std::optional<std::string> read(platform::JSONView value) {
        if (!value.isString()) return std::nullopt;
        return std::string(value.string());
    }
    // As read(), into the field itself; false leaves it as it is.
    static bool assign(std::string& field, platform::JSONView value) {
        if (!value.isString()) return false;
        // Assigning into the existing string can reuse its buffer, where read() builds a new one.
        field.assign(value.string());
        return true;
    }
    // As assign(), into an empty optional field: the text is made at its size, not grown.
    static bool emplace(std::optional<std::string>& field, platform::JSONView value) {
        if (!value.isString()) return false;
        field.emplace(value.string());
        return true;
    }
    static bool write(const std::string& value, nlohmann::json& out) {
        out = value;
        return true;
    }
    static bool writeText(const std::string& value, JSONTextWriter& writer) {
        writer.string(value);
        return true;
    }
};

template <class E>
requires PlainValue<E>::supported struct PlainValue<std::optional<E>> {
    static constexpr bool supported = true;
    // The two levels of optional mean different things: an empty outer one says the value cannot
    // be taken, so the field stays, while a filled outer one holding an empty inner one comes from
    // null and clears the field.
    static std::optional<std::optional<E>> read(platform::JSONView value) {
        if (value.isNull()) return std::optional<E>();
        auto element = PlainValue<E>::read(value);
        if (!element) return std::nullopt;
        return std::optional<E>(std::move(*element));
    }
    // Exists only when the element type has both assign() and emplace(), which among the types
    // here is std::string alone. For others, such as std::optional<int64_t>, PlainMappingKind has
    // no assign() either, and read() is the way in.
    static bool assign(std::optional<E>& field, platform::JSONView value) requires
        requires(E& element, std::optional<E>& empty) {
        PlainValue<E>::assign(element, value);
        PlainValue<E>::emplace(empty, value);
    }
    {
        if (value.isNull()) {
            field.reset();
            return true;
        }
        if (field) return PlainValue<E>::assign(*field, value);
        return PlainValue<E>::emplace(field, value);
    }
    static bool write(const std::optional<E>& value, nlohmann::json& out) {
        return value && PlainValue<E>::write(*value, out);
    }
    static bool writeText(const std::optional<E>& value, JSONTextWriter& writer) {
        return value && PlainValue<E>::writeText(*value, writer);
    }
};

// An array keeps the elements the element type can take, in order, and drops the others.
template <class E>
requires PlainValue<E>::supported struct PlainValue<std::vector<E>> {
    static constexpr bool supported = true;
    // Anything but an array, null included, gives nullopt; an empty array gives an empty vector,
    // which replaces the old elements. Read into integers, [1, "2", "x", {}] gives 1 and 2.
    static std::optional<std::vector<E>> read(platform::JSONView value) {
        if (!value.isArray()) return std::nullopt;
        std::vector<E> elements;
        // An upper bound, as dropped elements are counted too.
        elements.reserve(value.size());
        value.forEachElement([&elements](platform::JSONView item) {
            if (auto element = PlainValue<E>::read(item)) elements.push_back(std::move(*element));
        });
        return elements;
    }
    static bool write(const std::vector<E>& value, nlohmann::json& out) {
        out = nlohmann::json::array();
        for (const auto& element : value) {
            nlohmann::json item;
            // An element without a value, such as an empty optional, is skipped and not written as
            // null, so the array can be shorter than the vector. The vector itself counts as a
            // value even when empty.
            if (PlainValue<E>::write(element, item)) out.push_back(std::move(item));
        }
        return true;
    }
    static bool writeText(const std::vector<E>& value, JSONTextWriter& writer) {
        writer.beginArray();
        for (const auto& element : value) {
            // The mark is taken before each element so that one which writes nothing can be
            // undone, keeping the text in step with write(): "a", empty, "b" gives two elements.
            const auto mark = writer.mark();
            if (!PlainValue<E>::writeText(element, writer)) writer.rewind(mark);
        }
        writer.endArray();
        return true;
    }
};

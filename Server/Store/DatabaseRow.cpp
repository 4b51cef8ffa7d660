/*
 * Reads typed values out of a copied result row, converting between SQLite's storage types instead
 * of failing. The readers go through value(), so a column past the end behaves like NULL.
 */
#include "Server/Store/DatabaseRow.h"

#include <charconv>

namespace server {

const DatabaseRow::Value* DatabaseRow::value(size_t column) const {
    return column < values_.size() ? &values_[column] : nullptr;
}

bool DatabaseRow::isNull(size_t column) const {
    const Value* found = value(column);
    return !found || std::holds_alternative<std::monostate>(*found);
}

int64_t DatabaseRow::integer(size_t column) const {
    const Value* found = value(column);
    if (!found) return 0;
    if (const auto* number = std::get_if<int64_t>(found)) return *number;
    // The cast drops the fraction: 2.9 gives 2 and -2.9 gives -2.
    if (const auto* real = std::get_if<double>(found)) return static_cast<int64_t>(*real);
    if (const auto* text = std::get_if<std::string>(found)) {
        int64_t number = 0;
        // Parsing stops at the first non-digit, so "12abc" gives 12; text without a leading
        // number, or one too large, leaves 0.
        std::from_chars(text->data(), text->data() + text->size(), number);
        return number;
    }
    return 0;
}

std::string DatabaseRow::text(size_t column) const {
    return optionalText(column).value_or(std::string());
}

std::optional<std::string> DatabaseRow::optionalText(size_t column) const {
    const Value* found = value(column);
    if (!found) return std::nullopt;
    if (const auto* text = std::get_if<std::string>(found)) return *text;
    if (const auto* number = std::get_if<int64_t>(found)) return std::to_string(*number);
    // Always six decimals: 1.5 becomes "1.500000".
    if (const auto* real = std::get_if<double>(found)) return std::to_string(*real);
    return std::nullopt;
}

} // namespace server

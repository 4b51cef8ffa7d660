#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace server {

// One result row, copied out of SQLite so it outlives the statement and the lock.
class DatabaseRow {
public:
    using Value = std::variant<std::monostate, int64_t, double, std::string>;

    explicit DatabaseRow(std::vector<Value> values) : values_(std::move(values)) {}

    bool isNull(size_t column) const;
    // NULL reads as 0 and as the empty text; a text column read as an integer gives its number.
    int64_t integer(size_t column) const;
    std::string text(size_t column) const;
    std::optional<std::string> optionalText(size_t column) const;

private:
    const Value* value(size_t column) const;

    std::vector<Value> values_;
};

} // namespace server

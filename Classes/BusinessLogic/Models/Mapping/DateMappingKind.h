#pragma once

#include "Platform/Foundation/JSONView.h"
#include "Platform/Foundation/QVDate.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

class JSONTextWriter;

namespace platform {
class DateFormatter;
}

// A text parsed with one pattern in the POSIX locale and GMT; a text that does not parse leaves
// the field as it is and null clears it. Written back with the same pattern.
class DateMappingKind {
public:
    using Value = std::optional<QVDate>;

    static constexpr bool isRelationship = false;

    explicit DateMappingKind(std::string_view format);

    std::optional<Value> read(std::string_view keyPath, platform::JSONView value) const;
    // As read(), straight into the field: every object of an answer carries dates.
    void assign(Value& field, platform::JSONView value) const;
    bool write(const Value& value, nlohmann::json& out) const;
    bool writeText(const Value& value, JSONTextWriter& writer) const;

private:
    // The server's own format is tried first where it is the one expected.
    std::optional<QVDate> dateOf(std::string_view text) const;
    std::string text(QVDate date) const;

    bool serverFormat_;
    std::shared_ptr<const platform::DateFormatter> formatter_;
};

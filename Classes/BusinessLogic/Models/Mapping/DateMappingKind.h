#pragma once

#include "Platform/Foundation/DateFormatter.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string_view>

// A text parsed with one pattern in the POSIX locale and GMT; a text that does not parse leaves
// the field as it is and null clears it. Written back with the same pattern.
class DateMappingKind {
public:
    using Value = std::optional<QVDate>;

    static constexpr bool isRelationship = false;

    explicit DateMappingKind(std::string_view format) {
        auto formatter = std::make_shared<platform::DateFormatter>();
        formatter->setDateFormat(format);
        formatter->setLocaleIdentifier("en_US_POSIX");
        formatter->setTimeZone("GMT");
        formatter_ = std::move(formatter);
    }

    std::optional<Value> read(std::string_view, const nlohmann::json& value) const {
        if (value.is_null()) return Value();
        if (!value.is_string()) return std::nullopt;
        auto date = formatter_->dateFromString(value.get_ref<const std::string&>());
        if (!date) return std::nullopt;
        return Value(*date);
    }

    bool write(const Value& value, nlohmann::json& json) const {
        if (!value) return false;
        json = formatter_->stringFromDate(*value);
        return true;
    }

private:
    std::shared_ptr<const platform::DateFormatter> formatter_;
};

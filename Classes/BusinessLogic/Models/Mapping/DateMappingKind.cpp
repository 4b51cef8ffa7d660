/*
 * Converts between JSON strings and optional dates for one pattern. Reading goes through dateOf()
 * and writing through text() or, for archives, straight into the writer. When the pattern is the
 * server's own, ServerDateText is tried first, and the formatter built in the constructor handles
 * whatever it declines.
 */
#include "Classes/BusinessLogic/Models/Mapping/DateMappingKind.h"

#include "Classes/BusinessLogic/Models/Mapping/JSONTextWriter.h"
#include "Classes/BusinessLogic/Models/Mapping/ServerDateText.h"
#include "Platform/Foundation/DateFormatter.h"
#include "Platform/Foundation/JSON.h"

DateMappingKind::DateMappingKind(std::string_view format)
    : serverFormat_(format == ServerDateText::kFormat) {
    auto formatter = std::make_shared<platform::DateFormatter>();
    formatter->setDateFormat(format);
    // A fixed locale and zone keep the device's settings from changing how text is parsed or
    // written.
    formatter->setLocaleIdentifier("en_US_POSIX");
    formatter->setTimeZone("GMT");
    formatter_ = std::move(formatter);
}

std::optional<DateMappingKind::Value> DateMappingKind::read(std::string_view,
                                                            platform::JSONView value) const {
    // An engaged result holding an empty Value clears the field, whereas nullopt leaves it alone.
    if (value.isNull()) return Value();
    if (!value.isString()) return std::nullopt;
    const auto date = dateOf(value.string());
    if (!date) return std::nullopt;
    return Value(*date);
}

void DateMappingKind::assign(Value& field, platform::JSONView value) const {
    if (value.isString()) {
        // Text that does not parse keeps the old date, as does a number or an object.
        if (const auto date = dateOf(value.string())) field = *date;
    } else if (value.isNull()) {
        field.reset();
    }
}

std::optional<QVDate> DateMappingKind::dateOf(std::string_view text) const {
    std::optional<QVDate> date;
    if (serverFormat_) date = ServerDateText::parse(text);
    if (!date) date = formatter_->dateFromString(text);
    return date;
}

bool DateMappingKind::write(const Value& value, nlohmann::json& out) const {
    if (!value) return false;
    out = text(*value);
    return true;
}

bool DateMappingKind::writeText(const Value& value, JSONTextWriter& writer) const {
    // Leaves before touching the writer, since false promises that nothing was written.
    if (!value) return false;
    // Every archived object carries such dates: written without a string of their own.
    if (ServerDateText::Text direct; serverFormat_ && ServerDateText::format(*value, direct)) {
        writer.string(std::string_view(direct.data(), direct.size()));
        return true;
    }
    writer.string(text(*value));
    return true;
}

std::string DateMappingKind::text(QVDate date) const {
    std::optional<std::string> text;
    if (serverFormat_) text = ServerDateText::format(date);
    return text ? std::move(*text) : formatter_->stringFromDate(date);
}

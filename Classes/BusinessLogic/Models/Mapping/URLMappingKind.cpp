/*
 * Converts between JSON strings and URL fields, checking the text without parsing it. Reading and
 * assigning accept strings only, and both writers produce output only when validText() yields a
 * text.
 */
#include "Classes/BusinessLogic/Models/Mapping/URLMappingKind.h"

#include "Classes/BusinessLogic/Models/Mapping/JSONTextWriter.h"
#include "Platform/Foundation/JSON.h"

std::optional<URLMappingKind::Value> URLMappingKind::read(std::string_view,
                                                          platform::JSONView value) const {
    if (!value.isString()) return std::nullopt;
    return Value::withText(value.string());
}

// Checks only: a URL parsed here would stay with its model, read or not.
bool URLMappingKind::replaces(const Value& current, const Value& read) const {
    // Refuses just one case: a valid current text with an invalid new one. A field without valid
    // text takes whatever was read, even another invalid text.
    return !current.validText() || read.validText();
}

void URLMappingKind::assign(Value& field, platform::JSONView value) const {
    if (!value.isString()) return;
    auto read = Value::withText(value.string());
    if (replaces(field, read)) field = std::move(read);
}

// Returns false before touching `out`, so the caller's value is unchanged when there is no valid
// text.
bool URLMappingKind::write(const Value& value, nlohmann::json& out) const {
    const auto text = value.validText();
    if (!text) return false;
    out = *text;
    return true;
}

bool URLMappingKind::writeText(const Value& value, JSONTextWriter& writer) const {
    const auto text = value.validText();
    if (!text) return false;
    writer.string(*text);
    return true;
}

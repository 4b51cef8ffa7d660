#include "Classes/BusinessLogic/Models/Mapping/URLMappingKind.h"

#include "Classes/BusinessLogic/Models/Mapping/JSONTextWriter.h"
#include "Platform/Foundation/JSON.h"

std::optional<URLMappingKind::Value> URLMappingKind::read(std::string_view,
                                                          platform::JSONView value) const {
    if (!value.isString()) return std::nullopt;
    return Value::withText(value.string());
}

bool URLMappingKind::replaces(const Value& current, const Value& read) const {
    return !current || read;
}

void URLMappingKind::assign(Value& field, platform::JSONView value) const {
    if (!value.isString()) return;
    auto read = Value::withText(value.string());
    if (replaces(field, read)) field = std::move(read);
}

bool URLMappingKind::write(const Value& value, nlohmann::json& out) const {
    if (!value) return false;
    out = value->absoluteString();
    return true;
}

bool URLMappingKind::writeText(const Value& value, JSONTextWriter& writer) const {
    if (!value) return false;
    writer.string(value->absoluteString());
    return true;
}

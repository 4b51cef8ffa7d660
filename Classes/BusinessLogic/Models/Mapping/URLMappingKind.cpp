#include "Classes/BusinessLogic/Models/Mapping/URLMappingKind.h"

#include "Classes/BusinessLogic/Models/Mapping/JSONTextWriter.h"
#include "Platform/Foundation/JSON.h"

std::optional<URLMappingKind::Value> URLMappingKind::read(std::string_view,
                                                          platform::JSONView value) const {
    if (!value.isString()) return std::nullopt;
    auto url = platform::URL::parse(value.string());
    if (!url) return std::nullopt;
    return Value(std::move(*url));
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

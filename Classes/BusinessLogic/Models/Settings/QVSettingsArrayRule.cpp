/*
 * Converts between a JSON array of settings and typed setting objects, choosing the class from
 * each element's "type".
 */
#include "Classes/BusinessLogic/Models/Settings/QVSettingsArrayRule.h"

#include "Classes/BusinessLogic/Models/Settings/QVBoolSetting.h"
#include "Classes/BusinessLogic/Models/Settings/QVTextSetting.h"
#include "Platform/Foundation/JSON.h"

namespace QVSettingsArrayRule {

namespace {

std::shared_ptr<QVSetting> settingWithProperties(const nlohmann::json& properties) {
    auto type = properties.find("type");
    // The type is checked before it is compared, so a missing or non-text "type" gives null, as an
    // unknown word does.
    if (type == properties.end() || !type->is_string()) return nullptr;
    if (*type == "bool") return BaseObject::objectWithProperties<QVBoolSetting>(properties);
    if (*type == "text") return BaseObject::objectWithProperties<QVTextSetting>(properties);
    return nullptr;
}

} // namespace

std::optional<Settings> read(std::string_view, const nlohmann::json& value) {
    // A value that is not an array gives no result, unlike an empty array, which gives an empty
    // list.
    if (!value.is_array()) return std::nullopt;
    std::vector<std::shared_ptr<QVSetting>> settings;
    for (const auto& element : value) {
        if (!element.is_object()) continue;
        // Unknown kinds are dropped without failing the list: from "bool", "date", "text", the
        // first and third remain in order.
        if (auto setting = settingWithProperties(element)) settings.push_back(std::move(setting));
    }
    return Settings(std::move(settings));
}

std::optional<nlohmann::json> write(const Settings& settings) {
    auto array = nlohmann::json::array();
    for (const auto& setting : *settings) {
        if (setting) array.push_back(setting->dictionaryRepresentation());
    }
    return array;
}

} // namespace QVSettingsArrayRule

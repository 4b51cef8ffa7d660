#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

class QVSetting;

// The "settings" key of a section and of the server configuration: only on/off and choice
// settings are read, by their "type" ("bool", "text"); every other element is skipped, so a
// section never holds a section.
namespace QVSettingsArrayRule {

using Settings = std::optional<std::vector<std::shared_ptr<QVSetting>>>;

// The settings of an array, in its order; anything but an array leaves the field as it is.
std::optional<Settings> read(std::string_view keyPath, const nlohmann::json& value);
// The dictionary form of every setting, in order.
std::optional<nlohmann::json> write(const Settings& settings);

} // namespace QVSettingsArrayRule

#pragma once

#include "Platform/Foundation/JSON.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace server {

// The member's settings: sections of on/off settings ("bool") and choices ("text"), with their
// defaults. The section "LS" holds the settings the device applies to itself.
class SettingsCatalogue {
public:
    struct Setting {
        std::string code;
        std::string type;
        std::string displayName;
        std::string defaultValue;
        // A choice's values and their names.
        std::vector<std::pair<std::string, std::string>> choices;
        // The sentence the client shows on the setting's row.
        std::string description;
    };

    struct Section {
        std::string code;
        std::string displayName;
        std::vector<Setting> settings;
    };

    static const std::vector<Section>& sections();
    static const Setting* setting(const std::string& code);
    // A bool takes "1" or "0"; a choice one of its values.
    static bool accepts(const Setting& setting, const std::string& value);

    // {"<section code>": section} with the member's values.
    static nlohmann::json settingsList(const std::map<std::string, std::string>& values);
    // The local settings, as the server configuration carries them.
    static nlohmann::json localSettings(const std::map<std::string, std::string>& values);
    static bool isOn(const std::map<std::string, std::string>& values, const std::string& code);

private:
    static nlohmann::json settingJSON(const Setting& setting, int order,
                                      const std::map<std::string, std::string>& values);
};

} // namespace server

/*
 * Holds the fixed table of settings and combines it with a member's stored values, which come in
 * as a map from setting code to text. A code missing from the map takes the table's default, so a
 * member who has changed nothing needs no stored values. `accepts` guards what may be stored,
 * `isOn` reads one switch for the server's own use, and the JSON methods lay out the table for the
 * client.
 */
#include "Server/Endpoints/SettingsCatalogue.h"

namespace server {

// Built once, on the first call, and constant afterwards, so the references and pointers handed
// out from it stay valid. A "bool" keeps its default as "1" or "0"; a "text" default has to be one
// of its choices.
const std::vector<SettingsCatalogue::Section>& SettingsCatalogue::sections() {
    static const std::vector<Section> sections = {
        {"LS",
         "On this device",
         {{"LS-NOTIFICATION",
           "bool",
           "Chat message banners",
           "1",
           {},
           "Show a banner when a chat message arrives"},
          {"LS-SOUND",
           "bool",
           "Chat message sound",
           "1",
           {},
           "Play a sound when a chat message arrives"}}},
        {"EM",
         "E-mail",
         {{"EM-DIGEST",
           "text",
           "News digest",
           "weekly",
           {{"daily", "Every day"}, {"weekly", "Every week"}, {"never", "Never"}},
           "How often the news digest is e-mailed to you"},
          {"EM-MESSAGES",
           "bool",
           "Unread messages",
           "1",
           {},
           "E-mail me about messages I have not read"}}},
        {"PR",
         "Privacy",
         {{"PR-DISCOVERABLE",
           "bool",
           "Show me in search",
           "1",
           {},
           "Let other members find me in search"}}},
    };
    return sections;
}

// Codes are compared exactly; an unknown one gives null, which callers must test for.
const SettingsCatalogue::Setting* SettingsCatalogue::setting(const std::string& code) {
    for (const auto& section : sections())
        for (const auto& setting : section.settings)
            if (setting.code == code) return &setting;
    return nullptr;
}

// A choice is matched by its value, not its displayed name: "daily" passes for the news digest,
// "Every day" does not.
bool SettingsCatalogue::accepts(const Setting& setting, const std::string& value) {
    if (setting.type == "bool") return value == "1" || value == "0";
    for (const auto& [choice, name] : setting.choices)
        if (choice == value) return true;
    return false;
}

// A stored value wins over the default: "LS-SOUND" stored as "0" is off, and with nothing stored
// its default "1" makes it on. A code in neither place counts as off.
bool SettingsCatalogue::isOn(const std::map<std::string, std::string>& values,
                             const std::string& code) {
    auto found = values.find(code);
    if (found != values.end()) return found->second == "1";
    const Setting* definition = setting(code);
    return definition && definition->defaultValue == "1";
}

nlohmann::json SettingsCatalogue::settingJSON(const Setting& setting, int order,
                                              const std::map<std::string, std::string>& values) {
    auto found = values.find(setting.code);
    std::string value = found == values.end() ? setting.defaultValue : found->second;
    nlohmann::json json = {{"code", setting.code},
                           {"type", setting.type},
                           {"displayName", setting.displayName},
                           {"displayOrder", order},
                           {"description", setting.description}};
    if (setting.type == "bool") {
        // Stored as "1" or "0" but sent as a JSON true or false. Returning here also keeps
        // "acceptable_values" out of a switch's JSON.
        json["value"] = value == "1";
        return json;
    }
    json["value"] = value;
    nlohmann::json choices = nlohmann::json::array();
    int choiceOrder = 1;
    for (const auto& [choice, name] : setting.choices)
        choices.push_back(
            {{"value", choice}, {"displayName", name}, {"displayOrder", choiceOrder++}});
    json["acceptable_values"] = choices;
    return json;
}

nlohmann::json SettingsCatalogue::settingsList(const std::map<std::string, std::string>& values) {
    // The sections are keyed by code, and a JSON object does not promise the client their order,
    // so each carries its "displayOrder": LS 1, EM 2, PR 3. Settings are numbered from 1 again
    // within each section.
    nlohmann::json list = nlohmann::json::object();
    int sectionOrder = 1;
    for (const auto& section : sections()) {
        nlohmann::json settings = nlohmann::json::array();
        int order = 1;
        for (const auto& setting : section.settings)
            settings.push_back(settingJSON(setting, order++, values));
        list[section.code] = {{"code", section.code},
                              {"type", "section"},
                              {"displayName", section.displayName},
                              {"displayOrder", sectionOrder++},
                              {"settings", settings}};
    }
    return list;
}

// Relies on a section with the code "LS" in the table; without one this would return null instead
// of a list.
nlohmann::json SettingsCatalogue::localSettings(const std::map<std::string, std::string>& values) {
    return settingsList(values)["LS"]["settings"];
}

} // namespace server

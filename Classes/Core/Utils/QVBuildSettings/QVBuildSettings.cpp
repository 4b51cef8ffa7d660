#include "Classes/Core/Utils/QVBuildSettings/QVBuildSettings.h"

#include "Classes/Core/Requests/QVAPIConfig.h"
#include "Platform/Foundation/FileManager.h"
#include "Platform/Foundation/JSON.h"
#include "Platform/Foundation/JSONParser.h"

#include <optional>

namespace {

std::optional<nlohmann::json> valueForKey(const std::string& key,
                                          const std::filesystem::path& file) {
    auto text = platform::FileManager::readAll(file);
    if (!text) return std::nullopt;
    auto config = platform::parseJSON(*text);
    if (!config || !config->is_object()) return std::nullopt;
    auto value = config->find(key);
    if (value == config->end()) return std::nullopt;
    return *value;
}

} // namespace

std::string QVBuildSettings::stringForKey(const std::string& key,
                                          const std::filesystem::path& file) {
    auto value = valueForKey(key, file);
    return value && value->is_string() ? value->get<std::string>() : std::string();
}

std::vector<std::string> QVBuildSettings::stringsForKey(const std::string& key,
                                                        const std::filesystem::path& file) {
    std::vector<std::string> strings;
    auto value = valueForKey(key, file);
    if (!value || !value->is_array()) return strings;
    for (const auto& item : *value) {
        if (item.is_string() && !item.get_ref<const std::string&>().empty())
            strings.push_back(item.get<std::string>());
    }
    return strings;
}

std::string QVBuildSettings::googleClientID() {
    return stringForKey(kQVGoogleClientID, QVAPIConfig::configFile());
}

std::string QVBuildSettings::googleAnalyticsTrackerKey() {
    return stringForKey(kQVGoogleAnalyticsTrackerKey, QVAPIConfig::configFile());
}

std::vector<std::string> QVBuildSettings::webHosts() {
    return stringsForKey(kQVWebHosts, QVAPIConfig::configFile());
}

std::string QVBuildSettings::applicationURLScheme() {
    return stringForKey(kQVApplicationURLScheme, QVAPIConfig::configFile());
}

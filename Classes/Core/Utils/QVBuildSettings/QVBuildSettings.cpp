/*
 * Reads build settings from a JSON config file, with shared helpers that turn a missing file, a
 * missing key or a wrong type into an empty value. The named settings use one copy of the bundled
 * file, kept for the life of the process. The functions that take a key and a file read that file
 * anew on each call.
 */
#include "Classes/Core/Utils/QVBuildSettings/QVBuildSettings.h"

#include "Classes/Core/Requests/QVAPIConfig.h"
#include "Platform/Foundation/FileManager.h"
#include "Platform/Foundation/JSON.h"
#include "Platform/Foundation/JSONParser.h"

#include <optional>

namespace {

using Config = std::optional<nlohmann::json>;

// Only a JSON object is accepted, which the key lookups below depend on.
Config readConfig(const std::filesystem::path& file) {
    auto text = platform::FileManager::readAll(file);
    if (!text) return std::nullopt;
    auto config = platform::parseJSON(*text);
    if (!config || !config->is_object()) return std::nullopt;
    return config;
}

// The bundled file does not change while the application runs: read once, when first asked.
const Config& bundledConfig() {
    // Initialised once even if several threads ask first together. A failed read is kept too, so
    // the named settings then stay empty until the next launch.
    static const Config config = readConfig(QVAPIConfig::configFile());
    return config;
}

// The pointer leads into the given config and is valid only as long as that config lives; null
// means no config or no such key.
const nlohmann::json* valueIn(const Config& config, const std::string& key) {
    if (!config) return nullptr;
    auto value = config->find(key);
    return value == config->end() ? nullptr : &*value;
}

std::string stringIn(const Config& config, const std::string& key) {
    const auto* value = valueIn(config, key);
    // Returns a copy, so the result outlives the config it came from.
    return value && value->is_string() ? value->get<std::string>() : std::string();
}

std::vector<std::string> stringsIn(const Config& config, const std::string& key) {
    std::vector<std::string> strings;
    const auto* value = valueIn(config, key);
    if (!value || !value->is_array()) return strings;
    for (const auto& item : *value) {
        // Items that are not strings, or are empty, are skipped and later ones move up: "", "a",
        // "b" gives "a" at index 0. This matters to callers that pick by position, as
        // QVWebConfig::pageURLString does with the web hosts.
        if (item.is_string() && !item.get_ref<const std::string&>().empty())
            strings.push_back(item.get<std::string>());
    }
    return strings;
}

} // namespace

std::string QVBuildSettings::stringForKey(const std::string& key,
                                          const std::filesystem::path& file) {
    // The temporary config lives until the end of this statement, long enough for the value to be
    // copied out.
    return stringIn(readConfig(file), key);
}

std::vector<std::string> QVBuildSettings::stringsForKey(const std::string& key,
                                                        const std::filesystem::path& file) {
    return stringsIn(readConfig(file), key);
}

std::string QVBuildSettings::googleClientID() {
    return stringIn(bundledConfig(), kQVGoogleClientID);
}

std::string QVBuildSettings::googleAnalyticsTrackerKey() {
    return stringIn(bundledConfig(), kQVGoogleAnalyticsTrackerKey);
}

std::vector<std::string> QVBuildSettings::webHosts() {
    return stringsIn(bundledConfig(), kQVWebHosts);
}

std::string QVBuildSettings::applicationURLScheme() {
    return stringIn(bundledConfig(), kQVApplicationURLScheme);
}

std::string QVBuildSettings::supportEmail() {
    return stringIn(bundledConfig(), kQVSupportEmail);
}

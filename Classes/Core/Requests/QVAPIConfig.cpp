/*
 * Finds the API's base URL, taking the environment first and the config file second. The overload
 * without arguments only gathers the two sources; the other makes the choice, so it can be run
 * with any value and file.
 */
#include "Classes/Core/Requests/QVAPIConfig.h"

#include "Platform/Foundation/FileManager.h"
#include "Platform/Foundation/JSON.h"
#include "Platform/Foundation/JSONParser.h"
#include "Platform/Foundation/ResourceDirectory.h"

#include <cstdlib>

std::string QVAPIConfig::baseURLString() {
    std::optional<std::string> environmentValue;
    // getenv gives null for an unset variable, and a std::string must not be built from null.
    if (const char* value = std::getenv(kBaseURLEnvironmentVariable)) environmentValue = value;
    return baseURLString(environmentValue, configFile());
}

std::string QVAPIConfig::baseURLString(const std::optional<std::string>& environmentValue,
                                       const std::filesystem::path& configFile) {
    // Returned as it stands, without parsing, and the file is then not read.
    if (environmentValue && !environmentValue->empty()) return *environmentValue;
    auto text = platform::FileManager::readAll(configFile);
    if (!text) return {};
    auto config = platform::parseJSON(*text);
    if (!config || !config->is_object()) return {};
    auto value = config->find(kQVBaseURLString);
    if (value == config->end() || !value->is_string()) return {};
    return value->get<std::string>();
}

std::filesystem::path QVAPIConfig::configFile() {
    return platform::resourceDirectory() / "Config.json";
}

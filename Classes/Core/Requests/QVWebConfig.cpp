/*
 * Works out the web site's base address and builds page addresses on it. The environment's API
 * address, when set, decides alone and is cut down to its server's root; otherwise the config file
 * is read. Page addresses fall back to a configured web host when no base can be used.
 */
#include "Classes/Core/Requests/QVWebConfig.h"

#include "Classes/Core/Requests/QVAPIConfig.h"
#include "Classes/Core/Utils/QVBuildSettings/QVBuildSettings.h"
#include "Platform/Foundation/FileManager.h"
#include "Platform/Foundation/JSON.h"
#include "Platform/Foundation/JSONParser.h"
#include "Platform/Foundation/URL.h"

#include <cstdlib>

std::string QVWebConfig::baseURLString() {
    std::optional<std::string> environmentValue;
    if (const char* value = std::getenv(QVAPIConfig::kBaseURLEnvironmentVariable))
        environmentValue = value;
    return baseURLString(environmentValue, QVAPIConfig::configFile());
}

// The path should begin with "/", because the fallback joins it straight to the host name.
std::string QVWebConfig::pageURLString(const std::string& path) {
    const auto base = platform::URL::parse(baseURLString());
    const auto page = base ? base->resolve(path) : std::nullopt;
    if (page) return page->absoluteString();
    const auto hosts = QVBuildSettings::webHosts();
    // The second host is preferred, a single configured host is used as it is, and an empty list
    // leaves the host empty.
    const std::string host = hosts.size() > 1 ? hosts[1] : hosts.empty() ? "" : hosts.front();
    return "https://" + host + path;
}

std::string QVWebConfig::baseURLString(const std::optional<std::string>& apiEnvironmentValue,
                                       const std::filesystem::path& configFile) {
    if (apiEnvironmentValue && !apiEnvironmentValue->empty()) {
        const auto api = platform::URL::parse(*apiEnvironmentValue);
        // Resolving "/" drops the API's own path, so "/api/v1/" becomes "/".
        const auto root = api && !api->host().empty() ? api->resolve("/") : std::nullopt;
        // An unusable environment value gives an empty result and does not fall through to the
        // config file.
        return root ? root->absoluteString() : std::string();
    }
    auto text = platform::FileManager::readAll(configFile);
    if (!text) return {};
    auto config = platform::parseJSON(*text);
    if (!config || !config->is_object()) return {};
    auto value = config->find(kQVWebBaseURLString);
    if (value == config->end() || !value->is_string()) return {};
    return value->get<std::string>();
}

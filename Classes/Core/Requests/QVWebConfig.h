#pragma once

#include <filesystem>
#include <optional>
#include <string>

// Where the service's web site lives: the value of "kQVWebBaseURLString" in Resources/Config.json.
// A client pointed at a server of its own through QUOVANA_API_URL (the sample server, a test's)
// takes that server's root instead, since such a server serves the site's pages as well.
class QVWebConfig {
public:
    static constexpr const char* kQVWebBaseURLString = "kQVWebBaseURLString";

    // Empty when neither gives a usable address.
    static std::string baseURLString();
    static std::string baseURLString(const std::optional<std::string>& apiEnvironmentValue,
                                     const std::filesystem::path& configFile);
    // A page of the site: the path on the base, else over HTTPS on the service's web host (the
    // second of the configured ones; the first is for development).
    static std::string pageURLString(const std::string& path);
};

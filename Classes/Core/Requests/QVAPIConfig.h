#pragma once

#include <filesystem>
#include <optional>
#include <string>

// Where the REST API lives: the value of "kQVBaseURLString" in Resources/Config.json (an https
// URL whose path is "/api/v1/"), replaced as a whole by the environment variable QUOVANA_API_URL
// when that is set and not empty.
class QVAPIConfig {
public:
    static constexpr const char* kQVBaseURLString = "kQVBaseURLString";
    static constexpr const char* kBaseURLEnvironmentVariable = "QUOVANA_API_URL";

    // Empty when neither the environment nor a readable config file gives one; requests then
    // fail as a bad URL.
    static std::string baseURLString();
    static std::string baseURLString(const std::optional<std::string>& environmentValue,
                                     const std::filesystem::path& configFile);
    static std::filesystem::path configFile();
};

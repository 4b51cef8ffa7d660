#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Values of the build from Resources/Config.json: the Google client identifier, the analytics
// tracker identifier, the service's web hosts, the application's own URL scheme and the support
// mail address. A missing or
// malformed value reads as empty.
class QVBuildSettings {
public:
    static constexpr const char* kQVGoogleClientID = "kQVGoogleClientID";
    static constexpr const char* kQVGoogleAnalyticsTrackerKey = "kQVGoogleAnalyticsTrackerKey";
    static constexpr const char* kQVWebHosts = "kQVWebHosts";
    static constexpr const char* kQVApplicationURLScheme = "kQVApplicationURLScheme";
    static constexpr const char* kQVSupportEmail = "kQVSupportEmail";

    static std::string googleClientID();
    static std::string googleAnalyticsTrackerKey();
    // The development web host, the web host and the bare web domain.
    static std::vector<std::string> webHosts();
    static std::string applicationURLScheme();
    // Where members' feedback mail goes.
    static std::string supportEmail();

    static std::string stringForKey(const std::string& key, const std::filesystem::path& file);
    static std::vector<std::string> stringsForKey(const std::string& key,
                                                  const std::filesystem::path& file);
};

#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace platform {

// Stands in for the captive-network calls that name the Wi-Fi network a device is on: the
// supported interfaces, and the current network information of one (its "SSID" and "BSSID").
// There is no Wi-Fi here until a test or the console scripts it. Thread-safe.
class CaptiveNetwork {
public:
    static constexpr const char* kSSIDKey = "SSID";
    static constexpr const char* kBSSIDKey = "BSSID";

    struct Interface {
        std::string name;
        // Empty while the interface is on no network.
        std::map<std::string, std::string> currentNetworkInfo;
    };

    static std::vector<std::string> supportedInterfaces();
    // Empty for an interface that is not known or not on a network.
    static std::map<std::string, std::string> currentNetworkInfo(const std::string& interfaceName);

    static void setInterfaces(std::vector<Interface> interfaces);
    static void reset() { setInterfaces({}); }
};

} // namespace platform

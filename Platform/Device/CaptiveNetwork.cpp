/*
 * Answers queries about network interfaces from one scripted list, which setInterfaces replaces as
 * a whole; each call holds the list's mutex and hands out copies.
 */
#include "Platform/Device/CaptiveNetwork.h"

namespace platform {

namespace {

struct Interfaces {
    std::mutex mutex;
    std::vector<CaptiveNetwork::Interface> list;
};

Interfaces& interfaces() {
    // Built on first use, so the mutex and the list exist before any caller reaches them.
    static Interfaces shared;
    return shared;
}

} // namespace

std::vector<std::string> CaptiveNetwork::supportedInterfaces() {
    std::lock_guard lock(interfaces().mutex);
    std::vector<std::string> names;
    for (const auto& interface : interfaces().list)
        names.push_back(interface.name);
    return names;
}

std::map<std::string, std::string>
CaptiveNetwork::currentNetworkInfo(const std::string& interfaceName) {
    std::lock_guard lock(interfaces().mutex);
    for (const auto& interface : interfaces().list) {
        // With duplicate names the first entry wins.
        if (interface.name == interfaceName) return interface.currentNetworkInfo;
    }
    return {};
}

void CaptiveNetwork::setInterfaces(std::vector<Interface> list) {
    std::lock_guard lock(interfaces().mutex);
    interfaces().list = std::move(list);
}

} // namespace platform

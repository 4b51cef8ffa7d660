#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

// The pushes sent to this device, which a phone would show in its notification centre: the
// sample server's push gateway keeps them per device token, and the front ends list them and
// open them through DeviceControls.
class DevicePushes {
public:
    // The file in the data folder that keeps the device's push token.
    static constexpr const char* kTokenFileName = "push-token";

    // 32 random bytes, made once for the data folder and kept there owner-only, so two clients
    // with data folders of their own are two devices to the gateway.
    static std::string deviceToken();
    // Gives the application the token it answers push registration with.
    static void installDeviceToken();
    // The gateway's address: QUOVANA_PUBSUB_URL, else the origin of QUOVANA_API_URL; empty
    // without either.
    static std::string gatewayOrigin();
    // The pushes' JSON objects, oldest first; empty, with the problem in words, when they cannot
    // be read. Blocks the calling thread for the exchange; never call it on the main thread
    // while the main queue must answer something.
    static std::vector<nlohmann::json> fetch(std::string& problem);
    // The JSON text of the push: `argument` itself, or, when it is a number N, the Nth push
    // fetched (from 1); empty, with the problem in words, when there is no such push.
    static std::string payloadFor(const std::string& argument, std::string& problem);
    // "1. <alert>" lines, one a push.
    static std::string listing(const std::vector<nlohmann::json>& pushes);
};

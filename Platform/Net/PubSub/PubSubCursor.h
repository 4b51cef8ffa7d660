#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// Where the subscribe loop stands: the timetoken to ask from ("0" for the handshake) and the
// region the service named with it.
struct PubSubCursor {
    std::string timetoken = "0";
    std::optional<int64_t> region;

    bool isHandshake() const { return timetoken == "0"; }
};

} // namespace platform

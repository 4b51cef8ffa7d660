#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <optional>
#include <string>

class QVBaseRequestHeaders;
class QVSession;

// The signed-in member's session, the device identifier and the default request headers.
// Thread-safe: requests are started from the main queue and from storage queues.
class QVSessionStorage {
public:
    virtual ~QVSessionStorage() = default;

    // The archived session kept in the keychain, or nothing.
    virtual std::optional<nlohmann::json> cachedSessionData() const = 0;
    // Created once per keychain and kept across sign-outs.
    virtual std::string deviceID() = 0;
    virtual std::shared_ptr<QVSession> session() const = 0;
    // A new header object on every call, with a new request id.
    virtual std::shared_ptr<QVBaseRequestHeaders> defaultHeaders() = 0;
};

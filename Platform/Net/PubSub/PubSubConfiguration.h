#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace platform {

class DispatchQueue;

// Which presence heartbeat results reach the listeners' status callback.
enum class PubSubHeartbeatNotifications { None, Failures, Successes, All };

// What a PubSubClient is built from. Keys and the auth key go on the wire only; the client never
// writes them anywhere else.
struct PubSubConfiguration {
    // Scheme and host of the service; tests and the sample server point it at loopback.
    std::string origin = "https://ps.pndsn.com";
    std::string subscribeKey;
    // Needed only to publish; receiving never uses it.
    std::string publishKey;
    std::string authKey;
    // This client's id at the service: presence events name it.
    std::string uuid;
    // Seconds the service waits without a subscribe or heartbeat before it times this client out.
    int64_t presenceHeartbeatValue = 300;
    // Seconds between heartbeats while subscribed; 0 sends none.
    int64_t presenceHeartbeatInterval = 0;
    PubSubHeartbeatNotifications heartbeatNotifications = PubSubHeartbeatNotifications::Failures;
    // The service holds a subscribe request up to ~280 s; other requests answer at once.
    double subscribeTimeout = 310;
    double requestTimeout = 10;
    // Delays between subscribe retries double from the first to the cap; an answer resets them.
    double retryInitialDelay = 1;
    double retryMaximumDelay = 32;
    // A larger subscribe answer is refused: the service never sends one this big.
    size_t maximumAnswerSize = 8 * 1024 * 1024;
    // One line on standard error per status and subscribe answer, without keys or payloads.
    bool loggingEnabled = false;
    // Where listeners and completions run; the main queue when empty.
    std::shared_ptr<DispatchQueue> callbackQueue;
};

} // namespace platform

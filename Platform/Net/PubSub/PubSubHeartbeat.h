#pragma once

#include "Platform/Net/PubSub/PubSubConfiguration.h"
#include "Platform/Net/PubSub/PubSubStatus.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class DispatchQueue;
class PubSubSubscriptions;

// Tells the service every `presenceHeartbeatInterval` seconds (platform clock) that this client
// is still on its channels and groups, while it is on any. Runs on the work queue only.
class PubSubHeartbeat : public std::enable_shared_from_this<PubSubHeartbeat> {
public:
    // Receives the heartbeat results the configuration asks to report.
    using StatusSink = std::function<void(PubSubStatus status)>;

    PubSubHeartbeat(PubSubConfiguration configuration, std::shared_ptr<DispatchQueue> workQueue,
                    StatusSink sink);

    void setSubscriptions(const PubSubSubscriptions& subscriptions);
    void setAuthKey(std::string authKey) { configuration_.authKey = std::move(authKey); }
    void stop();

private:
    void schedule();
    void beat();
    bool reports(const PubSubStatus& status) const;

    PubSubConfiguration configuration_;
    std::shared_ptr<DispatchQueue> workQueue_;
    StatusSink sink_;
    std::vector<std::string> channels_;
    std::vector<std::string> groups_;
    // Bumped when the timer stops, so a beat already scheduled does nothing.
    uint64_t generation_ = 0;
    bool scheduled_ = false;
};

} // namespace platform

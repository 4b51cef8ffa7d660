#pragma once

#include "Platform/Foundation/JSONDocument.h"
#include "Platform/Net/PubSub/PubSubConfiguration.h"
#include "Platform/Net/PubSub/PubSubPushType.h"
#include "Platform/Net/PubSub/PubSubStatus.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class DispatchQueue;
class PubSubURLBuilder;

using PubSubStatusCompletion = std::function<void(const PubSubStatus& status)>;
using PubSubChannelsCompletion =
    std::function<void(const std::vector<std::string>& channels, const PubSubStatus& status)>;

// The client's one-shot requests: publishing, channel-group membership and push-gateway
// registrations. Each checks its arguments first and fails without sending anything; each
// completion (which may be empty) runs exactly once on the callback queue. Used on the
// client's work queue only.
class PubSubRequests {
public:
    PubSubRequests(PubSubConfiguration configuration, std::shared_ptr<DispatchQueue> callbackQueue);

    void setAuthKey(std::string authKey) { configuration_.authKey = std::move(authKey); }
    // A status for a request that cannot be sent: no subscribe key, or no valid uuid.
    std::optional<PubSubStatus> refusal(PubSubOperation operation) const;

    // `message` is JSON text; sending it needs the publish key.
    void publish(std::string message, const std::string& channel,
                 PubSubStatusCompletion completion);
    // `change` is "add" or "remove".
    void changeGroup(PubSubOperation operation, const std::string& change,
                     const std::vector<std::string>& channels, const std::string& group,
                     PubSubStatusCompletion completion);
    void removeChannelGroup(const std::string& group, PubSubStatusCompletion completion);
    void channelsForGroup(const std::string& group, PubSubChannelsCompletion completion);
    // `change` is "add" or "remove"; empty removes the device from every channel.
    void changePush(PubSubOperation operation, const std::string& change,
                    const std::vector<std::string>& channels, const std::string& token,
                    PubSubPushType type, PubSubStatusCompletion completion);

private:
    using AnswerHandler =
        std::function<void(const PubSubStatus& status, std::shared_ptr<const JSONDocument> body)>;

    // The refusal, or no names, names that are not valid, or too many.
    std::optional<PubSubStatus> checkNames(PubSubOperation operation,
                                           const std::vector<std::string>& channels,
                                           const std::vector<std::string>& groups) const;
    PubSubURLBuilder urls() const;
    void send(PubSubOperation operation, std::string url, AnswerHandler handler);
    void fail(PubSubStatusCompletion completion, PubSubStatus status);

    PubSubConfiguration configuration_;
    std::shared_ptr<DispatchQueue> callbackQueue_;
};

} // namespace platform

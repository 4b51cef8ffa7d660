#pragma once

#include "Server/PubSub/PubSubHTTPAnswer.h"
#include "Server/PubSub/PubSubHTTPRequest.h"

namespace qvserver {

class PubSubHub;

// The mobile push gateway: /v1/push/sub-key/{sub_key}/devices/{token}[/remove] (type apns or
// fcm) and /v2/push/sub-key/{sub_key}/devices-apns2/{token}[/remove] (environment and topic).
class PubSubPushEndpoint {
public:
    explicit PubSubPushEndpoint(PubSubHub& hub) : hub_(hub) {}

    PubSubHTTPAnswer handle(const PubSubHTTPRequest& request);

private:
    PubSubHub& hub_;
};

} // namespace qvserver

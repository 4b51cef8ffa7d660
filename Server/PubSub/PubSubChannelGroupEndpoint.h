#pragma once

#include "Server/PubSub/PubSubHTTPAnswer.h"
#include "Server/PubSub/PubSubHTTPRequest.h"

namespace qvserver {

class PubSubHub;

// /v1/channel-registration/sub-key/{sub_key}/channel-group[/{group}[/remove]]: adding, removing
// and listing a group's channels, deleting a group, listing the groups.
class PubSubChannelGroupEndpoint {
public:
    explicit PubSubChannelGroupEndpoint(PubSubHub& hub) : hub_(hub) {}

    PubSubHTTPAnswer handle(const PubSubHTTPRequest& request);

private:
    PubSubHub& hub_;
};

} // namespace qvserver

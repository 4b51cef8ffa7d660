#pragma once

#include "Server/PubSub/PubSubHTTPAnswer.h"
#include "Server/PubSub/PubSubHTTPRequest.h"

namespace qvserver {

class PubSubHub;

// GET /publish/{pub_key}/{sub_key}/0/{channel}/0/{message} and POST without the message segment,
// the message as the body.
class PubSubPublishEndpoint {
public:
    explicit PubSubPublishEndpoint(PubSubHub& hub) : hub_(hub) {}

    PubSubHTTPAnswer handle(const PubSubHTTPRequest& request);

private:
    PubSubHub& hub_;
};

} // namespace qvserver

/*
 * Reads a parameter as a list, leaving the splitting to PubSubReplies.
 */
#include "Server/PubSub/PubSubHTTPRequest.h"

#include "Server/PubSub/PubSubReplies.h"

namespace qvserver {

std::vector<std::string> PubSubHTTPRequest::listParam(const std::string& name) const {
    return PubSubReplies::splitList(param(name));
}

} // namespace qvserver

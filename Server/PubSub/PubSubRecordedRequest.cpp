/*
 * Looks a parameter up without inserting it; absent and empty look the same.
 */
#include "Server/PubSub/PubSubRecordedRequest.h"

namespace qvserver {

std::string PubSubRecordedRequest::param(const std::string& name) const {
    auto found = params.find(name);
    return found == params.end() ? std::string() : found->second;
}

} // namespace qvserver

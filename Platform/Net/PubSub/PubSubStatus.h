#pragma once

#include "Platform/Foundation/QVError.h"
#include "Platform/Net/PubSub/PubSubOperation.h"
#include "Platform/Net/PubSub/PubSubStatusCategory.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// How a request or the subscribe loop went.
struct PubSubStatus {
    PubSubOperation operation = PubSubOperation::Subscribe;
    PubSubStatusCategory category = PubSubStatusCategory::Acknowledgment;
    bool isError = false;
    // The HTTP status; 0 when no answer arrived or nothing was sent.
    int64_t statusCode = 0;
    // What the request named, or for a 403 what the service refused.
    std::vector<std::string> affectedChannels;
    std::vector<std::string> affectedChannelGroups;
    std::optional<QVError> error;
    // Publish: the message's timetoken. Subscribe: the loop's cursor.
    std::string timetoken;
    // Seconds until the subscribe loop tries again; 0 when it does not.
    double retryDelay = 0;

    // One line for logs: operation, category, status, names and error; never keys or payloads.
    std::string description() const;
};

} // namespace platform

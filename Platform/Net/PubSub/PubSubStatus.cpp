/*
 * Turns a status into one line of log text, leaving out each optional part that holds nothing.
 */
#include "Platform/Net/PubSub/PubSubStatus.h"

#include <sstream>

namespace platform {

namespace {

std::string joined(const std::vector<std::string>& names) {
    std::string text;
    for (const auto& name : names)
        text += (text.empty() ? "" : ",") + name;
    return text;
}

} // namespace

std::string PubSubStatus::description() const {
    // For NetworkIssues, 503, channels a and b and a delay of 2, the operation name is followed by
    // `: network issues (503) channels a,b, retrying in 2 s`.
    std::ostringstream out;
    out << pubSubOperationName(operation) << ": " << pubSubStatusCategoryName(category);
    if (statusCode != 0) out << " (" << statusCode << ")";
    if (!affectedChannels.empty()) out << " channels " << joined(affectedChannels);
    if (!affectedChannelGroups.empty()) out << " groups " << joined(affectedChannelGroups);
    if (error)
        out << " error " << error->domain << " " << error->code << " "
            << error->localizedDescription();
    if (retryDelay > 0) out << ", retrying in " << retryDelay << " s";
    return out.str();
}

} // namespace platform

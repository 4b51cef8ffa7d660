/*
 * Summarizes a message in one line, leaving out the parts it lacks.
 */
#include "Platform/Net/PubSub/PubSubMessage.h"

#include "Platform/Foundation/JSON.h"

namespace platform {

std::string PubSubMessage::description() const {
    std::string text = "message on " + channel;
    if (subscription != channel) text += " via " + subscription;
    if (!timetoken.empty()) text += " at " + timetoken;
    // The size is that of the payload written again as compact JSON, so it can differ from the
    // bytes received. Invalid UTF-8 is replaced because dump would otherwise throw.
    if (payload)
        text += ", " +
                std::to_string(payload->toJSON()
                                   .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)
                                   .size()) +
                " bytes";
    return text;
}

} // namespace platform

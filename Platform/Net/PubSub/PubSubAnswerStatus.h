#pragma once

#include "Platform/Foundation/QVError.h"
#include "Platform/Net/HTTPResponse.h"
#include "Platform/Net/PubSub/PubSubStatus.h"

#include <memory>
#include <optional>

namespace platform {

// Reads how a request to the service went.
class PubSubAnswerStatus {
public:
    // Acknowledgment for a 2xx; otherwise the failure's category, with the service's own message
    // (read from `body`, the answer's JSON) as the error's description and, for a 403, the
    // channels and groups it refused.
    static PubSubStatus make(PubSubOperation operation, const HTTPResponse& response,
                             const std::optional<QVError>& error, const JSONDocument* body);
    // The answer's JSON whatever its content type: the document the HTTP layer parsed, else the
    // body parsed here; null when the body is not JSON.
    static std::shared_ptr<const JSONDocument> body(const HTTPResponse& response);
    // A status for a request the client refused to send.
    static PubSubStatus refused(PubSubOperation operation, int64_t code,
                                const std::string& description);
};

} // namespace platform

#pragma once

#include "Platform/Foundation/JSONDocument.h"
#include "Platform/Net/HTTPRequest.h"
#include "Platform/Net/PubSub/PubSubStatus.h"

#include <functional>
#include <memory>
#include <string>

namespace platform {

class DispatchQueue;
class HTTPTask;

// One request to the service other than the subscribe loop's.
class PubSubCall {
public:
    // The status and, when the answer was JSON, its body.
    using Completion =
        std::function<void(const PubSubStatus& status, std::shared_ptr<const JSONDocument> body)>;
    // The same, with the answer's bytes as they came, for a caller that reads what it can of an
    // answer that is not JSON as a whole.
    using CompletionWithBytes =
        std::function<void(const PubSubStatus& status, std::shared_ptr<const JSONDocument> body,
                           const std::string& bytes)>;

    // A GET that sends no timing to observers (its URL carries keys) and follows no redirect
    // (the keys would go along); `maximumSize` bounds the answer.
    static HTTPRequest request(std::string url, double timeout, size_t maximumSize);
    // Sends the request; the completion runs once on `queue`.
    static std::shared_ptr<HTTPTask> start(PubSubOperation operation, HTTPRequest request,
                                           std::shared_ptr<DispatchQueue> queue,
                                           Completion completion);
    static std::shared_ptr<HTTPTask> startWithBytes(PubSubOperation operation, HTTPRequest request,
                                                    std::shared_ptr<DispatchQueue> queue,
                                                    CompletionWithBytes completion);
};

} // namespace platform

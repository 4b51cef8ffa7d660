/*
 * Builds a request to the service, sends it and turns the answer into a status and a parsed body.
 * The completion without bytes is wrapped in one that drops them, so both entry points share a
 * single reading of the answer. The caller gets the task back as soon as it has been started, and
 * either kind of completion may be empty.
 */
#include "Platform/Net/PubSub/PubSubCall.h"

#include "Platform/Net/HTTPClient.h"
#include "Platform/Net/HTTPTask.h"
#include "Platform/Net/PubSub/PubSubAnswerStatus.h"

namespace platform {

HTTPRequest PubSubCall::request(std::string url, double timeout, size_t maximumSize) {
    HTTPRequest request;
    request.url = std::move(url);
    request.timeoutInterval = timeout;
    request.maximumResponseSize = maximumSize;
    request.followsRedirects = false;
    request.reportsTiming = false;
    return request;
}

std::shared_ptr<HTTPTask> PubSubCall::start(PubSubOperation operation, HTTPRequest request,
                                            std::shared_ptr<DispatchQueue> queue,
                                            Completion completion) {
    return startWithBytes(operation, std::move(request), std::move(queue),
                          [completion = std::move(completion)](
                              const PubSubStatus& status, std::shared_ptr<const JSONDocument> body,
                              const std::string&) {
                              if (completion) completion(status, std::move(body));
                          });
}

std::shared_ptr<HTTPTask> PubSubCall::startWithBytes(PubSubOperation operation, HTTPRequest request,
                                                     std::shared_ptr<DispatchQueue> queue,
                                                     CompletionWithBytes completion) {
    auto task = std::make_shared<HTTPTask>(
        std::move(request),
        [operation, completion = std::move(completion)](const HTTPResponse& response,
                                                        std::optional<QVError> error) {
            // The body is read before the status because make takes the service's message from it.
            // It goes there as a bare pointer and is moved into the completion only afterwards.
            auto body = PubSubAnswerStatus::body(response);
            PubSubStatus status = PubSubAnswerStatus::make(operation, response, error, body.get());
            if (completion) completion(status, std::move(body), response.body);
        },
        std::move(queue));
    HTTPClient::shared().start(task);
    return task;
}

} // namespace platform

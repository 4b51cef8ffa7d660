/*
 * Carries one request from its creation to a single run of its completion. finish() claims the
 * task through an atomic flag, takes the completion out and queues it on the callback queue,
 * directly or after a JSON parse on a global queue. cancel() only sets a flag and wakes the
 * client; the completion still arrives through finish().
 */
#include "Platform/Net/HTTPTask.h"

#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/Foundation/JSONDocument.h"
#include "Platform/Net/HTTPClient.h"
#include "Platform/Net/URLError.h"

namespace platform {

HTTPTask::HTTPTask(HTTPRequest request, Completion completion,
                   std::shared_ptr<DispatchQueue> callbackQueue)
    : request_(std::move(request)),
      callbackQueue_(callbackQueue ? std::move(callbackQueue) : DispatchQueue::main()),
      completion_(std::move(completion)) {}

void HTTPTask::cancel() {
    // exchange returns the old value, so repeated cancels wake the client only once.
    if (finished_ || cancelled_.exchange(true)) return;
    HTTPClient::shared().wake();
}

void HTTPTask::finish(HTTPResponse response, std::optional<QVError> error, bool parsesJSON) {
    // Even when two threads finish at once, one gets past this line, so completion_ needs no lock.
    if (finished_.exchange(true)) return;
    // Taken out so a completion that holds its caller (which holds this task) frees both once run.
    Completion completion = std::move(completion_);
    completion_ = nullptr;
    if (!completion) return;
    if (!parsesJSON) {
        callbackQueue_->async([completion = std::move(completion), response = std::move(response),
                               error = std::move(error)] { completion(response, error); });
        return;
    }
    // Captures what it needs instead of this, so the task may be destroyed before the parse ends.
    DispatchQueue::global()->async([queue = callbackQueue_, completion = std::move(completion),
                                    response = std::move(response),
                                    depth = request_.maximumJSONDepth]() mutable {
        auto parseError = parseJSONBody(response, depth);
        queue->async([completion = std::move(completion), response = std::move(response),
                      parseError = std::move(parseError)] { completion(response, parseError); });
    });
}

std::optional<QVError> HTTPTask::parseJSONBody(HTTPResponse& response, size_t maximumDepth) {
    auto document = JSONDocument::parse(response.body, maximumDepth);
    if (!document) return URLError::withCode(kURLErrorCannotParseResponse);
    response.document = std::make_shared<const JSONDocument>(std::move(*document));
    return std::nullopt;
}

} // namespace platform

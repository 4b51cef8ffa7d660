#pragma once

#include "Platform/Foundation/QVError.h"
#include "Platform/Net/HTTPRequest.h"
#include "Platform/Net/HTTPResponse.h"

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>

namespace platform {

class DispatchQueue;

// One request in flight. Its completion runs exactly once on the callback queue: with the answer,
// with a transport error, or with kURLErrorCancelled after cancel().
class HTTPTask : public std::enable_shared_from_this<HTTPTask> {
public:
    using Completion =
        std::function<void(const HTTPResponse& response, std::optional<QVError> error)>;

    HTTPTask(HTTPRequest request, Completion completion,
             std::shared_ptr<DispatchQueue> callbackQueue);

    const HTTPRequest& request() const { return request_; }
    // Thread-safe; does nothing once the task has finished.
    void cancel();
    bool isCancelled() const { return cancelled_; }
    bool isFinished() const { return finished_; }

    // Called by the HTTP worker. The first call wins; later ones are ignored. With `parsesJSON`
    // the body is parsed on a global queue before the completion runs, so one large answer
    // never holds up the worker's other transfers, their cancels or their time-outs.
    void finish(HTTPResponse response, std::optional<QVError> error, bool parsesJSON = false);
    // What finish() does to a JSON answer's body before its completion runs: sets the response's
    // document, or gives the error the completion receives.
    static std::optional<QVError> parseJSONBody(HTTPResponse& response, size_t maximumDepth);

private:
    HTTPRequest request_;
    std::shared_ptr<DispatchQueue> callbackQueue_;
    Completion completion_;
    std::atomic<bool> cancelled_{false};
    std::atomic<bool> finished_{false};
};

} // namespace platform

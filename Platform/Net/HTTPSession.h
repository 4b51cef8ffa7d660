#pragma once

#include "Platform/Foundation/URL.h"
#include "Platform/Net/HTTPHeaders.h"
#include "Platform/Net/HTTPMethod.h"
#include "Platform/Net/HTTPRequest.h"
#include "Platform/Net/HTTPTask.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace platform {

class DispatchQueue;
class MultipartForm;

// Requests on one base URL that share header values: a value set here goes with every later
// request of the session until it is replaced or removed.
class HTTPSession {
public:
    // A base URL whose path does not end in "/" gets one.
    explicit HTTPSession(const URL& baseURL);

    const URL& baseURL() const { return baseURL_; }

    // Shared header values; thread-safe.
    void setHeaderValue(const std::string& field, std::string value);
    void removeHeaderValue(const std::string& field);
    std::optional<std::string> headerValue(const std::string& field) const;
    HTTPHeaders headerValues() const;

    // The path resolved against the base URL (an absolute URL stands for itself); nullopt when
    // the path is not a valid URL reference. A request for such a path fails as a bad URL.
    std::optional<URL> urlForPath(const std::string& path) const;

    // Writes `headerUpdates` into the shared values and builds the request from one snapshot
    // taken under the same lock, so concurrent callers never mix each other's values. GET and
    // DELETE carry the form-encoded parameters in the query, the others as a form body.
    HTTPRequest makeRequest(HTTPMethod method, const std::string& path,
                            const nlohmann::json& parameters,
                            const HTTPHeaders& headerUpdates = {});
    // A multipart/form-data request: the parameters as text fields first, then the parts that
    // `constructBody` appends.
    HTTPRequest makeMultipartRequest(HTTPMethod method, const std::string& path,
                                     const nlohmann::json& parameters,
                                     const std::function<void(MultipartForm&)>& constructBody,
                                     const HTTPHeaders& headerUpdates = {});

    // Sends the request; the completion runs once on `callbackQueue` (the main queue if null).
    std::shared_ptr<HTTPTask> startTask(HTTPRequest request, HTTPTask::Completion completion,
                                        std::shared_ptr<DispatchQueue> callbackQueue = nullptr);

private:
    HTTPHeaders updateAndSnapshot(const HTTPHeaders& headerUpdates);

    std::string requestURL(const std::string& path) const;

    URL baseURL_;
    mutable std::mutex mutex_;
    HTTPHeaders headerValues_;
};

} // namespace platform

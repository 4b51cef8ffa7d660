/*
 * Builds requests for one base URL and hands them to the shared HTTP client. A request starts from
 * a path resolved against the base and a snapshot of the shared header values, then gets its
 * parameters as a query, a form body or multipart fields. Building and sending are separate steps,
 * so a caller can adjust the returned request before startTask(). The mutex guards only the header
 * values; the base URL does not change after construction.
 */
#include "Platform/Net/HTTPSession.h"

#include "Platform/Foundation/JSON.h"
#include "Platform/Net/FormEncoder.h"
#include "Platform/Net/HTTPClient.h"
#include "Platform/Net/MultipartForm.h"

#include <algorithm>

namespace platform {

namespace {

constexpr const char* kFormContentType = "application/x-www-form-urlencoded";

// Resolving a relative path replaces what follows the last slash of the base path: "users" against
// "/v1" gives "/users", against "/v1/" it gives "/v1/users". If the resolve fails, the URL is kept
// as it was.
URL directoryURL(const URL& url) {
    if (url.percentEncodedPath().ends_with('/')) return url;
    return url.resolve(std::string(url.percentEncodedPath()) + "/").value_or(url);
}

} // namespace

HTTPSession::HTTPSession(const URL& baseURL) : baseURL_(directoryURL(baseURL)) {
    headerValues_["Accept-Language"] = "en;q=1";
    headerValues_["User-Agent"] = "Quovana";
}

void HTTPSession::setHeaderValue(const std::string& field, std::string value) {
    std::lock_guard lock(mutex_);
    headerValues_[field] = std::move(value);
}

void HTTPSession::removeHeaderValue(const std::string& field) {
    std::lock_guard lock(mutex_);
    headerValues_.erase(field);
}

std::optional<std::string> HTTPSession::headerValue(const std::string& field) const {
    std::lock_guard lock(mutex_);
    auto found = headerValues_.find(field);
    if (found == headerValues_.end()) return std::nullopt;
    return found->second;
}

// Returns a copy, since a reference would be read after the lock is released.
HTTPHeaders HTTPSession::headerValues() const {
    std::lock_guard lock(mutex_);
    return headerValues_;
}

HTTPHeaders HTTPSession::updateAndSnapshot(const HTTPHeaders& headerUpdates) {
    std::lock_guard lock(mutex_);
    for (const auto& [field, value] : headerUpdates)
        headerValues_[field] = value;
    return headerValues_;
}

std::optional<URL> HTTPSession::urlForPath(const std::string& path) const {
    return baseURL_.resolve(path);
}

std::string HTTPSession::requestURL(const std::string& path) const {
    // An empty URL is refused when the task starts, so the caller hears of it in its completion.
    auto url = urlForPath(path);
    return url ? url->absoluteString() : std::string();
}

HTTPRequest HTTPSession::makeRequest(HTTPMethod method, const std::string& path,
                                     const nlohmann::json& parameters,
                                     const HTTPHeaders& headerUpdates) {
    HTTPRequest request;
    request.method = method;
    request.url = requestURL(path);
    // The request owns this copy, so later changes to the session's headers do not touch it.
    request.headers = updateAndSnapshot(headerUpdates);
    std::string form = FormEncoder::encode(parameters);
    if (httpMethodEncodesParametersInURL(method)) {
        if (!form.empty()) {
            // The query must stand before a fragment. Without a '#', find gives npos and min turns
            // it into the end of the string; a '?' behind the '#' belongs to the fragment and does
            // not count. So "/a?x=1#top" with the form "y=2" becomes "/a?x=1&y=2#top".
            auto end = std::min(request.url.find('#'), request.url.size());
            bool hasQuery = request.url.find('?') < end;
            request.url.insert(end, (hasQuery ? "&" : "?") + form);
        }
    } else {
        // A Content-Type already in the snapshot wins; the body is form-encoded either way.
        request.headers.try_emplace("Content-Type", kFormContentType);
        request.body = std::move(form);
    }
    return request;
}

HTTPRequest HTTPSession::makeMultipartRequest(
    HTTPMethod method, const std::string& path, const nlohmann::json& parameters,
    const std::function<void(MultipartForm&)>& constructBody, const HTTPHeaders& headerUpdates) {
    HTTPRequest request;
    request.method = method;
    request.url = requestURL(path);
    request.headers = updateAndSnapshot(headerUpdates);
    // curl writes the multipart Content-Type with its boundary.
    request.headers.erase("Content-Type");
    MultipartForm form;
    // A pair without a value is sent as an empty text field.
    for (auto& pair : FormEncoder::pairs(parameters))
        form.appendField(std::move(pair.name), pair.value.value_or(""));
    if (constructBody) constructBody(form);
    request.multipart = std::move(form);
    return request;
}

std::shared_ptr<HTTPTask> HTTPSession::startTask(HTTPRequest request,
                                                 HTTPTask::Completion completion,
                                                 std::shared_ptr<DispatchQueue> callbackQueue) {
    auto task = std::make_shared<HTTPTask>(std::move(request), std::move(completion),
                                           std::move(callbackQueue));
    HTTPClient::shared().start(task);
    return task;
}

} // namespace platform

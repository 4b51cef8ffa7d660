#pragma once

#include "Platform/Foundation/QVDate.h"
#include "Platform/Foundation/QVError.h"
#include "Platform/Net/CurlLibrary.h"
#include "Platform/Net/HTTPResponse.h"

#include <curl/curl.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

namespace platform {

class HTTPTask;

// One task's curl easy handle and what arrives on it. Lives on the HTTP worker thread only.
class HTTPTransfer {
public:
    using SteadyTime = std::chrono::steady_clock::time_point;

    HTTPTransfer(std::shared_ptr<HTTPTask> task, QVDate start, SteadyTime steadyStart);
    ~HTTPTransfer();
    HTTPTransfer(const HTTPTransfer&) = delete;
    HTTPTransfer& operator=(const HTTPTransfer&) = delete;

    // Configures the easy handle; an error means the request cannot be sent at all.
    [[nodiscard]] std::optional<QVError> prepare();
    CURL* handle() const { return easy_; }
    const HTTPTask& task() const { return *task_; }
    // The moment the request times out unless more bytes move before it.
    SteadyTime idleDeadline() const;

    // Ends the task with what curl reported for it.
    void complete(CURLcode result);
    // Ends the task with an error of our own (cancel, time-out, a request that could not be built).
    void fail(QVError error);

    // False when the body would grow past the request's limit: the transfer is then aborted.
    bool appendBody(const char* data, size_t size);
    void appendHeaderLine(std::string_view line);
    void noteProgress(curl_off_t received, curl_off_t sent);

private:
    [[nodiscard]] std::optional<QVError> configureHeaders();
    [[nodiscard]] std::optional<QVError> configureBody();
    [[nodiscard]] std::optional<QVError> configureMultipart();
    void finish(std::optional<QVError> error, bool parsesJSON = false);
    void notifyTimingObservers() const;

    const CurlLibrary& curl_ = CurlLibrary::shared();
    std::shared_ptr<HTTPTask> task_;
    QVDate start_;
    SteadyTime steadyStart_;
    SteadyTime lastActivity_;
    curl_off_t lastReceived_ = 0;
    curl_off_t lastSent_ = 0;
    bool tooLarge_ = false;
    CURL* easy_ = nullptr;
    curl_slist* headerList_ = nullptr;
    curl_mime* mime_ = nullptr;
    HTTPResponse response_;
};

} // namespace platform

#pragma once

#include "Platform/Foundation/QVDate.h"

#include <chrono>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

namespace platform {

class HTTPTask;
class HTTPTransfer;
struct CurlLibrary;

// The process's one HTTP worker: a libcurl multi handle driven by one thread. Curl handles are
// touched only on that thread; other threads hand tasks over through a locked queue and wake it.
// The worker stops as the process exits; tasks handed over after that go unanswered.
class HTTPClient {
public:
    static HTTPClient& shared();
    HTTPClient(const HTTPClient&) = delete;
    HTTPClient& operator=(const HTTPClient&) = delete;

    // Thread-safe.
    void start(std::shared_ptr<HTTPTask> task);
    // Makes the worker look at its tasks again (a task was cancelled).
    void wake();

private:
    struct Pending {
        std::shared_ptr<HTTPTask> task;
        QVDate start;
        std::chrono::steady_clock::time_point steadyStart;
    };

    HTTPClient();
    ~HTTPClient() = default;
    void stop();
    void run();
    void begin(Pending pending);
    void abortCancelledAndIdle();
    void collectFinished();
    int pollTimeoutMilliseconds() const;

    const CurlLibrary& curl_;
    std::mutex mutex_;
    std::deque<Pending> pending_;
    bool stopping_ = false;
    // CURLM*, kept opaque so curl stays out of this header.
    void* multi_ = nullptr;
    // Worker thread only, keyed by the easy handle.
    std::map<void*, std::unique_ptr<HTTPTransfer>> transfers_;
    std::thread worker_;
};

} // namespace platform

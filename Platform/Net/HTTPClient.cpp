#include "Platform/Net/HTTPClient.h"

#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/RunLoop.h"
#include "Platform/Net/CurlLibrary.h"
#include "Platform/Net/HTTPStartObservers.h"
#include "Platform/Net/HTTPTask.h"
#include "Platform/Net/HTTPTimingObservers.h"
#include "Platform/Net/HTTPTransfer.h"
#include "Platform/Net/URLError.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstdlib>

namespace platform {

namespace {
// A start, a cancel and a stop wake the worker, and the time-outs it keeps bound its sleep: with
// nothing to do it sleeps through a still screen. The bound is only curl's need for one.
constexpr int kMaxPollMilliseconds = 60 * 60 * 1000;
} // namespace

HTTPClient& HTTPClient::shared() {
    // Never destroyed: a worker still running at exit (a heartbeat on the pool) may hand over a
    // task after the exit handlers ran, and must find the client stopped, not freed.
    static auto* client = new HTTPClient;
    return *client;
}

HTTPClient::HTTPClient() : curl_(CurlLibrary::shared()) {
    // Built before the client so they outlive its worker, which uses them until it is joined.
    HTTPStartObservers::shared();
    HTTPTimingObservers::shared();
    RunLoop::main();
    curl_.globalInit(CURL_GLOBAL_DEFAULT);
    multi_ = curl_.multiInit();
    worker_ = std::thread([this] { run(); });
    // Registered after the statics above were built, so it runs before they are destroyed.
    std::atexit([] { shared().stop(); });
}

void HTTPClient::stop() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    curl_.multiWakeup(multi_);
    worker_.join();
    for (auto& [handle, transfer] : transfers_)
        curl_.multiRemoveHandle(multi_, handle);
    transfers_.clear();
    pending_.clear();
    curl_.multiCleanup(multi_);
    curl_.globalCleanup();
}

void HTTPClient::start(std::shared_ptr<HTTPTask> task) {
    {
        std::lock_guard lock(mutex_);
        // Past exit a task goes unanswered: nothing is left to answer it to.
        if (stopping_) return;
    }
    HTTPStartObservers::shared().notify(task->request().url);
    Pending pending{std::move(task), Clock::current()->now(), std::chrono::steady_clock::now()};
    {
        std::lock_guard lock(mutex_);
        if (stopping_) return;
        pending_.push_back(std::move(pending));
    }
    wake();
}

void HTTPClient::wake() {
    std::lock_guard lock(mutex_);
    if (!stopping_) curl_.multiWakeup(multi_);
}

void HTTPClient::run() {
    while (true) {
        std::deque<Pending> starting;
        {
            std::lock_guard lock(mutex_);
            if (stopping_) return;
            starting.swap(pending_);
        }
        for (auto& pending : starting)
            begin(std::move(pending));
        abortCancelledAndIdle();
        int running = 0;
        curl_.multiPerform(multi_, &running);
        collectFinished();
        curl_.multiPoll(multi_, nullptr, 0, pollTimeoutMilliseconds(), nullptr);
    }
}

void HTTPClient::begin(Pending pending) {
    auto transfer =
        std::make_unique<HTTPTransfer>(std::move(pending.task), pending.start, pending.steadyStart);
    if (transfer->task().isCancelled()) {
        transfer->fail(URLError::withCode(kURLErrorCancelled));
        return;
    }
    if (auto error = transfer->prepare()) {
        transfer->fail(std::move(*error));
        return;
    }
    if (curl_.multiAddHandle(multi_, transfer->handle()) != CURLM_OK) {
        transfer->fail(URLError::withCode(kURLErrorUnknown));
        return;
    }
    transfers_.emplace(transfer->handle(), std::move(transfer));
}

void HTTPClient::abortCancelledAndIdle() {
    auto now = std::chrono::steady_clock::now();
    for (auto it = transfers_.begin(); it != transfers_.end();) {
        auto& transfer = *it->second;
        std::optional<int64_t> code;
        if (transfer.task().isCancelled())
            code = kURLErrorCancelled;
        else if (now >= transfer.idleDeadline())
            code = kURLErrorTimedOut;
        if (!code) {
            ++it;
            continue;
        }
        curl_.multiRemoveHandle(multi_, it->first);
        transfer.fail(URLError::withCode(*code));
        it = transfers_.erase(it);
    }
}

void HTTPClient::collectFinished() {
    int queued = 0;
    while (CURLMsg* message = curl_.multiInfoRead(multi_, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        auto found = transfers_.find(message->easy_handle);
        if (found == transfers_.end()) continue;
        CURLcode result = message->data.result;
        curl_.multiRemoveHandle(multi_, found->first);
        found->second->complete(result);
        transfers_.erase(found);
    }
}

int HTTPClient::pollTimeoutMilliseconds() const {
    auto now = std::chrono::steady_clock::now();
    auto timeout = std::chrono::milliseconds(kMaxPollMilliseconds);
    // curl's own timers (a connect under way, data it holds back) must not wait for the next
    // socket event or the longest poll.
    long curlTimeout = -1;
    if (curl_.multiTimeout(multi_, &curlTimeout) == CURLM_OK && curlTimeout >= 0)
        timeout = std::min(timeout, std::chrono::milliseconds(curlTimeout));
    for (const auto& [handle, transfer] : transfers_) {
        auto untilDeadline =
            std::chrono::ceil<std::chrono::milliseconds>(transfer->idleDeadline() - now);
        timeout = std::min(timeout, std::max(untilDeadline, std::chrono::milliseconds(0)));
    }
    return static_cast<int>(timeout.count());
}

} // namespace platform

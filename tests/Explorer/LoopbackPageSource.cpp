/*
 * Passes requests for this machine on to the wrapped page source and answers the others with a
 * host error.
 */
#include "tests/Explorer/LoopbackPageSource.h"

#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/Net/URLError.h"

LoopbackPageSource::LoopbackPageSource(std::shared_ptr<platform::WebViewPageSource> source)
    : source_(std::move(source)) {}

void LoopbackPageSource::loadRequest(const platform::WebViewRequest& request,
                                     Completion completion) {
    const auto host = request.url.host();
    if (host == "127.0.0.1" || host == "localhost") {
        source_->loadRequest(request, std::move(completion));
        return;
    }
    // The failure is queued, so the caller has its loadRequest call behind it before the
    // completion runs.
    platform::DispatchQueue::main()->async([completion = std::move(completion)] {
        completion(std::nullopt, platform::URLError::withCode(platform::kURLErrorCannotFindHost));
    });
}

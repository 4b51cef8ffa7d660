#include "App/Pages/NetWebPageSource.h"

#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/Net/HTTPClient.h"
#include "Platform/Net/HTTPRequest.h"
#include "Platform/Net/HTTPResponse.h"
#include "Platform/Net/HTTPTask.h"

#include <memory>
#include <string>

void NetWebPageSource::loadRequest(const platform::WebViewRequest& request, Completion completion) {
    platform::HTTPRequest get;
    get.method = platform::HTTPMethod::GET;
    get.url = request.url.absoluteString();
    get.maximumResponseSize = kMaximumPageSize;
    // Only what the page's owner put on the request, never the REST API's own headers. A request
    // with headers goes nowhere a redirect points, so they stay with the host they were meant for.
    for (const auto& [name, value] : request.headers)
        get.headers[name] = value;
    get.followsRedirects = request.headers.empty();
    auto task = std::make_shared<platform::HTTPTask>(
        std::move(get),
        [completion = std::move(completion)](const platform::HTTPResponse& response,
                                             std::optional<QVError> error) {
            if (error) {
                completion(std::nullopt, error);
                return;
            }
            if (response.statusCode < 200 || response.statusCode >= 300) {
                completion(
                    std::nullopt,
                    QVError{"NSURLErrorDomain",
                            response.statusCode,
                            {{"reason", "HTTP status " + std::to_string(response.statusCode)}}});
                return;
            }
            completion(response.body, std::nullopt);
        },
        platform::DispatchQueue::main());
    platform::HTTPClient::shared().start(task);
}

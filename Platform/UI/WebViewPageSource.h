#pragma once

#include "Platform/Foundation/QVError.h"
#include "Platform/UI/WebViewRequest.h"

#include <functional>
#include <optional>
#include <string>

namespace platform {

// Where web views fetch their pages. Without one installed (the tests), a navigation stays
// provisional until finishLoad() or failLoad() is called, as the engine stand-in does.
class WebViewPageSource {
public:
    // The page's HTML, or the error; run once, on the main queue.
    using Completion =
        std::function<void(std::optional<std::string> html, std::optional<QVError> error)>;

    virtual ~WebViewPageSource() = default;

    // Only http and https requests are asked for.
    virtual void loadRequest(const WebViewRequest& request, Completion completion) = 0;
};

} // namespace platform

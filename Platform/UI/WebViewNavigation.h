#pragma once

#include "Platform/UI/WebViewRequest.h"

#include <cstdint>

namespace platform {

// One navigation of a web view, from the load call to its finish or failure; the delegate's
// callbacks name it.
class WebViewNavigation {
public:
    WebViewNavigation(uint64_t identifier, WebViewRequest request)
        : identifier_(identifier), request_(std::move(request)) {}

    uint64_t identifier() const { return identifier_; }
    const WebViewRequest& request() const { return request_; }

private:
    uint64_t identifier_;
    WebViewRequest request_;
};

} // namespace platform

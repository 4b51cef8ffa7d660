#pragma once

#include "Platform/Foundation/URL.h"

#include <map>
#include <string>

namespace platform {

// What a web view is asked to load: a URL and the header fields to send with it.
struct WebViewRequest {
    URL url;
    std::map<std::string, std::string> headers;

    friend bool operator==(const WebViewRequest&, const WebViewRequest&) = default;
};

} // namespace platform

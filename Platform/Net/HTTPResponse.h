#pragma once

#include "Platform/Foundation/JSONDocument.h"
#include "Platform/Net/HTTPHeaders.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform {

// What came back: empty (status 0) when no HTTP answer arrived.
struct HTTPResponse {
    int64_t statusCode = 0;
    HTTPHeaders headers;
    std::string body;
    // The parsed body of a 2xx answer with a JSON content type and a non-empty body. Parsed once
    // and shared: every reader, on any thread, reads views of this one document.
    std::shared_ptr<const JSONDocument> document;
};

} // namespace platform

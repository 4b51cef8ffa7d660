#pragma once

#include "Platform/Net/HTTPHeaders.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <string>

namespace platform {

// What came back: empty (status 0) when no HTTP answer arrived.
struct HTTPResponse {
    int64_t statusCode = 0;
    HTTPHeaders headers;
    std::string body;
    // The parsed body of a 2xx answer with a JSON content type and a non-empty body.
    std::shared_ptr<const nlohmann::json> json;
};

} // namespace platform

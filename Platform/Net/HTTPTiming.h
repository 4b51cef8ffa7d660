#pragma once

#include "Platform/Foundation/QVDate.h"

#include <cstdint>
#include <string>

namespace platform {

// How one finished request went, for the request log and analytics. It deliberately carries no
// body and no header, so no token or personal data reaches an observer.
struct HTTPTiming {
    std::string method;
    std::string url;
    // 0 when no HTTP answer arrived (transport error, cancel).
    int64_t statusCode = 0;
    QVDate start;
    double duration = 0;
    int64_t bytesSent = 0;
    int64_t bytesReceived = 0;
    // A multipart/form-data upload.
    bool multipart = false;
};

} // namespace platform

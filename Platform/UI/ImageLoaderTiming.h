#pragma once

#include "Platform/Foundation/QVDate.h"
#include "Platform/UI/Image.h"

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// How one finished image download went, for the request log: no body and no header, so nothing
// private reaches an observer. A cancelled download is not reported.
struct ImageLoaderTiming {
    std::string url;
    QVDate start;
    double duration = 0;
    int64_t bytesSent = 0;
    int64_t bytesReceived = 0;
    // 0 when no HTTP answer arrived.
    int64_t statusCode = 0;
    // The decoded picture, when there is one.
    std::optional<Image> image;
};

} // namespace platform

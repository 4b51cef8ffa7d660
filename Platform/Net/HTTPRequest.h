#pragma once

#include "Platform/Foundation/JSONParser.h"
#include "Platform/Net/HTTPHeaders.h"
#include "Platform/Net/HTTPMethod.h"
#include "Platform/Net/MultipartForm.h"

#include <cstddef>
#include <optional>
#include <string>

namespace platform {

// One HTTP request as it goes on the wire.
struct HTTPRequest {
    // Seconds without any bytes moving before the request fails as timed out.
    static constexpr double kDefaultTimeoutInterval = 60.0;

    HTTPMethod method = HTTPMethod::GET;
    std::string url;
    HTTPHeaders headers;
    // Sent as is for POST, PUT, PATCH and DELETE; ignored when `multipart` is set.
    std::string body;
    std::optional<MultipartForm> multipart;
    // Seconds without a byte before the request times out; infinity never does.
    double timeoutInterval = kDefaultTimeoutInterval;
    // A request carrying credentials must not follow redirects: the transfer would send its
    // headers on to wherever the redirect points. Such a redirect answer is then an error.
    bool followsRedirects = true;
    // An answer whose body grows past this many bytes fails at once with
    // kURLErrorDataLengthExceedsMaximum (0: no limit), so a server that sends without end cannot
    // exhaust memory. The bytes are counted as decoded: a small gzip answer that inflates past
    // the limit fails as well. A JSON answer is far smaller than a picture; each kind has its own.
    static constexpr size_t kMaximumJSONResponseSize = 8 * 1024 * 1024;
    static constexpr size_t kMaximumImageResponseSize = 32 * 1024 * 1024;
    size_t maximumResponseSize = kMaximumJSONResponseSize;
    // A JSON answer nested deeper fails to parse (see parseJSON).
    size_t maximumJSONDepth = kMaxJSONDepth;
    // Requests whose URL carries keys of another service (publish/subscribe) stay out of the
    // timing observers, which log URLs.
    bool reportsTiming = true;
};

} // namespace platform

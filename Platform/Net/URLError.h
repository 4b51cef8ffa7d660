#pragma once

#include "Platform/Foundation/QVError.h"

#include <cstdint>
#include <string>

namespace platform {

// The platform's URL-loading error domain and the codes the client compares against.
inline constexpr const char* kURLErrorDomain = "NSURLErrorDomain";
inline constexpr int64_t kURLErrorUnknown = -1;
inline constexpr int64_t kURLErrorCancelled = -999;
inline constexpr int64_t kURLErrorBadURL = -1000;
inline constexpr int64_t kURLErrorTimedOut = -1001;
inline constexpr int64_t kURLErrorUnsupportedURL = -1002;
inline constexpr int64_t kURLErrorCannotFindHost = -1003;
inline constexpr int64_t kURLErrorCannotConnectToHost = -1004;
inline constexpr int64_t kURLErrorNetworkConnectionLost = -1005;
inline constexpr int64_t kURLErrorHTTPTooManyRedirects = -1007;
inline constexpr int64_t kURLErrorBadServerResponse = -1011;
inline constexpr int64_t kURLErrorCannotParseResponse = -1017;
inline constexpr int64_t kURLErrorFileDoesNotExist = -1100;
inline constexpr int64_t kURLErrorDataLengthExceedsMaximum = -1103;
inline constexpr int64_t kURLErrorSecureConnectionFailed = -1200;
inline constexpr int64_t kURLErrorServerCertificateUntrusted = -1202;

// Answers that arrived but whose status is outside 200-299: the code is the HTTP status.
inline constexpr const char* kHTTPStatusErrorDomain = "com.quovana.http.status";

// Builds the errors of both domains with a readable description.
class URLError {
public:
    static QVError withCode(int64_t code);
    static QVError withCode(int64_t code, const std::string& description);
    static QVError forStatusCode(int64_t statusCode);
};

} // namespace platform

/*
 * Makes the error values for failed requests in two domains: URL-loading codes and HTTP statuses.
 * A loading code given without a text gets one from a fixed table, then goes through the same
 * overload as a code with its own text.
 */
#include "Platform/Net/URLError.h"

#include <map>

namespace platform {

namespace {

std::string describe(int64_t code) {
    // Never destroyed: the transfer thread may still make errors while the process exits.
    static const auto* descriptions = new const std::map<int64_t, std::string>{
        {kURLErrorCancelled, "cancelled"},
        {kURLErrorBadURL, "bad URL"},
        {kURLErrorTimedOut, "The request timed out."},
        {kURLErrorUnsupportedURL, "unsupported URL"},
        {kURLErrorCannotFindHost, "A server with the specified hostname could not be found."},
        {kURLErrorCannotConnectToHost, "Could not connect to the server."},
        {kURLErrorNetworkConnectionLost, "The network connection was lost."},
        {kURLErrorHTTPTooManyRedirects, "too many HTTP redirects"},
        {kURLErrorBadServerResponse, "bad server response"},
        {kURLErrorCannotParseResponse, "cannot parse response"},
        {kURLErrorFileDoesNotExist, "The requested file does not exist."},
        {kURLErrorDataLengthExceedsMaximum, "resource exceeds maximum size"},
        {kURLErrorSecureConnectionFailed,
         "An SSL error has occurred and a secure connection to the server cannot be made."},
        {kURLErrorServerCertificateUntrusted, "The certificate for this server is invalid."},
    };
    auto found = descriptions->find(code);
    // Codes outside the table, kURLErrorUnknown among them, get the general sentence.
    return found == descriptions->end() ? "An unknown error occurred." : found->second;
}

} // namespace

QVError URLError::withCode(int64_t code) {
    return withCode(code, describe(code));
}

// The given text is used as it stands and the code is not checked against the table.
QVError URLError::withCode(int64_t code, const std::string& description) {
    return QVError{kURLErrorDomain, code, {{kQVLocalizedDescriptionKey, description}}};
}

// The status is not range-checked here, so the caller decides what counts as failure. 404 gives
// code 404 and "Request failed with HTTP status 404."
QVError URLError::forStatusCode(int64_t statusCode) {
    return QVError{kHTTPStatusErrorDomain,
                   statusCode,
                   {{kQVLocalizedDescriptionKey,
                     "Request failed with HTTP status " + std::to_string(statusCode) + "."}}};
}

} // namespace platform

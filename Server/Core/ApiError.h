#pragma once

#include <stdexcept>
#include <string>

namespace server {

// A refusal answered with the API's failing envelope: the code callers compare and a message
// for the member. Refusals a screen may show travel with HTTP 200, as the client's response
// validator reads envelopes only from successful answers; 401 and the transport-level refusals
// carry their own status.
class ApiError : public std::runtime_error {
public:
    static constexpr const char* kInvalidParameter = "INVALID_PARAMETER";
    static constexpr const char* kInvalidIdentifier = "INVALID_ID";
    static constexpr const char* kNotFound = "NOT_FOUND";
    static constexpr const char* kNotAuthorized = "NOT_AUTHORIZED";
    static constexpr const char* kFileTooLarge = "FILE_TOO_LARGE";
    static constexpr const char* kBadRequest = "BAD_REQUEST";
    static constexpr const char* kServerError = "SERVER_ERROR";

    ApiError(std::string code, const std::string& message, int httpStatus = 200);

    static ApiError invalidParameter(const std::string& name, const std::string& problem);
    static ApiError notFound(const std::string& what);

    const std::string& code() const { return code_; }
    int httpStatus() const { return httpStatus_; }

private:
    std::string code_;
    int httpStatus_;
};

} // namespace server

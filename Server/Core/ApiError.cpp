/*
 * Builds refusals: std::runtime_error keeps the message, and the helpers pair a code with a
 * sentence.
 */
#include "Server/Core/ApiError.h"

namespace server {

ApiError::ApiError(std::string code, const std::string& message, int httpStatus)
    : std::runtime_error(message), code_(std::move(code)), httpStatus_(httpStatus) {}

// The problem completes the sentence without its full stop, as in "is required".
ApiError ApiError::invalidParameter(const std::string& name, const std::string& problem) {
    return ApiError(kInvalidParameter, "The field \"" + name + "\" " + problem + ".");
}

ApiError ApiError::notFound(const std::string& what) {
    return ApiError(kNotFound, what + " was not found.");
}

} // namespace server

/*
 * Builds errors in the application's own domain; the shorter form passes an empty user info to the
 * longer one, which alone decides where the message goes.
 */
#include "Classes/Core/Categories/NSError+ApplicationErrors.h"

namespace ApplicationErrors {

QVError errorWithCodeAndMessage(int64_t code, const std::optional<std::string>& message) {
    return errorWithCodeMessageUserInfo(code, message, {});
}

QVError errorWithCodeMessageUserInfo(int64_t code, const std::optional<std::string>& message,
                                     const std::map<std::string, std::string>& userInfo) {
    QVError error{kQVApplicationErrorDomain, code, userInfo};
    // A description the caller already put in the user info wins over the message.
    if (message && !error.userInfo.contains(kQVLocalizedDescriptionKey)) {
        error.userInfo[kQVLocalizedDescriptionKey] = *message;
    }
    return error;
}

} // namespace ApplicationErrors

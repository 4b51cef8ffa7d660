/*
 * Wraps a code and a text in an error of the client's own domain.
 */
#include "Platform/Net/PubSub/PubSubError.h"

namespace platform {

QVError PubSubError::withCode(int64_t code, const std::string& description) {
    return QVError{kPubSubErrorDomain, code, {{kQVLocalizedDescriptionKey, description}}};
}

} // namespace platform

/*
 * Turns a token into its unsalted SHA-256 in hex, so equal tokens match.
 */
#include "Server/Security/TokenDigest.h"

#include "Platform/Foundation/Digest.h"

namespace server {

std::string TokenDigest::of(std::string_view token) {
    return platform::Digest::hexDigest(platform::DigestAlgorithm::SHA256, token);
}

} // namespace server

/*
 * Signs a profile id together with a document path using HMAC-SHA-256, and checks such signatures
 * by computing them again. query() and verifies() both go through digest(), so they agree only
 * within one object, whose key is drawn in its constructor.
 */
#include "Server/Security/DocumentLinks.h"

#include "Platform/Foundation/Digest.h"
#include "Server/Security/SecureRandom.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <span>

namespace server {

DocumentLinks::DocumentLinks() : key_(SecureRandom::hex(32)) {}

std::string DocumentLinks::digest(const std::string& profileID, const std::string& path) const {
    // No id holds a line break, so no other pair signs the same text.
    const std::string text = profileID + "\n" + path;
    unsigned char bytes[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    HMAC(EVP_sha256(), key_.data(), static_cast<int>(key_.size()),
         reinterpret_cast<const unsigned char*>(text.data()), text.size(), bytes, &length);
    return platform::Digest::hexString(std::span<const uint8_t>(bytes, length));
}

std::string DocumentLinks::query(const std::string& profileID, const std::string& path) const {
    return "?member=" + profileID + "&access=" + digest(profileID, path);
}

bool DocumentLinks::verifies(const std::string& profileID, const std::string& path,
                             const std::string& access) const {
    const std::string expected = digest(profileID, path);
    // The lengths must match first, because CRYPTO_memcmp reads expected.size() bytes from both;
    // its time does not tell where the first difference lies.
    return access.size() == expected.size() &&
           CRYPTO_memcmp(access.data(), expected.data(), expected.size()) == 0;
}

} // namespace server

/*
 * Returns the sample account when the token equals its access token, compared in constant time
 * once the lengths agree, and nothing otherwise.
 */
#include "Server/Security/GoogleTokenInfo.h"

#include <openssl/crypto.h>

namespace server {

std::optional<platform::GoogleUser>
GoogleTokenInfo::accountForAccessToken(const std::string& token) {
    const auto account = platform::GoogleUser::sample();
    if (token.size() != account.accessToken.size() ||
        CRYPTO_memcmp(token.data(), account.accessToken.data(), token.size()) != 0)
        return std::nullopt;
    return account;
}

} // namespace server

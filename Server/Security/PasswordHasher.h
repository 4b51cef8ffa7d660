#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace server {

// Passwords are kept only as salted PBKDF2-HMAC-SHA256 digests. The iteration count is stored
// with each digest, so raising it later leaves earlier passwords verifiable.
class PasswordHasher {
public:
    static constexpr int64_t kDefaultIterations = 600000;

    struct Digest {
        std::string salt;
        std::string hash;
        int64_t iterations = 0;
    };

    static Digest hash(std::string_view password, int64_t iterations);
    // Compares in constant time; a digest with a malformed salt or hash never verifies.
    static bool verify(std::string_view password, const Digest& digest);
    // Digests derived in this process so far, for telling that two paths cost the same.
    static uint64_t derivations();
};

} // namespace server

#pragma once

#include <cstddef>
#include <string>

namespace server {

// Unpredictable values from OpenSSL's generator: session tokens, salts, keys and codes.
class SecureRandom {
public:
    // `byteCount` random bytes as lower-case hex. Throws std::runtime_error when the generator
    // fails, so no weak value is ever handed out.
    static std::string hex(size_t byteCount);
    static std::string bytes(size_t byteCount);
    // A number of `digits` decimal digits, leading zeros kept.
    static std::string digits(size_t digits);
};

} // namespace server

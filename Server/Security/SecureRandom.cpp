/*
 * Draws bytes from OpenSSL and renders them as hex or decimal digits; a failed draw throws in
 * `bytes`, which the other two build on.
 */
#include "Server/Security/SecureRandom.h"

#include "Platform/Foundation/Digest.h"

#include <openssl/rand.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace server {

std::string SecureRandom::bytes(size_t byteCount) {
    std::string result(byteCount, '\0');
    if (byteCount > 0 && RAND_bytes(reinterpret_cast<unsigned char*>(result.data()),
                                    static_cast<int>(byteCount)) != 1) {
        throw std::runtime_error("The random number generator failed.");
    }
    return result;
}

std::string SecureRandom::hex(size_t byteCount) {
    std::string raw = bytes(byteCount);
    return platform::Digest::hexString(
        std::span(reinterpret_cast<const uint8_t*>(raw.data()), raw.size()));
}

std::string SecureRandom::digits(size_t digits) {
    std::string result;
    // Dropped bytes can leave a draw short, so drawing repeats until the number is full, and
    // surplus bytes are ignored. A byte of 137 gives 7, one of 253 nothing.
    while (result.size() < digits) {
        // Bytes of 250 and above are dropped so every digit is equally likely.
        for (unsigned char byte : bytes(digits)) {
            if (byte < 250 && result.size() < digits) result.push_back(char('0' + byte % 10));
        }
    }
    return result;
}

} // namespace server

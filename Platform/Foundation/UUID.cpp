/*
 * Makes random identifiers and writes them as text; random() fills all 16 bytes before stamping
 * the fixed bits over them.
 */
#include "Platform/Foundation/UUID.h"

#include <sys/random.h>

#include <random>

namespace platform {

UUID UUID::random() {
    UUID uuid;
    // The kernel's generator, which OpenSSL's own seeds from, without loading OpenSSL for it.
    if (getrandom(uuid.bytes_.data(), uuid.bytes_.size(), 0) !=
        static_cast<ssize_t>(uuid.bytes_.size())) {
        std::random_device device;
        for (auto& byte : uuid.bytes_)
            byte = static_cast<uint8_t>(device());
    }
    // Keeps the low four bits and sets the version digit to 4: 0xAB becomes 0x4B. Byte 8 likewise
    // keeps six bits under the variant, so 0xFF becomes 0xBF.
    uuid.bytes_[6] = static_cast<uint8_t>((uuid.bytes_[6] & 0x0F) | 0x40);
    uuid.bytes_[8] = static_cast<uint8_t>((uuid.bytes_[8] & 0x3F) | 0x80);
    return uuid;
}

std::string UUID::UUIDString() const {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(36);
    for (std::size_t i = 0; i < bytes_.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        text += kHex[bytes_[i] >> 4];
        text += kHex[bytes_[i] & 0x0F];
    }
    return text;
}

} // namespace platform

/*
 * Turns passwords into salted PBKDF2-HMAC-SHA-256 digests kept as hex, and checks passwords
 * against them. hash() draws a new salt; verify() decodes the stored salt and hash, derives again
 * with the stored iteration count and compares in constant time. Both go through derive(), which
 * counts its runs in a process-wide atomic that derivations() reads.
 */
#include "Server/Security/PasswordHasher.h"

#include "Platform/Foundation/Digest.h"
#include "Server/Security/SecureRandom.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <atomic>
#include <stdexcept>
#include <string>

namespace server {

namespace {

constexpr size_t kSaltBytes = 16;
constexpr size_t kHashBytes = 32;
// Bounds the work one request can cause with a stored count of someone else's choosing.
constexpr int64_t kMaximumIterations = 10000000;

std::atomic<uint64_t> derived{0};

std::string derive(std::string_view password, const std::string& salt, int64_t iterations) {
    derived.fetch_add(1, std::memory_order_relaxed);
    std::string output(kHashBytes, '\0');
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                          reinterpret_cast<const unsigned char*>(salt.data()),
                          static_cast<int>(salt.size()), static_cast<int>(iterations), EVP_sha256(),
                          static_cast<int>(output.size()),
                          reinterpret_cast<unsigned char*>(output.data())) != 1) {
        throw std::runtime_error("Password hashing failed.");
    }
    return output;
}

std::string toHex(const std::string& bytes) {
    return platform::Digest::hexString(
        std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

// Takes lowercase digits only, as in "1f", which gives 1 * 16 + 15 = 31. Odd lengths and other
// characters return false, possibly with bytes partly filled; an empty text gives no bytes and
// true.
bool fromHex(const std::string& hex, std::string& bytes) {
    if (hex.size() % 2 != 0) return false;
    auto value = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    bytes.clear();
    for (size_t i = 0; i < hex.size(); i += 2) {
        int high = value(hex[i]);
        int low = value(hex[i + 1]);
        if (high < 0 || low < 0) return false;
        bytes.push_back(char(high * 16 + low));
    }
    return true;
}

} // namespace

PasswordHasher::Digest PasswordHasher::hash(std::string_view password, int64_t iterations) {
    if (iterations < 1 || iterations > kMaximumIterations)
        throw std::invalid_argument("Unsupported PBKDF2 iteration count.");
    // A new salt for each call gives equal passwords different hashes, so the salt has to be kept
    // with the hash.
    std::string salt = SecureRandom::bytes(kSaltBytes);
    return {toHex(salt), toHex(derive(password, salt, iterations)), iterations};
}

uint64_t PasswordHasher::derivations() {
    return derived.load(std::memory_order_relaxed);
}

bool PasswordHasher::verify(std::string_view password, const Digest& digest) {
    std::string salt;
    std::string expected;
    // The count is checked before any derivation, so a stored 0 or 10000001 costs no work, and
    // what passes fits the cast to int. The decoded hash must be exactly 32 bytes, since the
    // comparison below reads that many from both sides.
    if (digest.iterations < 1 || digest.iterations > kMaximumIterations ||
        !fromHex(digest.salt, salt) || !fromHex(digest.hash, expected) ||
        expected.size() != kHashBytes) {
        return false;
    }
    std::string actual = derive(password, salt, digest.iterations);
    return CRYPTO_memcmp(actual.data(), expected.data(), kHashBytes) == 0;
}

} // namespace server

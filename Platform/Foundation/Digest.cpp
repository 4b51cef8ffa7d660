/*
 * Computes message digests by driving an OpenSSL context through the function table of
 * CryptoLibrary. The constructor allocates the context and start() prepares it, update() feeds it,
 * and finish() takes the result and calls start() again, so the object is ready for new input. The
 * initialise, update and final steps go through check(), which turns a failure into an exception.
 */
#include "Platform/Foundation/Digest.h"

#include "Platform/Foundation/CryptoLibrary.h"

#include <new>
#include <stdexcept>
#include <string>

namespace platform {

namespace {

const EVP_MD* messageDigest(const CryptoLibrary& crypto, DigestAlgorithm algorithm) {
    switch (algorithm) {
    case DigestAlgorithm::MD5:
        return crypto.md5();
    case DigestAlgorithm::SHA1:
        return crypto.sha1();
    case DigestAlgorithm::SHA256:
        return crypto.sha256();
    case DigestAlgorithm::SHA512:
        break;
    }
    return crypto.sha512();
}

void check(int result, const char* step) {
    // These OpenSSL calls return 1 for success; any other value counts as failure.
    if (result != 1) throw std::runtime_error(std::string("digest: ") + step + " failed");
}

} // namespace

Digest::Digest(DigestAlgorithm algorithm)
    : algorithm_(algorithm),
      context_(CryptoLibrary::shared().contextNew(), CryptoLibrary::shared().contextFree) {
    // context_ already owns the context with contextFree as its deleter, so it is released even if
    // start() throws.
    if (!context_) throw std::bad_alloc();
    start();
}

Digest::~Digest() = default;
Digest::Digest(Digest&&) noexcept = default;
Digest& Digest::operator=(Digest&&) noexcept = default;

void Digest::start() {
    const CryptoLibrary& crypto = CryptoLibrary::shared();
    check(crypto.digestInit(context_.get(), messageDigest(crypto, algorithm_), nullptr), "init");
}

void Digest::update(std::span<const uint8_t> bytes) {
    check(CryptoLibrary::shared().digestUpdate(context_.get(), bytes.data(), bytes.size()),
          "update");
}

void Digest::update(std::string_view bytes) {
    check(CryptoLibrary::shared().digestUpdate(context_.get(), bytes.data(), bytes.size()),
          "update");
}

std::vector<uint8_t> Digest::finish() {
    // Sized for the longest digest OpenSSL produces, then cut to the length it reports, such as 32
    // bytes for SHA-256.
    std::vector<uint8_t> digest(EVP_MAX_MD_SIZE);
    unsigned int length = 0;
    check(CryptoLibrary::shared().digestFinal(context_.get(), digest.data(), &length), "final");
    digest.resize(length);
    start();
    return digest;
}

std::string Digest::hexDigest(DigestAlgorithm algorithm, std::string_view bytes) {
    Digest digest(algorithm);
    digest.update(bytes);
    return hexString(digest.finish());
}

std::string Digest::hexString(std::span<const uint8_t> bytes) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (uint8_t byte : bytes) {
        // High half first: 0xAF gives index 10, then 15, and so "af".
        text += kHex[byte >> 4];
        text += kHex[byte & 0x0F];
    }
    return text;
}

} // namespace platform

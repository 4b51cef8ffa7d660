#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct evp_md_ctx_st;

namespace platform {

enum class DigestAlgorithm { MD5, SHA1, SHA256, SHA512 };

// A message digest through OpenSSL, fed in pieces so a file can be streamed through it. Throws
// std::runtime_error where OpenSSL cannot be loaded or refuses (no memory, an algorithm its policy
// disables), so a failure never passes for an empty or partial digest.
class Digest {
public:
    explicit Digest(DigestAlgorithm algorithm);
    ~Digest();
    Digest(Digest&&) noexcept;
    Digest& operator=(Digest&&) noexcept;

    void update(std::span<const uint8_t> bytes);
    void update(std::string_view bytes);
    // The digest of everything fed so far; the object then starts over, empty.
    std::vector<uint8_t> finish();

    // One-shot digest as lower-case hex, the form the server compares.
    static std::string hexDigest(DigestAlgorithm algorithm, std::string_view bytes);
    static std::string hexString(std::span<const uint8_t> bytes);

private:
    void start();

    DigestAlgorithm algorithm_;
    std::unique_ptr<evp_md_ctx_st, void (*)(evp_md_ctx_st*)> context_;
};

} // namespace platform

/*
 * Hashes a file by feeding it to a digest in fixed-size pieces, so memory use does not grow with
 * the file. The public functions for each algorithm only pick the algorithm and its length in
 * bytes; one shared function does the reading and the checks. Each failure it detects gives no
 * value rather than a partial result.
 */
#include "Classes/Core/Utils/FileHash/FileHash.h"

#include "Platform/Foundation/FileReader.h"

#include <array>

namespace {
constexpr size_t kChunkSize = 4096;
} // namespace

std::optional<std::string> FileHash::md5HashOfFileAtPath(const std::filesystem::path& path) {
    return hashOfFileAtPathWithComputationContext(path, {platform::DigestAlgorithm::MD5, 16});
}

std::optional<std::string> FileHash::sha1HashOfFileAtPath(const std::filesystem::path& path) {
    return hashOfFileAtPathWithComputationContext(path, {platform::DigestAlgorithm::SHA1, 20});
}

std::optional<std::string> FileHash::sha512HashOfFileAtPath(const std::filesystem::path& path) {
    return hashOfFileAtPathWithComputationContext(path, {platform::DigestAlgorithm::SHA512, 64});
}

std::optional<std::string>
FileHash::hashOfFileAtPathWithComputationContext(const std::filesystem::path& path,
                                                 const ComputationContext& context) {
    // Refused before opening, since a directory has no content to hash.
    if (path.empty() || std::filesystem::is_directory(path)) return std::nullopt;
    platform::FileReader reader(path);
    if (reader.error()) return std::nullopt;
    platform::Digest digest(context.algorithm);
    std::array<char, kChunkSize> buffer{};
    // Zero ends the loop. Only the bytes just read are hashed, as the last piece is usually
    // shorter than the buffer; an empty file skips the loop and gives the digest of no bytes.
    while (size_t count = reader.read(buffer.data(), buffer.size())) {
        digest.update(std::string_view(buffer.data(), count));
    }
    // A read error part-way ends the loop too; a partial digest is no digest.
    if (reader.error()) return std::nullopt;
    auto bytes = digest.finish();
    // The length must match the algorithm's: 16 bytes for MD5, which become 32 hex digits.
    if (bytes.size() != context.digestLength) return std::nullopt;
    return platform::Digest::hexString(bytes);
}

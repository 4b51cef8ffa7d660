#pragma once

#include "Platform/Foundation/Digest.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

// Digests of whole files as lower-case hex; nothing when the file cannot be read to its end.
class FileHash {
public:
    struct ComputationContext {
        platform::DigestAlgorithm algorithm;
        size_t digestLength;
    };

    static std::optional<std::string> md5HashOfFileAtPath(const std::filesystem::path& path);
    static std::optional<std::string> sha1HashOfFileAtPath(const std::filesystem::path& path);
    static std::optional<std::string> sha512HashOfFileAtPath(const std::filesystem::path& path);

    static std::optional<std::string>
    hashOfFileAtPathWithComputationContext(const std::filesystem::path& path,
                                           const ComputationContext& context);
};

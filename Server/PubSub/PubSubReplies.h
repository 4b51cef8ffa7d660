#pragma once

#include "Server/PubSub/PubSubHTTPAnswer.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qvserver {

// The service's answer bodies, and the small parsing helpers every endpoint shares.
class PubSubReplies {
public:
    // {"status":N,"error":true,"service":…,"message":…}
    static PubSubHTTPAnswer error(int status, std::string_view service, std::string_view message);
    // The Access Manager's refusal naming what was asked for.
    static PubSubHTTPAnswer forbidden(const std::vector<std::string>& channels,
                                      const std::vector<std::string>& groups);
    static PubSubHTTPAnswer invalidSubscribeKey(std::string_view service);

    // "a,b,,c" → a, b, c; "," alone → nothing.
    static std::vector<std::string> splitList(std::string_view text);
    // A non-negative decimal that fits 64 bits; nullopt otherwise.
    static std::optional<uint64_t> parseUnsigned(std::string_view text);
};

} // namespace qvserver

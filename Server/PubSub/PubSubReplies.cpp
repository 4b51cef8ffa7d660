/*
 * Builds the JSON error bodies the endpoints share and parses list and number parameters. The
 * parsers work on views and do not throw on malformed text.
 */
#include "Server/PubSub/PubSubReplies.h"

#include <nlohmann/json.hpp>

#include <charconv>

namespace qvserver {

PubSubHTTPAnswer PubSubReplies::error(int status, std::string_view service,
                                      std::string_view message) {
    nlohmann::json body = {
        {"status", status}, {"error", true}, {"service", service}, {"message", message}};
    return PubSubHTTPAnswer::json(status, body);
}

PubSubHTTPAnswer PubSubReplies::forbidden(const std::vector<std::string>& channels,
                                          const std::vector<std::string>& groups) {
    // Starts as an object, so a refusal that names nothing still carries {} and not null.
    nlohmann::json payload = nlohmann::json::object();
    if (!channels.empty()) payload["channels"] = channels;
    if (!groups.empty()) payload["channel-groups"] = groups;
    nlohmann::json body = {{"status", 403},
                           {"service", "Access Manager"},
                           {"error", true},
                           {"message", "Forbidden"},
                           {"payload", payload}};
    return PubSubHTTPAnswer::json(403, body);
}

PubSubHTTPAnswer PubSubReplies::invalidSubscribeKey(std::string_view service) {
    return error(400, service, "Invalid Subscribe Key");
}

// Empty items are dropped: "a,,b," gives a and b, and "," gives nothing.
std::vector<std::string> PubSubReplies::splitList(std::string_view text) {
    std::vector<std::string> items;
    while (!text.empty()) {
        auto comma = text.find(',');
        // Without a comma the length is npos, and substr takes all the rest.
        auto item = text.substr(0, comma);
        if (!item.empty()) items.emplace_back(item);
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return items;
}

std::optional<uint64_t> PubSubReplies::parseUnsigned(std::string_view text) {
    uint64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number. "30s" stops before the end, "-1" has no digits where an
    // unsigned value needs them, and 18446744073709551616 is one too large for 64 bits; all give
    // nullopt.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace qvserver

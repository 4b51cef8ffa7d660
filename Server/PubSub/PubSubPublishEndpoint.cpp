#include "Server/PubSub/PubSubPublishEndpoint.h"

#include "Server/PubSub/PubSubHub.h"
#include "Server/PubSub/PubSubReplies.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

namespace qvserver {

namespace {

// Printing and copying JSON recurse once per level, so deeper documents are refused.
constexpr int kMaximumDepth = 512;

// The document, or a discarded value when it is not JSON or nested too deeply.
nlohmann::json parseShallow(const std::string& text) {
    int depth = 0;
    auto parsed = nlohmann::json::parse(
        text,
        [&depth](int level, nlohmann::json::parse_event_t, nlohmann::json&) {
            depth = std::max(depth, level);
            return true;
        },
        false);
    return depth > kMaximumDepth ? nlohmann::json(nlohmann::json::value_t::discarded) : parsed;
}

PubSubHTTPAnswer failure(int status, const std::string& description) {
    return PubSubHTTPAnswer::json(status, nlohmann::json::array({0, description}));
}

// The length of the text once percent-encoded as the service counts it.
size_t encodedLength(const std::string& text) {
    size_t length = 0;
    for (unsigned char c : text)
        length += std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~' ? 1 : 3;
    return length;
}

} // namespace

PubSubHTTPAnswer PubSubPublishEndpoint::handle(const PubSubHTTPRequest& request) {
    const auto& segments = request.segments;
    const bool isPost = request.recorded.method == "POST";
    // GET: the message is the rest of the path, which may itself hold "/" once decoded.
    if (segments.size() < (isPost ? 6u : 7u) || segments[3] != "0" || segments[5] != "0" ||
        (isPost && segments.size() != 6))
        return failure(400, "Invalid Arguments");
    const auto& options = hub_.options();
    if (segments[1] != options.publishKey || segments[2] != options.subscribeKey)
        return failure(400, "Invalid Key");
    const std::string& channel = segments[4];
    std::string text = request.recorded.body;
    if (!isPost) {
        text = segments[6];
        for (size_t i = 7; i < segments.size(); ++i)
            text += "/" + segments[i];
    }
    {
        auto lock = hub_.lock();
        if (!hub_.isAuthorized(request.param("auth")))
            return PubSubReplies::forbidden({channel}, {});
        // Checked before parsing, so an oversized body costs nothing more.
        if (encodedLength(text) + channel.size() > options.maximumMessageSize)
            return PubSubHTTPAnswer::json(
                413, nlohmann::json::array(
                         {0, "Message Too Large", std::to_string(hub_.lastTimetoken())}));
    }
    auto message = parseShallow(text);
    if (message.is_discarded()) return failure(400, "Invalid JSON");
    nlohmann::json meta;
    if (auto metaText = request.param("meta"); !metaText.empty()) {
        meta = parseShallow(metaText);
        if (!meta.is_object()) return failure(400, "Invalid Meta");
    }

    auto lock = hub_.lock();
    const uint64_t timetoken =
        hub_.publish(channel, std::move(message), std::move(meta), request.param("uuid"));
    return PubSubHTTPAnswer::json(200,
                                  nlohmann::json::array({1, "Sent", std::to_string(timetoken)}));
}

} // namespace qvserver

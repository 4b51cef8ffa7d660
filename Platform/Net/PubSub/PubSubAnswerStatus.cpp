#include "Platform/Net/PubSub/PubSubAnswerStatus.h"

#include "Platform/Foundation/JSON.h"
#include "Platform/Foundation/JSONParser.h"
#include "Platform/Net/PubSub/PubSubError.h"
#include "Platform/Net/URLError.h"

namespace platform {

namespace {

// Service messages are short; a longer one is cut so a hostile answer cannot flood the logs.
constexpr size_t kMaximumMessageLength = 200;

PubSubStatusCategory categoryOf(const QVError& error) {
    if (error.domain == kHTTPStatusErrorDomain) {
        if (error.code == 403) return PubSubStatusCategory::AccessDenied;
        if (error.code == 429 || error.code >= 500) return PubSubStatusCategory::NetworkIssues;
        return PubSubStatusCategory::BadRequest;
    }
    if (error.is(kURLErrorDomain, kURLErrorCannotParseResponse) ||
        error.is(kURLErrorDomain, kURLErrorDataLengthExceedsMaximum))
        return PubSubStatusCategory::MalformedResponse;
    return PubSubStatusCategory::NetworkIssues;
}

std::string serviceMessage(const nlohmann::json& body) {
    const nlohmann::json* message = nullptr;
    if (body.is_object() && body.contains("message"))
        message = &body["message"];
    else if (body.is_array() && body.size() > 1)
        message = &body[1];
    if (!message || !message->is_string()) return {};
    return message->get<std::string>().substr(0, kMaximumMessageLength);
}

std::vector<std::string> stringsAt(const nlohmann::json& payload, const char* key) {
    std::vector<std::string> names;
    auto found = payload.find(key);
    if (found == payload.end() || !found->is_array()) return names;
    for (const auto& name : *found)
        if (name.is_string()) names.push_back(name.get<std::string>());
    return names;
}

} // namespace

std::shared_ptr<const nlohmann::json> PubSubAnswerStatus::body(const HTTPResponse& response) {
    if (response.json) return response.json;
    auto parsed = parseJSON(response.body);
    return parsed ? std::make_shared<const nlohmann::json>(std::move(*parsed)) : nullptr;
}

PubSubStatus PubSubAnswerStatus::make(PubSubOperation operation, const HTTPResponse& response,
                                      const std::optional<QVError>& error) {
    PubSubStatus status;
    status.operation = operation;
    status.statusCode = response.statusCode;
    if (!error) return status;
    status.isError = true;
    status.category = categoryOf(*error);
    status.error = error;
    auto json = body(response);
    if (!json) return status;
    if (auto message = serviceMessage(*json); !message.empty())
        status.error->userInfo[kQVLocalizedDescriptionKey] = message;
    if (status.category == PubSubStatusCategory::AccessDenied && json->is_object()) {
        auto payload = json->find("payload");
        if (payload != json->end() && payload->is_object()) {
            status.affectedChannels = stringsAt(*payload, "channels");
            status.affectedChannelGroups = stringsAt(*payload, "channel-groups");
        }
    }
    return status;
}

PubSubStatus PubSubAnswerStatus::refused(PubSubOperation operation, int64_t code,
                                         const std::string& description) {
    PubSubStatus status;
    status.operation = operation;
    status.category = PubSubStatusCategory::BadRequest;
    status.isError = true;
    status.error = PubSubError::withCode(code, description);
    return status;
}

} // namespace platform

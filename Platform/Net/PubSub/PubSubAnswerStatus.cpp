/*
 * Turns an HTTP answer, or a refusal without one, into a PubSubStatus. make() takes the category
 * from the error and then adds what the body tells: the service's message replaces the error's
 * description, and a denied request lists the channels and groups concerned. body() supplies the
 * document that make() reads.
 */
#include "Platform/Net/PubSub/PubSubAnswerStatus.h"

#include "Platform/Net/PubSub/PubSubError.h"
#include "Platform/Net/PubSub/PubSubNames.h"
#include "Platform/Net/URLError.h"

namespace platform {

namespace {

// Service messages are short; a longer one is cut so a hostile answer cannot flood the logs.
constexpr size_t kMaximumMessageLength = 200;

// 403, 429 and the 5xx codes are picked out first, so 404 gives BadRequest while 503 gives
// NetworkIssues. Transport errors, a cancel included, count as NetworkIssues unless the answer was
// unreadable or too large.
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

std::string serviceMessage(JSONView body) {
    std::optional<JSONView> message;
    if (body.isObject()) {
        message = body.find("message");
    } else if (body.isArray() && body.size() > 1) {
        size_t index = 0;
        body.forEachElement([&](JSONView element) {
            // An array answer has its text in the second element: [0, "Invalid key"] gives
            // "Invalid key".
            if (index++ == 1) message = element;
        });
    }
    if (!message || !message->isString()) return {};
    return std::string(message->string().substr(0, kMaximumMessageLength));
}

} // namespace

// Error answers carry no parsed document, so their body is parsed here. Returns null when it is
// not JSON.
std::shared_ptr<const JSONDocument> PubSubAnswerStatus::body(const HTTPResponse& response) {
    if (response.document) return response.document;
    auto parsed = JSONDocument::parse(response.body);
    return parsed ? std::make_shared<const JSONDocument>(std::move(*parsed)) : nullptr;
}

PubSubStatus PubSubAnswerStatus::make(PubSubOperation operation, const HTTPResponse& response,
                                      const std::optional<QVError>& error,
                                      const JSONDocument* body) {
    PubSubStatus status;
    status.operation = operation;
    status.statusCode = response.statusCode;
    if (!error) return status;
    status.isError = true;
    status.category = categoryOf(*error);
    status.error = error;
    if (!body) return status;
    const JSONView json = body->root();
    // Changes the status's own copy of the error; without a message the original description
    // stays.
    if (auto message = serviceMessage(json); !message.empty())
        status.error->userInfo[kQVLocalizedDescriptionKey] = message;
    // Only an object body can name what was denied; otherwise both lists stay as they were.
    if (status.category == PubSubStatusCategory::AccessDenied && json.isObject()) {
        auto payload = json.find("payload");
        if (payload && payload->isObject()) {
            status.affectedChannels = PubSubNames::namesAt(*payload, "channels");
            status.affectedChannelGroups = PubSubNames::namesAt(*payload, "channel-groups");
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

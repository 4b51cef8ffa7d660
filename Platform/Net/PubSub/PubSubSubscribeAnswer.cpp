#include "Platform/Net/PubSub/PubSubSubscribeAnswer.h"

#include "Platform/Foundation/JSON.h"
#include "Platform/Net/PubSub/PubSubError.h"

#include <algorithm>
#include <cctype>

namespace platform {

namespace {

// 19 digits always fit 64 bits; timetokens have 17.
constexpr size_t kMaximumTimetokenDigits = 19;

QVError malformed(const std::string& what) {
    return PubSubError::withCode(kPubSubErrorMalformedAnswer, "Subscribe answer " + what + ".");
}

} // namespace

std::string PubSubSubscribeAnswer::timetokenText(const nlohmann::json& value) {
    if (value.is_number_unsigned()) return std::to_string(value.get<uint64_t>());
    if (!value.is_string()) return {};
    const auto& text = value.get_ref<const std::string&>();
    if (text.empty() || text.size() > kMaximumTimetokenDigits ||
        !std::all_of(text.begin(), text.end(),
                     [](unsigned char c) { return std::isdigit(c) != 0; }))
        return {};
    return text;
}

std::variant<PubSubSubscribeAnswer, QVError>
PubSubSubscribeAnswer::read(const nlohmann::json& body) {
    if (!body.is_object()) return malformed("is not an object");
    auto cursor = body.find("t");
    if (cursor == body.end() || !cursor->is_object()) return malformed("has no cursor");
    auto timetoken = cursor->find("t");
    PubSubSubscribeAnswer answer;
    answer.cursor.timetoken = timetoken == cursor->end() ? "" : timetokenText(*timetoken);
    if (answer.cursor.timetoken.empty() || answer.cursor.isHandshake())
        return malformed("has no valid timetoken");
    auto region = cursor->find("r");
    if (region != cursor->end()) {
        if (!region->is_number_integer()) return malformed("has a region that is not a number");
        answer.cursor.region = region->get<int64_t>();
    }
    auto messages = body.find("m");
    if (messages == body.end() || !messages->is_array()) return malformed("has no message list");
    answer.envelopes.reserve(messages->size());
    for (const auto& envelope : *messages)
        answer.envelopes.push_back(&envelope);
    return answer;
}

} // namespace platform

/*
 * Checks the outer form of a parsed subscribe answer and takes out its cursor and envelopes. The
 * first fault found ends the read with an error naming it; the envelopes themselves are passed on
 * unchecked, as views that stay valid only as long as the parsed body.
 */
#include "Platform/Net/PubSub/PubSubSubscribeAnswer.h"

#include "Platform/Net/PubSub/PubSubError.h"

#include <algorithm>
#include <cctype>

namespace platform {

namespace {

// 19 digits always fit 64 bits; timetokens have 17.
constexpr size_t kMaximumTimetokenDigits = 19;

// `what` completes the sentence: "has no cursor" gives "Subscribe answer has no cursor."
QVError malformed(const std::string& what) {
    return PubSubError::withCode(kPubSubErrorMalformedAnswer, "Subscribe answer " + what + ".");
}

} // namespace

std::string PubSubSubscribeAnswer::timetokenText(JSONView value) {
    // The DOM reads a non-negative integer as unsigned; the tape keeps those within 63 bits as
    // signed.
    if (value.type() == JSONView::Type::UInt64) return std::to_string(value.uint64());
    if (value.type() == JSONView::Type::Int64 && value.int64() >= 0)
        return std::to_string(value.int64());
    // Negative integers end up here as well and give the empty text that means no timetoken.
    if (!value.isString()) return {};
    const std::string_view text = value.string();
    if (text.empty() || text.size() > kMaximumTimetokenDigits ||
        !std::all_of(text.begin(), text.end(),
                     [](unsigned char c) { return std::isdigit(c) != 0; }))
        return {};
    return std::string(text);
}

std::variant<PubSubSubscribeAnswer, QVError> PubSubSubscribeAnswer::read(JSONView body) {
    if (!body.isObject()) return malformed("is not an object");
    auto cursor = body.find("t");
    if (!cursor || !cursor->isObject()) return malformed("has no cursor");
    auto timetoken = cursor->find("t");
    PubSubSubscribeAnswer answer;
    answer.cursor.timetoken = timetoken ? timetokenText(*timetoken) : "";
    // A missing timetoken and an ill-formed one both arrive as empty text. A handshake cursor is
    // refused too, since the subscribe loop would take it for one that has no position yet.
    if (answer.cursor.timetoken.empty() || answer.cursor.isHandshake())
        return malformed("has no valid timetoken");
    // The region may be absent, but one that is present must be an integer.
    if (auto region = cursor->find("r")) {
        if (region->type() != JSONView::Type::Int64 && region->type() != JSONView::Type::UInt64)
            return malformed("has a region that is not a number");
        answer.cursor.region = region->type() == JSONView::Type::Int64
                                   ? region->int64()
                                   : static_cast<int64_t>(region->uint64());
    }
    auto messages = body.find("m");
    if (!messages || !messages->isArray()) return malformed("has no message list");
    answer.envelopes.reserve(messages->size());
    messages->forEachElement(
        [&answer](JSONView envelope) { answer.envelopes.push_back(envelope); });
    return answer;
}

} // namespace platform

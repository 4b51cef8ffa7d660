#pragma once

#include "Platform/Foundation/JSONView.h"
#include "Platform/Foundation/QVError.h"
#include "Platform/Net/PubSub/PubSubCursor.h"

#include <string>
#include <variant>
#include <vector>

namespace platform {

// A subscribe answer's outer form: {"t":{"t":"<timetoken>","r":<region>},"m":[…]}.
struct PubSubSubscribeAnswer {
    PubSubCursor cursor;
    // The envelopes, still unread; they live in the parsed body.
    std::vector<JSONView> envelopes;

    // The answer, or an error saying what is wrong with its form.
    static std::variant<PubSubSubscribeAnswer, QVError> read(JSONView body);
    // A timetoken as text: 1 to 19 digits, or an unsigned integer; empty when neither.
    static std::string timetokenText(JSONView value);
};

} // namespace platform

#pragma once

#include "Platform/Foundation/QVError.h"
#include "Platform/Net/PubSub/PubSubCursor.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <variant>
#include <vector>

namespace platform {

// A subscribe answer's outer form: {"t":{"t":"<timetoken>","r":<region>},"m":[…]}.
struct PubSubSubscribeAnswer {
    PubSubCursor cursor;
    // The envelopes, still unread; they live in the parsed body.
    std::vector<const nlohmann::json*> envelopes;

    // The answer, or an error saying what is wrong with its form.
    static std::variant<PubSubSubscribeAnswer, QVError> read(const nlohmann::json& body);
    // A timetoken as text: 1 to 19 digits, or an unsigned integer; empty when neither.
    static std::string timetokenText(const nlohmann::json& value);
};

} // namespace platform

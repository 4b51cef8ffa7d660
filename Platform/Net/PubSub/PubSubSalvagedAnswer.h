#pragma once

#include "Platform/Foundation/JSONDocument.h"
#include "Platform/Net/PubSub/PubSubCursor.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace platform {

// What can still be read of a subscribe answer that does not parse as a whole (a message whose
// text is not UTF-8, for one): the cursor, and each envelope that parses on its own. The outer
// form is found by its punctuation alone, which bytes inside strings cannot disturb, so one bad
// message spoils only itself.
struct PubSubSalvagedAnswer {
    PubSubCursor cursor;
    // The envelopes that parse alone, in order.
    std::vector<std::shared_ptr<const JSONDocument>> envelopes;
    // Envelopes that do not.
    size_t unreadable = 0;

    // Empty when the body has no readable cursor in the answer's outer form.
    static std::optional<PubSubSalvagedAnswer> read(std::string_view body, size_t maximumDepth);
};

} // namespace platform

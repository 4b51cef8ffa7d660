#pragma once

#include "Platform/Foundation/URL.h"
#include "Platform/UI/DataDetectorTypes.h"
#include "Platform/UI/TextRange.h"

#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// Finds links and phone numbers in text with ICU patterns: web addresses with http or https or
// starting "www." (trailing punctuation left out), e-mail addresses (as mailto: links) and phone
// numbers of 7 to 15 digits, with an optional leading "+" and spaces, dots, dashes or brackets
// between (as tel: links with the digits only). Ranges count UTF-16 units; matches do not overlap.
class DataDetector {
public:
    using Match = std::pair<TextRange, URL>;

    static std::vector<Match> matches(std::string_view text, DataDetectorTypes types);
};

} // namespace platform

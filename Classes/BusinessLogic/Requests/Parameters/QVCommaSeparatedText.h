#pragma once

#include <string>
#include <string_view>
#include <vector>

// Lists that the server takes as one text with "," between the elements.
class QVCommaSeparatedText {
public:
    // In order, nothing added: no elements give the empty text.
    static std::string join(const std::vector<std::string>& elements);
    // The empty text gives no elements.
    static std::vector<std::string> split(std::string_view text);
};

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace server {

// Checks and small transformations of texts that arrive from clients.
class TextRules {
public:
    static bool isValidUTF8(std::string_view text);
    static std::string trimmed(std::string_view text);
    // Characters (code points) of valid UTF-8.
    static size_t characterCount(std::string_view text);
    // Letters, digits, "_" and "-", 1 to 100 of them: every identifier the server hands out,
    // and nothing that could name another path.
    static bool isIdentifier(std::string_view text);
    // One "@" between a non-empty local part and a dotted domain, no blanks, at most 254 bytes.
    static bool isEmailAddress(std::string_view text);
    // Splits at "," and drops empty pieces and the blanks around each.
    static std::vector<std::string> commaSeparated(std::string_view text);
    static std::string joined(const std::vector<std::string>& pieces, std::string_view separator);
};

} // namespace server

/*
 * Checks and reshapes client text byte by byte, without a locale or shared state. The UTF-8 check
 * comes before any use of `characterCount`, which relies on well-formed input. The splitter trims
 * its pieces with `trimmed`, so both agree on what a blank is.
 */
#include "Server/Core/TextRules.h"

#include <algorithm>

namespace server {

bool TextRules::isValidUTF8(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        auto byte = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits give the length of the sequence; 0 marks a stray continuation
        // byte or an invalid lead.
        size_t length = byte < 0x80           ? 1
                        : (byte >> 5) == 0x6  ? 2
                        : (byte >> 4) == 0xE  ? 3
                        : (byte >> 3) == 0x1E ? 4
                                              : 0;
        if (length == 0 || i + length > text.size()) return false;
        // The mask keeps the lead byte's payload bits: 0x1F for two bytes, 0x0F for three, 0x07
        // for four. For C3 A9 that is 3, then (3 << 6) | 0x29 = 0xE9, "é".
        uint32_t codePoint = length == 1 ? byte : byte & (0x7F >> length);
        for (size_t k = 1; k < length; ++k) {
            auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            codePoint = (codePoint << 6) | (next & 0x3F);
        }
        // The smallest code point that needs each length, indexed by length. Overlong forms fall
        // below it: C0 80 decodes to 0, under 0x80, and is refused. Surrogates and values past
        // 0x10FFFF are refused as well.
        static constexpr uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (codePoint < kSmallest[length] || codePoint > 0x10FFFF ||
            (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
            return false;
        }
        i += length;
    }
    return true;
}

size_t TextRules::characterCount(std::string_view text) {
    // Each code point has exactly one byte that is not a continuation byte (10xxxxxx), so counting
    // those counts code points.
    return size_t(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

std::string TextRules::trimmed(std::string_view text) {
    auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return std::string(text);
}

bool TextRules::isIdentifier(std::string_view text) {
    return !text.empty() && text.size() <= 100 && std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '_' || c == '-';
    });
}

bool TextRules::isEmailAddress(std::string_view text) {
    if (text.size() > 254 || std::count(text.begin(), text.end(), '@') != 1) return false;
    if (std::any_of(text.begin(), text.end(),
                    [](unsigned char c) { return c <= ' ' || c == 0x7F; })) {
        return false;
    }
    auto at = text.find('@');
    std::string_view domain = text.substr(at + 1);
    auto dot = domain.find('.');
    // The test for a dot comes before `domain.back()`, which must not be called on an empty
    // domain, as in "a@".
    return at > 0 && dot != std::string_view::npos && dot > 0 && domain.back() != '.' &&
           domain.find("..") == std::string_view::npos;
}

std::vector<std::string> TextRules::commaSeparated(std::string_view text) {
    std::vector<std::string> pieces;
    size_t start = 0;
    while (start <= text.size()) {
        // `find` returns npos for the last piece. Without the `min`, `end + 1` would wrap to 0 and
        // the loop would start over for ever.
        size_t end = std::min(text.find(',', start), text.size());
        std::string piece = trimmed(text.substr(start, end - start));
        if (!piece.empty()) pieces.push_back(std::move(piece));
        start = end + 1;
    }
    return pieces;
}

std::string TextRules::joined(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string result;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0) result += separator;
        result += pieces[i];
    }
    return result;
}

} // namespace server

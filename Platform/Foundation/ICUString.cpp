/*
 * Copies text between UTF-8 and ICU strings; malformed input becomes U+FFFD instead of failing.
 */
#include "Platform/Foundation/ICUString.h"

namespace platform {

icu::UnicodeString icuString(std::string_view utf8) {
    return icu::UnicodeString::fromUTF8(
        icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
}

std::string utf8String(const icu::UnicodeString& text) {
    std::string result;
    // ICU appends to the string it is given.
    text.toUTF8String(result);
    return result;
}

} // namespace platform

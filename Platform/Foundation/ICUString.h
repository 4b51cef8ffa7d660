#pragma once

#include <unicode/unistr.h>

#include <string>
#include <string_view>

namespace platform {

// ICU works in UTF-16; the platform's strings are UTF-8.
icu::UnicodeString icuString(std::string_view utf8);
std::string utf8String(const icu::UnicodeString& text);

} // namespace platform

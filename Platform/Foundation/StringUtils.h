#pragma once

#include "Platform/Foundation/FormatArgument.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Removes leading and trailing Unicode white space, line breaks included.
std::string trimmingWhitespaceAndNewlines(std::string_view text);
// Full Unicode case mapping, independent of the current locale (as the platform's plain forms).
std::string lowercaseString(std::string_view text);
std::string uppercaseString(std::string_view text);
// The first letter of every word in upper case, every other letter in lower case.
std::string capitalizedString(std::string_view text);
// Maps A-Z and a-z only, leaving every other byte alone whatever the locale: for protocol words
// (schemes, header names, media types, methods, region codes), which are ASCII by definition.
char lowercasedASCII(char c);
std::string lowercasedASCII(std::string_view text);
std::string uppercasedASCII(std::string_view text);
bool equalsIgnoringASCIICase(std::string_view lhs, std::string_view rhs);
// True for nil and for the empty string, the way a message to nil answers 0 on the platform.
bool isNilOrEmpty(const std::optional<std::string>& text);
bool isValidUTF8(std::string_view text);

// A sentence of the interface that starts with a name: a paragraph takes the direction of its first
// strong letter, so a name in a right-to-left script would turn the whole sentence around. Such a
// sentence gets a left-to-right mark in front; any other comes back as it is.
std::string leftToRightSentence(std::string_view sentence);

// Lengths and ranges count UTF-16 code units, as the platform's strings and text fields do.
std::size_t utf16Length(std::string_view text);
// nullopt when the range runs past the end or cuts a character in two.
std::optional<std::string> substringWithUTF16Range(std::string_view text, std::size_t location,
                                                   std::size_t length);

// Formats with the platform's conversions: %@ and %s (text), %d %i %ld %li %lld (signed),
// %u %lu %llu (unsigned), %x %X (hex), %f and %.Nf, %%; flags "-", "0", "+" and a width. nil
// writes "(null)". A number given for %@ is written in decimal, a text given for a number is
// written as text; a missing argument writes nothing and an unknown conversion stays as it is.
std::string stringWithFormatArguments(std::string_view format,
                                      const std::vector<FormatArgument>& arguments);

template <typename... Arguments>
std::string stringWithFormat(std::string_view format, const Arguments&... arguments) {
    return stringWithFormatArguments(format, {FormatArgument(arguments)...});
}

} // namespace platform

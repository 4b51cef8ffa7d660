/*
 * Helpers for UTF-8 text: trimming, case mapping, lengths and ranges counted in UTF-16 units, and
 * a printf-like formatter. Forward walks over code points go through nextCodePoint, so ill-formed
 * bytes are met in the same way throughout. The formatter is a pipeline: stringWithFormatArguments
 * scans the format, readConversion parses each conversion, and render turns the argument into
 * text, which withSign and padded finish. The functions share no mutable state.
 */
#include "Platform/Foundation/StringUtils.h"

#include "Platform/Foundation/ICUString.h"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace platform {

namespace {

// Walks UTF-8 the way ICU does: an ill-formed sequence counts as one U+FFFD.
UChar32 nextCodePoint(std::string_view text, std::size_t& offset) {
    // The caller must pass an offset below text.size(), since U8_NEXT reads a byte before it
    // checks for the end. An ill-formed sequence comes back as a negative value, which callers
    // test for.
    auto length = static_cast<int32_t>(text.size());
    auto index = static_cast<int32_t>(offset);
    UChar32 c;
    U8_NEXT(reinterpret_cast<const uint8_t*>(text.data()), index, length, c);
    offset = static_cast<std::size_t>(index);
    return c;
}

// A code point above U+FFFF takes a surrogate pair: U+1F600 counts 2. The negative value of an
// ill-formed sequence counts 1, as U+FFFD would.
std::size_t utf16Units(UChar32 c) {
    return c > 0xFFFF ? 2 : 1;
}

// An absent precision differs from a precision of 0: "%f" writes six decimals, while "%.f" reads
// no digits after the point and writes none.
struct Conversion {
    bool leftAlign = false;
    bool zeroPad = false;
    bool plusSign = false;
    bool spaceSign = false;
    std::size_t width = 0;
    std::optional<std::size_t> precision;
    char kind = 0;
};

// These limits bound how much output a format string can ask for, and fixed() relies on the
// precision limit to size its buffer.
constexpr std::size_t kMaxWidth = 1024;
constexpr std::size_t kMaxPrecision = 100;

// Clamping at every digit keeps the product from overflowing, yet all digits are consumed. With a
// limit of 1024, "5000" goes 5, 50, 500, 1024. No digits at all gives 0.
std::size_t readNumber(std::string_view format, std::size_t& i, std::size_t limit) {
    std::size_t value = 0;
    while (i < format.size() && format[i] >= '0' && format[i] <= '9') {
        value = std::min(limit, value * 10 + std::size_t(format[i] - '0'));
        ++i;
    }
    return value;
}

// Parses one conversion after "%"; false when the format ends inside it.
bool readConversion(std::string_view format, std::size_t& i, Conversion& conversion) {
    // Flags may come in any order and repeat. Leading zeros are taken here, so "08" means the zero
    // flag and a width of 8.
    for (; i < format.size(); ++i) {
        char c = format[i];
        if (c == '-') {
            conversion.leftAlign = true;
        } else if (c == '0') {
            conversion.zeroPad = true;
        } else if (c == '+') {
            conversion.plusSign = true;
        } else if (c == ' ') {
            conversion.spaceSign = true;
        } else {
            break;
        }
    }
    conversion.width = readNumber(format, i, kMaxWidth);
    if (i < format.size() && format[i] == '.') {
        ++i;
        conversion.precision = readNumber(format, i, kMaxPrecision);
    }
    // Length modifiers are skipped because the argument carries its own type: "%d" and "%lld" give
    // the same text.
    while (i < format.size() &&
           std::string_view("hlqLjzt").find(format[i]) != std::string_view::npos)
        ++i;
    // On success i stays on the conversion letter, not after it; the caller's loop steps over it.
    if (i >= format.size()) return false;
    conversion.kind = format[i];
    return true;
}

std::string shortestDecimal(double number) {
    std::array<char, 64> buffer{};
    auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), number);
    return std::string(buffer.data(), result.ptr);
}

template <typename Integer> std::string integerText(Integer number, int base) {
    std::array<char, 72> buffer{};
    auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), number, base);
    return std::string(buffer.data(), result.ptr);
}

std::string describe(const FormatArgument::Value& value) {
    if (std::holds_alternative<std::monostate>(value)) return "(null)";
    if (auto text = std::get_if<std::string>(&value)) return *text;
    if (auto number = std::get_if<int64_t>(&value)) return integerText(*number, 10);
    if (auto number = std::get_if<uint64_t>(&value)) return integerText(*number, 10);
    return shortestDecimal(std::get<double>(value));
}

// The value must hold a number: std::get throws for text or nil, so render handles those first. An
// unsigned value above the signed range wraps, the largest one to -1.
int64_t asSigned(const FormatArgument::Value& value) {
    if (auto number = std::get_if<int64_t>(&value)) return *number;
    if (auto number = std::get_if<uint64_t>(&value)) return static_cast<int64_t>(*number);
    double number = std::get<double>(value);
    // Casting NaN or an out-of-range double to an integer is undefined, so these cases go first.
    // The bound is 2^63, the first double too large for int64_t. The final cast drops the
    // fraction: -2.7 gives -2.
    if (std::isnan(number)) return 0;
    if (number >= 9.2233720368547758e18) return std::numeric_limits<int64_t>::max();
    if (number <= -9.2233720368547758e18) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(number);
}

// Needs a number, as asSigned does. Integers beyond 2^53 may be rounded to a neighbouring double.
double asDouble(const FormatArgument::Value& value) {
    if (auto number = std::get_if<int64_t>(&value)) return static_cast<double>(*number);
    if (auto number = std::get_if<uint64_t>(&value)) return static_cast<double>(*number);
    return std::get<double>(value);
}

// The longest finite result has a sign, 309 digits, a point and 100 decimals, 411 characters in
// all, so it fits the buffer. Raising kMaxPrecision means checking this size again.
std::string fixed(double number, std::size_t precision) {
    std::array<char, 512> buffer{};
    auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), number,
                                std::chars_format::fixed, static_cast<int>(precision));
    if (result.ec != std::errc()) return shortestDecimal(number);
    return std::string(buffer.data(), result.ptr);
}

// A negative number keeps its own minus, and "+" wins over a space when both flags are given.
std::string withSign(std::string digits, const Conversion& conversion) {
    if (!digits.empty() && digits.front() != '-') {
        if (conversion.plusSign) return "+" + digits;
        if (conversion.spaceSign) return " " + digits;
    }
    return digits;
}

// Width counts UTF-16 units, not bytes, and never shortens the text. Zeros go after the sign, so
// "-5" at width 4 becomes "-005"; left alignment overrides them.
std::string padded(std::string text, const Conversion& conversion, bool numeric) {
    std::size_t length = utf16Length(text);
    if (length >= conversion.width) return text;
    std::size_t missing = conversion.width - length;
    if (conversion.leftAlign) return text + std::string(missing, ' ');
    if (conversion.zeroPad && numeric) {
        std::size_t signLength =
            (!text.empty() && std::string_view("+- ").find(text.front()) != std::string_view::npos)
                ? 1
                : 0;
        return text.insert(signLength, missing, '0');
    }
    return std::string(missing, ' ') + text;
}

// Must list the same letters as the switch in render: one listed only here would use up an
// argument and write nothing, and one handled only there would never be reached.
constexpr std::string_view kConversions = "@sdiuxXfF";

// Text or nil given to a numeric conversion is padded with spaces even under the zero flag, and
// never reaches asSigned or asDouble.
void render(const Conversion& conversion, const FormatArgument::Value& value, std::string& out) {
    bool textual =
        std::holds_alternative<std::monostate>(value) || std::holds_alternative<std::string>(value);
    switch (conversion.kind) {
    case '@':
    case 's':
        out += padded(describe(value), conversion, false);
        return;
    case 'd':
    case 'i':
        out += textual ? padded(describe(value), conversion, false)
                       : padded(withSign(integerText(asSigned(value), 10), conversion), conversion,
                                true);
        return;
    case 'u':
    case 'x':
    case 'X': {
        if (textual) {
            out += padded(describe(value), conversion, false);
            return;
        }
        // A negative number shows its two's complement bits, so -1 in "%x" gives sixteen f's. A
        // double passes through asSigned and is held to the signed range.
        auto number = std::holds_alternative<uint64_t>(value) ? std::get<uint64_t>(value)
                                                              : uint64_t(asSigned(value));
        std::string digits = integerText(number, conversion.kind == 'u' ? 10 : 16);
        if (conversion.kind == 'X') {
            std::transform(digits.begin(), digits.end(), digits.begin(),
                           [](char c) { return c >= 'a' && c <= 'f' ? char(c - 'a' + 'A') : c; });
        }
        out += padded(digits, conversion, true);
        return;
    }
    case 'f':
    case 'F':
        out += textual ? padded(describe(value), conversion, false)
                       : padded(withSign(fixed(asDouble(value), conversion.precision.value_or(6)),
                                         conversion),
                                conversion, true);
        return;
    default:
        return;
    }
}

} // namespace

std::string trimmingWhitespaceAndNewlines(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t next = start;
        UChar32 c = nextCodePoint(text, next);
        // An ill-formed sequence stops the trimming and is kept.
        if (c < 0 || !u_isUWhiteSpace(c)) break;
        start = next;
    }
    std::size_t end = text.size();
    // Walks back no further than start. Text of white space alone has start at its end already, so
    // this loop is skipped and the result is empty.
    while (end > start) {
        auto index = static_cast<int32_t>(end);
        UChar32 c;
// ICU's macro casts in C style.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wold-style-cast"
        U8_PREV(reinterpret_cast<const uint8_t*>(text.data()), static_cast<int32_t>(start), index,
                c);
#pragma GCC diagnostic pop
        if (c < 0 || !u_isUWhiteSpace(c)) break;
        end = static_cast<std::size_t>(index);
    }
    return std::string(text.substr(start, end - start));
}

std::string lowercaseString(std::string_view text) {
    return utf8String(icuString(text).toLower(icu::Locale::getRoot()));
}

// The result can differ in length from the input: "ß" becomes "SS".
std::string uppercaseString(std::string_view text) {
    return utf8String(icuString(text).toUpper(icu::Locale::getRoot()));
}

// With a null iterator ICU finds the word boundaries itself: "hELLO wORLD" becomes "Hello World".
std::string capitalizedString(std::string_view text) {
    return utf8String(icuString(text).toTitle(nullptr, icu::Locale::getRoot()));
}

char lowercasedASCII(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string lowercasedASCII(std::string_view text) {
    std::string result(text);
    for (char& c : result)
        c = lowercasedASCII(c);
    return result;
}

std::string uppercasedASCII(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return result;
}

// Passing both ends makes strings of different lengths unequal without reading past the shorter
// one.
bool equalsIgnoringASCIICase(std::string_view lhs, std::string_view rhs) {
    return std::equal(lhs.begin(), lhs.end(), rhs.begin(), rhs.end(),
                      [](char a, char b) { return lowercasedASCII(a) == lowercasedASCII(b); });
}

bool isNilOrEmpty(const std::optional<std::string>& text) {
    return !text || text->empty();
}

bool isValidUTF8(std::string_view text) {
    std::size_t offset = 0;
    while (offset < text.size()) {
        if (nextCodePoint(text, offset) < 0) return false;
    }
    return true;
}

std::string leftToRightSentence(std::string_view sentence) {
    constexpr std::string_view kLeftToRightMark = "\u200E";
    std::size_t offset = 0;
    // Digits, spaces and punctuation have no strong direction, so the search passes over them.
    while (offset < sentence.size()) {
        switch (u_charDirection(nextCodePoint(sentence, offset))) {
        case U_LEFT_TO_RIGHT:
            return std::string(sentence);
        case U_RIGHT_TO_LEFT:
        case U_RIGHT_TO_LEFT_ARABIC:
            return std::string(kLeftToRightMark) + std::string(sentence);
        default:
            break;
        }
    }
    return std::string(sentence);
}

std::size_t utf16Length(std::string_view text) {
    std::size_t length = 0;
    std::size_t offset = 0;
    while (offset < text.size())
        length += utf16Units(nextCodePoint(text, offset));
    return length;
}

std::optional<std::string> substringWithUTF16Range(std::string_view text, std::size_t location,
                                                   std::size_t length) {
    // Checked first, because the sum below would otherwise wrap round to a small end.
    if (location > std::numeric_limits<std::size_t>::max() - length) return std::nullopt;
    std::size_t end = location + length;
    std::size_t units = 0;
    std::size_t offset = 0;
    std::optional<std::size_t> startByte;
    std::optional<std::size_t> endByte;
    // Both positions are tested before the end of the text, so a range may end there or be empty.
    // In "a", U+1F600, "b" the boundaries are 0, 1, 3 and 4: location 1 with length 2 gives the
    // middle character, while length 1 ends at 2, which is stepped over, and gives nullopt.
    while (true) {
        if (units == location) startByte = offset;
        if (units == end) {
            endByte = offset;
            break;
        }
        if (units > end || offset >= text.size()) break;
        units += utf16Units(nextCodePoint(text, offset));
    }
    if (!startByte || !endByte) return std::nullopt;
    return std::string(text.substr(*startByte, *endByte - *startByte));
}

std::string stringWithFormatArguments(std::string_view format,
                                      const std::vector<FormatArgument>& arguments) {
    std::string out;
    out.reserve(format.size());
    std::size_t next = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') {
            out += format[i];
            continue;
        }
        // Only two adjacent percent signs are an escape, and they use up no argument.
        if (i + 1 < format.size() && format[i + 1] == '%') {
            out += '%';
            ++i;
            continue;
        }
        std::size_t start = i;
        ++i;
        Conversion conversion;
        // A format that ends inside a conversion keeps its tail as written, so "100%" comes out
        // whole.
        if (!readConversion(format, i, conversion)) {
            out += format.substr(start);
            break;
        }
        // An unknown conversion takes no argument; the next known one gets it.
        if (kConversions.find(conversion.kind) == std::string_view::npos) {
            out += format.substr(start, i - start + 1);
            continue;
        }
        if (next >= arguments.size()) continue;
        render(conversion, arguments[next++].value(), out);
    }
    return out;
}

} // namespace platform

#pragma once

#include "Platform/Foundation/QVError.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class RegularExpressionOptions : unsigned {
    None = 0,
    CaseInsensitive = 1,
    // "^" and "$" match at line breaks too (multiline).
    AnchorsMatchLines = 2,
    // "." matches line breaks too (dot-all).
    DotMatchesLineSeparators = 4,
};

constexpr RegularExpressionOptions operator|(RegularExpressionOptions a,
                                             RegularExpressionOptions b) {
    return RegularExpressionOptions(unsigned(a) | unsigned(b));
}

// A compiled ICU regular expression (the platform's syntax: lookbehind, possessive quantifiers,
// \w, named groups) over UTF-8 text. Safe to share between threads.
class RegularExpression {
public:
    // Error domain and code of a pattern that does not compile, as the platform reports them.
    static constexpr const char* kErrorDomain = "NSCocoaErrorDomain";
    static constexpr int64_t kInvalidPatternCode = 2048;
    // The location of a group that took no part in the match.
    static constexpr std::size_t kNotFound = static_cast<std::size_t>(-1);

    struct Range {
        std::size_t location = kNotFound;
        std::size_t length = 0;
        bool operator==(const Range&) const = default;
    };
    struct Group {
        // nullopt when the group took no part in the match.
        std::optional<std::string> text;
        // Byte offsets into the UTF-8 text.
        Range bytes;
        // UTF-16 offsets, as the platform and the text fields count characters.
        Range utf16;
    };
    struct Match {
        // Group 0 is the whole match, then one entry per capture group.
        std::vector<Group> groups;
        const std::string& text() const { return *groups.front().text; }
    };

    // nullopt, and the reason in `error` when given, for a pattern that does not compile.
    static std::optional<RegularExpression>
    create(std::string_view pattern,
           RegularExpressionOptions options = RegularExpressionOptions::None,
           QVError* error = nullptr);

    const std::string& pattern() const { return pattern_; }
    std::size_t numberOfCaptureGroups() const;

    // True when the whole text matches.
    bool matches(std::string_view text) const;
    std::optional<Match> firstMatch(std::string_view text) const;
    std::vector<Match> allMatches(std::string_view text) const;
    // The template may name groups as $1 or ${name}; "\$" is a literal dollar sign. A template
    // naming a group the pattern does not have leaves the text unchanged.
    std::string replaceAll(std::string_view text, std::string_view replacementTemplate) const;

private:
    struct Compiled;
    RegularExpression(std::string pattern, std::shared_ptr<const Compiled> compiled);
    std::vector<Match> find(std::string_view text, bool firstOnly) const;

    std::string pattern_;
    std::shared_ptr<const Compiled> compiled_;
};

} // namespace platform

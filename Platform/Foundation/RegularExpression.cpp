/*
 * Runs ICU regular expressions over UTF-8 text and reports each matched group in both byte and
 * UTF-16 offsets. A pattern is compiled once into an object that copies share, and each query
 * makes its own matcher from it, so queries share no match state. Searches read the UTF-8 bytes in
 * place, while replacing converts the text to UTF-16 and back. When ICU fails during a query, the
 * caller gets zero, false, the matches found so far or the unchanged text, not an error.
 */
#include "Platform/Foundation/RegularExpression.h"

#include "Platform/Foundation/ICUString.h"

#include <unicode/regex.h>
#include <unicode/utext.h>
#include <unicode/utf8.h>

namespace platform {

namespace {

uint32_t icuFlags(RegularExpressionOptions options) {
    uint32_t flags = 0;
    auto has = [&](RegularExpressionOptions option) {
        return (unsigned(options) & unsigned(option)) != 0;
    };
    // Each option is its own bit and is tested separately, so a combined value such as 1 | 4 sets
    // both ICU flags.
    if (has(RegularExpressionOptions::CaseInsensitive)) flags |= UREGEX_CASE_INSENSITIVE;
    if (has(RegularExpressionOptions::AnchorsMatchLines)) flags |= UREGEX_MULTILINE;
    if (has(RegularExpressionOptions::DotMatchesLineSeparators)) flags |= UREGEX_DOTALL;
    return flags;
}

// UTF-16 offset of every byte offset that starts a character, and of the end.
std::vector<std::size_t> utf16Offsets(std::string_view text) {
    // Every byte of a character gets the offset of its first byte. For "a", U+1F600, "b" the six
    // bytes map to 0, 1, 1, 1, 1, 3 and the end to 4.
    std::vector<std::size_t> offsets(text.size() + 1, 0);
    auto length = static_cast<int32_t>(text.size());
    int32_t index = 0;
    std::size_t units = 0;
    while (index < length) {
        int32_t start = index;
        UChar32 c;
        U8_NEXT(reinterpret_cast<const uint8_t*>(text.data()), index, length, c);
        for (int32_t i = start; i < index; ++i)
            offsets[std::size_t(i)] = units;
        // Characters above U+FFFF take a surrogate pair. U8_NEXT yields a negative value for
        // ill-formed bytes, which count as one unit.
        units += c > 0xFFFF ? 2 : 1;
    }
    offsets[text.size()] = units;
    return offsets;
}

// ICU allocates the UText, so unique_ptr must release it through utext_close, not delete.
struct UTextCloser {
    void operator()(UText* text) const { utext_close(text); }
};

} // namespace

// Defined here so that the header needs no ICU types.
struct RegularExpression::Compiled {
    std::unique_ptr<icu::RegexPattern> pattern;
};

RegularExpression::RegularExpression(std::string pattern, std::shared_ptr<const Compiled> compiled)
    : pattern_(std::move(pattern)), compiled_(std::move(compiled)) {}

std::optional<RegularExpression> RegularExpression::create(std::string_view pattern,
                                                           RegularExpressionOptions options,
                                                           QVError* error) {
    UParseError parseError{};
    UErrorCode status = U_ZERO_ERROR;
    auto compiled = std::make_shared<Compiled>();
    compiled->pattern.reset(
        icu::RegexPattern::compile(icuString(pattern), icuFlags(options), parseError, status));
    if (U_FAILURE(status) || !compiled->pattern) {
        // `error` is written only on failure; a successful call leaves its old content.
        if (error) {
            *error = QVError{kErrorDomain,
                             kInvalidPatternCode,
                             {{kQVLocalizedDescriptionKey,
                               "The pattern \"" + std::string(pattern) + "\" is invalid (" +
                                   u_errorName(status) + " at offset " +
                                   std::to_string(parseError.offset) + ")."}}};
        }
        return std::nullopt;
    }
    return RegularExpression(std::string(pattern), std::move(compiled));
}

std::size_t RegularExpression::numberOfCaptureGroups() const {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::RegexMatcher> matcher(compiled_->pattern->matcher(status));
    return U_SUCCESS(status) ? std::size_t(matcher->groupCount()) : 0;
}

bool RegularExpression::matches(std::string_view text) const {
    UErrorCode status = U_ZERO_ERROR;
    // The UText refers to the caller's bytes without copying them. Declared before the matcher, it
    // is closed after the matcher is gone.
    std::unique_ptr<UText, UTextCloser> input(
        utext_openUTF8(nullptr, text.data(), int64_t(text.size()), &status));
    std::unique_ptr<icu::RegexMatcher> matcher(compiled_->pattern->matcher(status));
    // One check covers both calls, since ICU functions do nothing when handed a failed status.
    if (U_FAILURE(status)) return false;
    matcher->reset(input.get());
    bool matched = matcher->matches(status);
    return U_SUCCESS(status) && matched;
}

std::optional<RegularExpression::Match> RegularExpression::firstMatch(std::string_view text) const {
    auto found = find(text, true);
    if (found.empty()) return std::nullopt;
    return std::move(found.front());
}

std::vector<RegularExpression::Match> RegularExpression::allMatches(std::string_view text) const {
    return find(text, false);
}

std::vector<RegularExpression::Match> RegularExpression::find(std::string_view text,
                                                              bool firstOnly) const {
    std::vector<Match> matches;
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UText, UTextCloser> input(
        utext_openUTF8(nullptr, text.data(), int64_t(text.size()), &status));
    std::unique_ptr<icu::RegexMatcher> matcher(compiled_->pattern->matcher(status));
    if (U_FAILURE(status)) return matches;
    matcher->reset(input.get());

    std::vector<std::size_t> offsets;
    int32_t groupCount = matcher->groupCount();
    while (matcher->find(status) && U_SUCCESS(status)) {
        // Built at the first match and reused for later ones, so a text without matches skips this
        // pass.
        if (offsets.empty()) offsets = utf16Offsets(text);
        Match match;
        // groupCount() leaves out group 0, hence `<=`: "(a)(b)" counts 2 and gives three entries.
        for (int32_t group = 0; group <= groupCount; ++group) {
            // For UTF-8 input ICU's native indexes are byte offsets.
            int64_t start = matcher->start64(group, status);
            int64_t end = matcher->end64(group, status);
            Group captured;
            // A group that took no part has start -1 and keeps its defaults. An empty match has
            // end equal to start and passes, with empty text and length 0.
            if (U_SUCCESS(status) && start >= 0 && end >= start) {
                auto from = std::size_t(start);
                auto to = std::size_t(end);
                captured.text = std::string(text.substr(from, to - from));
                captured.bytes = {from, to - from};
                captured.utf16 = {offsets[from], offsets[to] - offsets[from]};
            }
            // Added even when the group took no part, so that an entry's index stays its group
            // number.
            match.groups.push_back(std::move(captured));
        }
        matches.push_back(std::move(match));
        if (firstOnly) break;
    }
    return matches;
}

std::string RegularExpression::replaceAll(std::string_view text,
                                          std::string_view replacementTemplate) const {
    // The matcher refers to this string instead of copying it, so it must be a named local that
    // outlives the matcher.
    icu::UnicodeString input = icuString(text);
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::RegexMatcher> matcher(compiled_->pattern->matcher(input, status));
    if (U_FAILURE(status)) return std::string(text);
    icu::UnicodeString replaced = matcher->replaceAll(icuString(replacementTemplate), status);
    if (U_FAILURE(status)) return std::string(text);
    return utf8String(replaced);
}

} // namespace platform

/*
 * Runs one regular expression per kind of data over the text and turns hits into ranges with URLs.
 * The passes share one result list, and add() refuses a range that overlaps an earlier one, so
 * their order sets the priority: web addresses, then e-mail addresses, then phone numbers. The
 * list is put in text order at the end.
 */
#include "Platform/UI/DataDetector.h"

#include "Platform/Foundation/RegularExpression.h"

#include <algorithm>
#include <optional>
#include <string>

namespace platform {

namespace {

constexpr std::string_view kTrailingPunctuation = ".,;:!?)]}'\"";
constexpr size_t kMinimumPhoneDigits = 7;
constexpr size_t kMaximumPhoneDigits = 15;

const RegularExpression& webAddresses() {
    static const auto expression = *RegularExpression::create(
        R"((?<![\w@.])(?:https?://|www\.)[^\s<>"]+)", RegularExpressionOptions::CaseInsensitive);
    return expression;
}

// The address classes list capitals only, so lower-case addresses depend on CaseInsensitive.
const RegularExpression& emailAddresses() {
    static const auto expression =
        *RegularExpression::create(R"((?<![\w.%+-])[A-Z0-9._%+-]+@[A-Z0-9.-]+\.[A-Z]{2,}\b)",
                                   RegularExpressionOptions::CaseInsensitive);
    return expression;
}

// A digit at both ends with five or more digits or separators between, so at least seven
// characters but perhaps fewer digits: "12 (3) 45" matches with five, and addPhoneNumbers() drops
// it.
const RegularExpression& phoneNumbers() {
    static const auto expression =
        *RegularExpression::create(R"((?<![\w+])\+?\(?\d[\d ().-]{5,}\d(?![\w]))");
    return expression;
}

// Both comparisons are strict, so a range that starts exactly where another ends doesn't overlap
// it.
bool overlaps(const std::vector<DataDetector::Match>& found, TextRange range) {
    return std::any_of(found.begin(), found.end(), [&](const auto& match) {
        return match.first.location < range.end() && range.location < match.first.end();
    });
}

void add(std::vector<DataDetector::Match>& found, TextRange range, std::optional<URL> url) {
    if (url && range.length > 0 && !overlaps(found, range)) found.emplace_back(range, *url);
}

// Web addresses end before trailing punctuation, which is ASCII, one UTF-16 unit each.
void addWebAddresses(std::string_view text, std::vector<DataDetector::Match>& found) {
    for (const auto& match : webAddresses().allMatches(text)) {
        std::string address = match.text();
        TextRange range{match.groups[0].utf16.location, match.groups[0].utf16.length};
        while (!address.empty() && kTrailingPunctuation.find(address.back()) != std::string::npos) {
            address.pop_back();
            --range.length;
        }
        const bool hasScheme = address.find("://") != std::string::npos;
        add(found, range, URL::parse(hasScheme ? address : "http://" + address));
    }
}

void addEmailAddresses(std::string_view text, std::vector<DataDetector::Match>& found) {
    for (const auto& match : emailAddresses().allMatches(text)) {
        const auto& whole = match.groups[0].utf16;
        add(found, {whole.location, whole.length}, URL::parse("mailto:" + match.text()));
    }
}

void addPhoneNumbers(std::string_view text, std::vector<DataDetector::Match>& found) {
    for (const auto& match : phoneNumbers().allMatches(text)) {
        const std::string& number = match.text();
        std::string digits = number.front() == '+' ? "+" : "";
        for (char c : number) {
            if (c >= '0' && c <= '9') digits += c;
        }
        // The leading "+" is kept in digits but not counted: "+1 555-0100" gives "+15550100", nine
        // characters but eight digits.
        const size_t count = digits.size() - (number.front() == '+' ? 1 : 0);
        if (count < kMinimumPhoneDigits || count > kMaximumPhoneDigits) continue;
        const auto& whole = match.groups[0].utf16;
        add(found, {whole.location, whole.length}, URL::parse("tel:" + digits));
    }
}

} // namespace

std::vector<DataDetector::Match> DataDetector::matches(std::string_view text,
                                                       DataDetectorTypes types) {
    std::vector<Match> found;
    if (contains(types, DataDetectorTypes::Link)) {
        addWebAddresses(text, found);
        addEmailAddresses(text, found);
    }
    // Without Link the list is still empty here, so digits inside a web address can come out as a
    // phone number.
    if (contains(types, DataDetectorTypes::PhoneNumber)) addPhoneNumbers(text, found);
    // Ranges in the list are non-empty and don't overlap, so no two start at the same place and
    // the unstable sort has one possible result.
    std::sort(found.begin(), found.end(),
              [](const auto& a, const auto& b) { return a.first.location < b.first.location; });
    return found;
}

} // namespace platform

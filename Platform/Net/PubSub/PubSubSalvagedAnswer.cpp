/*
 * Cuts a JSON text into raw pieces by punctuation, then hands each piece to the real parser. read
 * splits the body into members, rebuilds a small answer from the cursor alone so that
 * PubSubSubscribeAnswer checks it, and splits the message list into elements that are parsed one
 * by one. The pieces are views into the body, which must outlive the call. A broken element is
 * counted, while broken outer punctuation or a bad cursor ends the read with no result.
 */
#include "Platform/Net/PubSub/PubSubSalvagedAnswer.h"

#include "Platform/Net/PubSub/PubSubSubscribeAnswer.h"

#include <map>
#include <string>
#include <variant>

namespace platform {

namespace {

constexpr size_t kNowhere = std::string_view::npos;

size_t skipSpace(std::string_view text, size_t at) {
    while (at < text.size() &&
           (text[at] == ' ' || text[at] == '\t' || text[at] == '\n' || text[at] == '\r'))
        ++at;
    return at;
}

// Where the string opening at `at` ends (after its closing quote), or kNowhere.
size_t stringEnd(std::string_view text, size_t at) {
    for (size_t i = at + 1; i < text.size(); ++i) {
        // The byte after a backslash is stepped over, so an escaped quote does not end the string.
        if (text[i] == '\\')
            ++i;
        else if (text[i] == '"')
            return i + 1;
    }
    return kNowhere;
}

// Where the value starting at `at` ends, walked without recursing; kNowhere when it does not end
// within the text.
size_t valueEnd(std::string_view text, size_t at) {
    if (at >= text.size()) return kNowhere;
    if (text[at] == '"') return stringEnd(text, at);
    if (text[at] != '{' && text[at] != '[') {
        constexpr std::string_view kDelimiters = ",}] \t\r\n";
        size_t end = at;
        while (end < text.size() && kDelimiters.find(text[end]) == std::string_view::npos)
            ++end;
        // An empty value is refused here, so `[1,,2]` and `[1,]` fail as a whole.
        return end > at ? end : kNowhere;
    }
    // Both bracket kinds share one count, so a mismatched pair such as `[1}` still ends a value;
    // parsing the piece later rejects it. The first character is an opener, so depth is 1 before
    // any closer lowers it.
    size_t depth = 0;
    for (size_t i = at; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            i = stringEnd(text, i);
            if (i == kNowhere) return kNowhere;
            // stringEnd points past the closing quote and the loop adds one more, so step back to
            // miss no character.
            --i;
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if ((c == '}' || c == ']') && --depth == 0) {
            return i + 1;
        }
    }
    return kNowhere;
}

// The members of the object or the elements of the array at `at`, as raw text; empty when its
// punctuation is broken.
std::optional<std::vector<std::pair<std::string_view, std::string_view>>>
split(std::string_view text, size_t at) {
    if (at >= text.size() || (text[at] != '{' && text[at] != '[')) return std::nullopt;
    const bool object = text[at] == '{';
    const char close = object ? '}' : ']';
    std::vector<std::pair<std::string_view, std::string_view>> parts;
    at = skipSpace(text, at + 1);
    // An empty list is a valid result, distinct from nullopt.
    if (at < text.size() && text[at] == close) return parts;
    for (;;) {
        std::string_view name;
        if (object) {
            const size_t nameEnd =
                at < text.size() && text[at] == '"' ? stringEnd(text, at) : kNowhere;
            if (nameEnd == kNowhere) return std::nullopt;
            // For `"t":` at 0, nameEnd is 3 and the name is the 1 character from index 1. Escapes
            // stay undecoded.
            name = text.substr(at + 1, nameEnd - at - 2);
            at = skipSpace(text, nameEnd);
            if (at >= text.size() || text[at] != ':') return std::nullopt;
            at = skipSpace(text, at + 1);
        }
        const size_t end = valueEnd(text, at);
        if (end == kNowhere) return std::nullopt;
        parts.emplace_back(name, text.substr(at, end - at));
        at = skipSpace(text, end);
        if (at >= text.size()) return std::nullopt;
        if (text[at] == close) return parts;
        if (text[at] != ',') return std::nullopt;
        at = skipSpace(text, at + 1);
    }
}

} // namespace

std::optional<PubSubSalvagedAnswer> PubSubSalvagedAnswer::read(std::string_view body,
                                                               size_t maximumDepth) {
    const auto members = split(body, skipSpace(body, 0));
    if (!members) return std::nullopt;
    // When a name comes twice, the later value wins.
    std::map<std::string_view, std::string_view> found;
    for (const auto& [name, value] : *members)
        found[name] = value;
    if (!found.contains("t") || !found.contains("m")) return std::nullopt;
    // The cursor alone, in the answer's own form, read as any answer is.
    const auto cursorOnly =
        JSONDocument::parse("{\"t\":" + std::string(found["t"]) + ",\"m\":[]}", maximumDepth);
    if (!cursorOnly) return std::nullopt;
    auto answer = PubSubSubscribeAnswer::read(cursorOnly->root());
    if (!std::holds_alternative<PubSubSubscribeAnswer>(answer)) return std::nullopt;
    // split takes objects too, so the bracket check keeps an object from passing as the message
    // list.
    const auto elements = found["m"].starts_with('[') ? split(found["m"], 0) : std::nullopt;
    if (!elements) return std::nullopt;
    PubSubSalvagedAnswer salvaged;
    salvaged.cursor = std::get<PubSubSubscribeAnswer>(answer).cursor;
    for (const auto& [unnamed, element] : *elements) {
        if (auto envelope = JSONDocument::parse(element, maximumDepth))
            salvaged.envelopes.push_back(
                std::make_shared<const JSONDocument>(std::move(*envelope)));
        else
            ++salvaged.unreadable;
    }
    return salvaged;
}

} // namespace platform

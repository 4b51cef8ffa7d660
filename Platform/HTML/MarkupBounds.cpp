/*
 * Copies markup in one pass while counting tags and words and tracking element depth, without
 * building a tree. Tags past the depth limit are dropped but still counted, and too many nodes
 * reject the whole input. Comments are removed, and the content of raw-text elements is skipped as
 * a block so that a "<" in a script is not taken for a tag.
 */
#include "Platform/HTML/MarkupBounds.h"

#include "Platform/Foundation/StringUtils.h"

#include <array>

namespace platform {

namespace {

// These have no closing tag, so counting them as open would let a run of line breaks use up the
// depth. Expects a lowercase name.
bool isVoid(std::string_view name) {
    static constexpr std::array<std::string_view, 14> kVoid = {
        "area",  "base", "br",   "col",   "embed",  "hr",    "img",
        "input", "link", "meta", "param", "source", "track", "wbr"};
    for (auto element : kVoid)
        if (name == element) return true;
    return false;
}

// Elements whose content is text up to their closing tag.
bool isRawText(std::string_view name) {
    return name == "script" || name == "style" || name == "textarea" || name == "title";
}

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

bool isNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
}

// Where the closing tag of a raw-text element begins, or the end.
size_t closingTag(std::string_view html, size_t from, std::string_view name) {
    for (size_t at = html.find("</", from); at != std::string_view::npos;
         at = html.find("</", at + 2)) {
        if (at + 2 + name.size() > html.size()) break;
        if (lowercasedASCII(html.substr(at + 2, name.size())) == name) return at;
    }
    return html.size();
}

} // namespace

std::optional<std::string> MarkupBounds::bounded(std::string_view html) {
    std::string out;
    out.reserve(html.size());
    size_t depth = 0;
    size_t nodes = 0;
    bool inWord = false;
    size_t at = 0;
    while (at < html.size()) {
        const char c = html[at];
        if (c != '<') {
            const bool space = isSpace(c);
            // A word counts once, at its first character, and a tag ends it. "<p>hi there</p>"
            // makes four nodes: two tags and two words.
            if (!space && !inWord && ++nodes > kMaximumNodes) return std::nullopt;
            inWord = !space;
            out += c;
            ++at;
            continue;
        }
        inWord = false;
        if (html.compare(at, 4, "<!--") == 0) {
            const size_t end = html.find("-->", at + 4);
            // An unterminated comment swallows the rest.
            at = end == std::string_view::npos ? html.size() : end + 3;
            continue;
        }
        const size_t close = html.find('>', at);
        if (close == std::string_view::npos) {
            out.append(html.substr(at));
            break;
        }
        const bool closing = at + 1 < html.size() && html[at + 1] == '/';
        const size_t nameStart = at + (closing ? 2 : 1);
        size_t nameEnd = nameStart;
        while (nameEnd < close && isNameCharacter(html[nameEnd]))
            ++nameEnd;
        const std::string name = lowercasedASCII(html.substr(nameStart, nameEnd - nameStart));
        std::string_view tag = html.substr(at, close + 1 - at);
        at = close + 1;
        if (name.empty()) {
            // A declaration, or a stray "<" in the text.
            out.append(tag);
            continue;
        }
        if (++nodes > kMaximumNodes) return std::nullopt;
        if (closing) {
            // A stray closing tag at depth 0 must not wrap the unsigned counter round.
            if (depth > 0) --depth;
            // Tested after the decrement, whereas an opening tag is tested before its increment,
            // so pairs are kept or dropped together. The 97th nested element opens at depth 96 and
            // is dropped; its closing tag returns to 96 and is dropped too.
            if (depth < kMaximumDepth) out.append(tag);
            continue;
        }
        const bool selfClosing = tag.size() >= 2 && tag[tag.size() - 2] == '/';
        if (depth < kMaximumDepth) out.append(tag);
        if (isRawText(name)) {
            const size_t stop = closingTag(html, at, name);
            // Past the limit the content goes with its tag, or script and style source would show
            // up as page text.
            if (depth < kMaximumDepth) out.append(html.substr(at, stop - at));
            at = stop;
            // The closing tag is left for the main loop, which lowers the depth again.
            ++depth;
            continue;
        }
        if (!selfClosing && !isVoid(name)) ++depth;
    }
    return out;
}

} // namespace platform

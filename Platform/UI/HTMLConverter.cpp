/*
 * Turns HTML into styled text in one pass from left to right. The converter at the bottom splits
 * the input into text, comments, declarations and tags, decodes character references in the text,
 * and feeds the pieces to a Builder. The Builder keeps a stack of open elements, whose effects set
 * the style of each word, and collapses white space and line breaks as it goes. Its finish comes
 * last and once, because it moves the collected runs into the result; oversized input or output
 * and invalid UTF-8 give no result.
 */
#include "Platform/UI/HTMLConverter.h"

#include "Platform/Foundation/StringUtils.h"
#include "Platform/Foundation/URL.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace platform {

namespace {

constexpr std::string_view kListIndent = "    ";

// Names are case-sensitive: "auml" and "Auml" are different letters. The size must equal the
// number of entries, because a spare slot would have an empty name and "&;" would match it.
constexpr std::array<std::pair<std::string_view, char32_t>, 64> kNamedEntities{{
    {"amp", U'&'},     {"lt", U'<'},      {"gt", U'>'},      {"quot", U'"'},     {"apos", U'\''},
    {"nbsp", 0xA0},    {"ndash", 0x2013}, {"mdash", 0x2014}, {"hellip", 0x2026}, {"lsquo", 0x2018},
    {"rsquo", 0x2019}, {"sbquo", 0x201A}, {"ldquo", 0x201C}, {"rdquo", 0x201D},  {"bdquo", 0x201E},
    {"bull", 0x2022},  {"middot", 0xB7},  {"copy", 0xA9},    {"reg", 0xAE},      {"trade", 0x2122},
    {"euro", 0x20AC},  {"pound", 0xA3},   {"yen", 0xA5},     {"cent", 0xA2},     {"deg", 0xB0},
    {"laquo", 0xAB},   {"raquo", 0xBB},   {"times", 0xD7},   {"divide", 0xF7},   {"plusmn", 0xB1},
    {"sect", 0xA7},    {"para", 0xB6},    {"shy", 0xAD},     {"iexcl", 0xA1},    {"iquest", 0xBF},
    {"szlig", 0xDF},   {"agrave", 0xE0},  {"aacute", 0xE1},  {"acirc", 0xE2},    {"atilde", 0xE3},
    {"auml", 0xE4},    {"aring", 0xE5},   {"aelig", 0xE6},   {"ccedil", 0xE7},   {"egrave", 0xE8},
    {"eacute", 0xE9},  {"ecirc", 0xEA},   {"euml", 0xEB},    {"iacute", 0xED},   {"iuml", 0xEF},
    {"ntilde", 0xF1},  {"oacute", 0xF3},  {"ocirc", 0xF4},   {"ouml", 0xF6},     {"oslash", 0xF8},
    {"uacute", 0xFA},  {"uuml", 0xFC},    {"Auml", 0xC4},    {"Eacute", 0xC9},   {"Ouml", 0xD6},
    {"Uuml", 0xDC},    {"Aring", 0xC5},   {"Oslash", 0xD8},  {"Ccedil", 0xC7},
}};

// The no-break space is not among these, so "&nbsp;" is treated as part of a word: it is neither
// collapsed by Builder::text nor trimmed by finish.
bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Expects a valid code point, which entityValue ensures. The lead byte tells the length and each
// following byte carries six bits: 0xE9 becomes C3 A9, and 0x20AC becomes E2 82 AC.
void appendUTF8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The character a reference such as "#233", "#xE9" or "eacute" stands for; nothing when unknown.
std::optional<char32_t> entityValue(std::string_view name) {
    if (name.size() > 1 && name[0] == '#') {
        const bool hex = name[1] == 'x' || name[1] == 'X';
        const std::string_view digits = name.substr(hex ? 2 : 1);
        // Eight digits at most keep the sum within 32 bits, since even FFFFFFFF fits. Leading
        // zeros count towards the limit, and a reference that is too long stays in the text as
        // written.
        if (digits.empty() || digits.size() > 8) return std::nullopt;
        uint32_t value = 0;
        for (char c : digits) {
            uint32_t digit;
            if (isDigit(c))
                digit = static_cast<uint32_t>(c - '0');
            else if (hex && c >= 'a' && c <= 'f')
                digit = static_cast<uint32_t>(c - 'a' + 10);
            else if (hex && c >= 'A' && c <= 'F')
                digit = static_cast<uint32_t>(c - 'A' + 10);
            else
                return std::nullopt;
            // For "#xE9" this gives 14, then 14 * 16 + 9 = 233, the same as "#233".
            value = value * (hex ? 16 : 10) + digit;
        }
        // Well-formed numbers that name no usable character (zero, surrogates, anything above
        // 0x10FFFF) become the replacement character instead of staying as text.
        const bool valid = value != 0 && value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
        return valid ? static_cast<char32_t>(value) : U'\uFFFD';
    }
    for (const auto& [entity, value] : kNamedEntities) {
        if (entity == name) return value;
    }
    return std::nullopt;
}

// Character references decoded; a "&" that starts none stays as it is.
std::string decodeEntities(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '&') {
            // Only as far as the longest reference, so a run of "&" stays linear.
            const size_t semicolon = text.substr(0, i + 13).find(';', i + 1);
            if (semicolon != std::string_view::npos) {
                if (auto value = entityValue(text.substr(i + 1, semicolon - i - 1))) {
                    // Soft hyphens written as references, "&shy;" or "&#173;", are consumed
                    // without output. The decoded text is not scanned again, so "&amp;lt;" yields
                    // "&lt;" and not "<".
                    if (*value != 0xAD) appendUTF8(out, *value);
                    i = semicolon + 1;
                    continue;
                }
            }
        }
        out += text[i++];
    }
    return out;
}

// The value of one attribute in a tag's attribute text, entities decoded.
std::optional<std::string> attributeValue(std::string_view attributes, std::string_view wanted) {
    // Walks name and value pairs in order, and the first match wins. Names are lowercased before
    // comparing, so `wanted` must be lower case. From HREF = "a&amp;b" it returns a&b for "href";
    // an attribute without a value gives an empty string, not nothing.
    size_t i = 0;
    while (i < attributes.size()) {
        while (i < attributes.size() && (isSpace(attributes[i]) || attributes[i] == '/'))
            ++i;
        const size_t nameStart = i;
        while (i < attributes.size() && !isSpace(attributes[i]) && attributes[i] != '=' &&
               attributes[i] != '/')
            ++i;
        const std::string name = lowercasedASCII(attributes.substr(nameStart, i - nameStart));
        while (i < attributes.size() && isSpace(attributes[i]))
            ++i;
        std::string_view value;
        if (i < attributes.size() && attributes[i] == '=') {
            ++i;
            while (i < attributes.size() && isSpace(attributes[i]))
                ++i;
            if (i < attributes.size() && (attributes[i] == '"' || attributes[i] == '\'')) {
                const char quote = attributes[i++];
                // A quote that is never closed takes the rest of the text. The position then
                // passes the end by one, which the bounds checks of the loops allow for.
                const size_t end = std::min(attributes.find(quote, i), attributes.size());
                value = attributes.substr(i, end - i);
                i = end + 1;
            } else {
                const size_t start = i;
                // An unquoted value runs to the next white space, so the slashes of a URL stay in
                // it.
                while (i < attributes.size() && !isSpace(attributes[i]))
                    ++i;
                value = attributes.substr(start, i - start);
            }
        }
        if (!name.empty() && name == wanted) return decodeEntities(value);
        if (name.empty()) ++i;
    }
    return std::nullopt;
}

// Where the tag that starts at `from` ends ('>' outside quotes); npos when it never does.
size_t tagEnd(std::string_view html, size_t from) {
    char quote = 0;
    for (size_t i = from; i < html.size(); ++i) {
        const char c = html[i];
        // Within quotes only the same quote character ends the value, so both the apostrophe and
        // the ">" in title="it's > 1" are skipped.
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            return i;
        }
    }
    return std::string_view::npos;
}

// `needle` is lower case. Searched in place: copying the rest of the document for every dropped
// element would make a page of them quadratic.
size_t findIgnoringCase(std::string_view html, std::string_view needle, size_t from) {
    // Clamped so that a start beyond the text searches an empty range rather than forming an
    // iterator past the end.
    const auto start = html.begin() + static_cast<std::ptrdiff_t>(std::min(from, html.size()));
    const auto found = std::search(start, html.end(), needle.begin(), needle.end(),
                                   [](char a, char b) { return lowercasedASCII(a) == b; });
    return found == html.end() ? std::string_view::npos : static_cast<size_t>(found - html.begin());
}

bool isOneOf(std::string_view name, std::initializer_list<std::string_view> names) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// These have no end tag, so pushing them on the open stack would leave them there until an outer
// element closed. "br" and "hr" are missing because startTag handles them before it asks.
bool isVoidElement(std::string_view name) {
    return isOneOf(name, {"img", "input", "meta", "link", "area", "base", "col", "embed", "param",
                          "source", "track", "wbr"});
}

// The names "p", "li", "ul" and "ol" are absent because startTag treats them separately.
bool isBlockElement(std::string_view name) {
    return isOneOf(name,
                   {"div",     "h1",      "h2",     "h3",     "h4",    "h5", "h6",  "blockquote",
                    "section", "article", "header", "footer", "table", "tr", "pre", "address",
                    "figure",  "nav",     "aside",  "main",   "dl",    "dt", "dd"});
}

bool dropsContent(std::string_view name) {
    return isOneOf(name, {"script", "style", "title"});
}

// Builds the text run by run while the markup is read.
class Builder {
public:
    // White space is only remembered here and is written as one space when the next word arrives.
    // Runs therefore collapse even across tags, and space before a line break or at the end
    // vanishes. In "a <b> b</b>" the single space keeps the plain style of the text after "a", and
    // only "b" is bold.
    void text(std::string_view decoded) {
        const TextAttributes attributes = current();
        size_t i = 0;
        while (i < decoded.size()) {
            if (isSpace(decoded[i])) {
                // The space belongs where it was written, not to the text that follows.
                if (!pendingSpace_) spaceAttributes_ = attributes;
                pendingSpace_ = true;
                ++i;
                continue;
            }
            if (pendingSpace_ && !suppressSpace_) append(" ", spaceAttributes_);
            pendingSpace_ = false;
            suppressSpace_ = false;
            atLineStart_ = false;
            // A word at a time.
            const size_t start = i;
            while (i < decoded.size() && !isSpace(decoded[i]))
                ++i;
            append(decoded.substr(start, i - start), attributes);
        }
    }

    void startTag(const std::string& name, std::string_view attributes, bool selfClosing) {
        if (name == "br") {
            newline();
            return;
        }
        if (name == "hr") {
            blockBoundary();
            return;
        }
        if (isVoidElement(name)) return;
        if (selfClosing) {
            if (name == "p" || name == "li" || isBlockElement(name)) blockBoundary();
            return;
        }
        // A paragraph left open is ended by the next one, so "<p>one<p>two" gives two lines. This
        // applies only when the paragraph is the innermost open element.
        if (name == "p" && !open_.empty() && open_.back().name == "p") endTag("p");
        if (name == "li") closeOpenListItem();
        // Checked before any counter or list changes, so bold_, italic_, links_ and lists_ stay in
        // step with open_. Text inside an element beyond the limit is still added, in the style of
        // those around it.
        if (open_.size() >= HTMLConverter::kMaximumDepth) return;

        Effect effect = Effect::None;
        if (name == "b" || name == "strong") {
            effect = Effect::Bold;
            ++bold_;
        } else if (name == "i" || name == "em") {
            effect = Effect::Italic;
            ++italic_;
        } else if (name == "a") {
            effect = Effect::Link;
            const auto href = attributeValue(attributes, "href");
            auto url = href ? URL::parse(trimmingWhitespaceAndNewlines(*href)) : std::nullopt;
            // An address without a scheme is not kept as a link. An empty entry is still pushed,
            // because endTag pops one for each closed "a" element.
            if (url && url->scheme().empty()) url.reset();
            links_.push_back(std::move(url));
        } else if (name == "ul" || name == "ol") {
            effect = Effect::List;
            blockBoundary();
            lists_.push_back({name == "ol", 1});
        } else if (name == "p" || name == "li" || isBlockElement(name)) {
            effect = Effect::Block;
            blockBoundary();
        }
        // Elements without an effect are stored too, so that their end tag finds its own match.
        open_.push_back({name, effect});
        // Has to follow blockBoundary, which puts the item on a line of its own first.
        if (name == "li") listMarker();
    }

    void endTag(const std::string& name) {
        auto it = std::find_if(open_.rbegin(), open_.rend(),
                               [&](const Element& element) { return element.name == name; });
        if (it == open_.rend()) {
            // A stray "</p>" or "</br>" breaks the line; other end tags without an open element
            // are ignored.
            if (name == "p" || name == "br") newline();
            return;
        }
        // The match and all elements opened after it are closed. With ul, li, b open, "</li>"
        // gives keep = 1 and leaves only ul. In "<b><i>x</b>y" the italic ends along with the
        // bold, so y is plain.
        const size_t keep = static_cast<size_t>(open_.rend() - it) - 1;
        while (open_.size() > keep) {
            const Effect effect = open_.back().effect;
            open_.pop_back();
            switch (effect) {
            case Effect::Bold:
                --bold_;
                break;
            case Effect::Italic:
                --italic_;
                break;
            case Effect::Link:
                links_.pop_back();
                break;
            case Effect::List:
                lists_.pop_back();
                blockBoundary();
                break;
            case Effect::Block:
                blockBoundary();
                break;
            case Effect::None:
                break;
            }
        }
    }

    // Empty when the text grew past kMaximumLength (nested lists indent every item).
    std::optional<AttributedString> finish() {
        if (tooLong_) return std::nullopt;
        // Trailing white space may span several runs, so emptied ones are removed until one keeps
        // some text. This also takes away the line break left by the last closed block.
        while (!segments_.empty()) {
            std::string& last = segments_.back().text;
            while (!last.empty() && isSpace(last.back()))
                last.pop_back();
            if (!last.empty()) break;
            segments_.pop_back();
        }
        AttributedString result;
        for (auto& segment : segments_)
            result.append(AttributedString(std::move(segment.text), segment.attributes));
        return result;
    }

private:
    // Records what endTag must undo for an element, so that it need not look at the name again.
    enum class Effect { None, Bold, Italic, Link, List, Block };
    struct Element {
        std::string name;
        Effect effect;
    };
    // `next` is the number the following item gets; it advances only for ordered lists.
    struct List {
        bool ordered;
        int64_t next;
    };
    // A run of text in one style. append extends the last run when the attributes are equal, so
    // neighbouring runs differ.
    struct Segment {
        std::string text;
        TextAttributes attributes;
    };

    // Also the style of line breaks and list markers, which keeps bold and links from spreading
    // onto them.
    TextAttributes plain() const {
        TextAttributes attributes;
        attributes.font = Font::systemFontOfSize(HTMLConverter::kFontSize);
        return attributes;
    }

    TextAttributes current() const {
        TextAttributes attributes = plain();
        if (bold_ > 0) attributes.bold = true;
        if (italic_ > 0) attributes.italic = true;
        // Only the innermost "a" counts: if it has no usable address, its text is not linked even
        // inside another link.
        if (!links_.empty() && links_.back()) attributes.link = links_.back();
        return attributes;
    }

    void append(std::string_view text, const TextAttributes& attributes) {
        // Counts UTF-8 bytes, including white space that finish may trim. Once over the limit
        // nothing more is stored, so memory stays bounded while the rest of the markup is read.
        length_ += text.size();
        if (length_ > HTMLConverter::kMaximumLength) tooLong_ = true;
        if (tooLong_) return;
        if (!segments_.empty() && segments_.back().attributes == attributes)
            segments_.back().text += text;
        else
            segments_.push_back({std::string(text), attributes});
    }

    // Breaks without looking at what precedes, so two "br" in a row leave an empty line.
    void newline() {
        append("\n", plain());
        atLineStart_ = true;
        suppressSpace_ = true;
        pendingSpace_ = false;
    }

    // Breaks only if something stands on the current line, so "</div><div>" makes one break and
    // not two. Blocks nested directly in each other do not add empty lines either.
    void blockBoundary() {
        if (!atLineStart_) newline();
        suppressSpace_ = true;
        pendingSpace_ = false;
    }

    void closeOpenListItem() {
        for (auto it = open_.rbegin(); it != open_.rend(); ++it) {
            // The search stops at the nearest list, so the first item of a nested list does not
            // close the outer item that contains it.
            if (it->name == "ul" || it->name == "ol") return;
            if (it->name == "li") {
                endTag("li");
                return;
            }
        }
    }

    void listMarker() {
        std::string marker;
        // The outermost list is not indented and each deeper one adds one step: an item in a list
        // within a list starts with four spaces.
        for (size_t level = 1; level < lists_.size(); ++level)
            marker += kListIndent;
        if (!lists_.empty() && lists_.back().ordered)
            marker += std::to_string(lists_.back().next++) + ". ";
        else
            marker += "\u2022 ";
        append(marker, plain());
        // The marker counts as content, so even an empty item ends its line. The space it ends
        // with is enough, hence white space after "<li>" is dropped.
        atLineStart_ = false;
        suppressSpace_ = true;
    }

    std::vector<Segment> segments_;
    std::vector<Element> open_;
    std::vector<std::optional<URL>> links_;
    std::vector<List> lists_;
    int bold_ = 0;
    int italic_ = 0;
    // These two start out true so that white space and block starts ahead of the first word
    // produce nothing.
    bool atLineStart_ = true;
    bool suppressSpace_ = true;
    bool pendingSpace_ = false;
    TextAttributes spaceAttributes_;
    size_t length_ = 0;
    bool tooLong_ = false;
};

} // namespace

std::optional<AttributedString>
HTMLConverter::attributedStringWithHTMLString(std::string_view html) {
    // The limit is in bytes. The input is cut only at ASCII characters, so valid UTF-8 going in
    // keeps multi-byte characters whole in the runs.
    if (html.size() > kMaximumLength || !isValidUTF8(html)) return std::nullopt;
    Builder builder;
    size_t i = 0;
    while (i < html.size()) {
        if (html[i] != '<') {
            const size_t next = std::min(html.find('<', i), html.size());
            // Decoded after the split at "<", so "&lt;b&gt;" ends up as the visible text "<b>" and
            // is not read as a tag.
            builder.text(decodeEntities(html.substr(i, next - i)));
            i = next;
            continue;
        }
        // Tested before declarations, which also begin with "<!", because a comment may contain
        // ">" and ends only at "-->". An unclosed comment drops the rest of the input.
        if (html.compare(i, 4, "<!--") == 0) {
            const size_t end = html.find("-->", i + 4);
            i = end == std::string_view::npos ? html.size() : end + 3;
            continue;
        }
        const bool closing = i + 1 < html.size() && html[i + 1] == '/';
        const size_t nameStart = i + (closing ? 2 : 1);
        const bool declaration = !closing && nameStart < html.size() &&
                                 (html[nameStart] == '!' || html[nameStart] == '?');
        // A "<" not followed by a name is ordinary text, as in "a < b" or "<3". Only that one
        // character is consumed, and the loop reads on behind it.
        if (!declaration && (nameStart >= html.size() || !isLetter(html[nameStart]))) {
            builder.text("<");
            ++i;
            continue;
        }
        const size_t end = tagEnd(html, nameStart);
        // With no closing ">" the remainder cannot be a tag, so it is kept as text, "<" included,
        // and reading stops.
        if (end == std::string_view::npos) {
            builder.text(decodeEntities(html.substr(i)));
            break;
        }
        i = end + 1;
        if (declaration) continue;
        size_t nameEnd = nameStart;
        // The name ends at the first character that is no letter or digit: "<br/>" gives "br" with
        // "/" as its attribute text, which marks it as self-closing.
        while (nameEnd < end && (isLetter(html[nameEnd]) || isDigit(html[nameEnd])))
            ++nameEnd;
        const std::string name = lowercasedASCII(html.substr(nameStart, nameEnd - nameStart));
        std::string_view attributes = html.substr(nameEnd, end - nameEnd);
        const bool selfClosing = !attributes.empty() && attributes.back() == '/';
        if (closing) {
            builder.endTag(name);
        } else if (dropsContent(name) && !selfClosing) {
            // The content is skipped unparsed, so a "<" in a script does not start a tag. The end
            // tag is consumed here as well, since the element was never opened in the Builder.
            // Without an end tag the rest of the input is dropped.
            const size_t close = findIgnoringCase(html, "</" + name, i);
            const size_t closeEnd = close == std::string_view::npos ? close : html.find('>', close);
            i = closeEnd == std::string_view::npos ? html.size() : closeEnd + 1;
        } else {
            builder.startTag(name, attributes, selfClosing);
        }
    }
    return builder.finish();
}

} // namespace platform

#include "Platform/UI/TextMeasurer.h"

#include "Platform/UI/FontFace.h"

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace platform {

namespace {

constexpr double kUnlimited = std::numeric_limits<double>::infinity();
// Sums of advances may differ from a width computed elsewhere in the last bits.
constexpr double kEpsilon = 1e-9;
constexpr char32_t kEllipsis = 0x2026;

struct Cluster {
    int32_t start;
    int32_t end;
    double advance;
    double lineHeight;
    bool space;
    bool newline;
    bool breakBefore;
    Font font;
};

std::unique_ptr<icu::BreakIterator> makeIterator(bool lines) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> iterator(
        lines ? icu::BreakIterator::createLineInstance(icu::Locale::getRoot(), status)
              : icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status)) return nullptr;
    return iterator;
}

// Break iterators are costly to create and not shareable between threads.
icu::BreakIterator* characterIterator() {
    thread_local std::unique_ptr<icu::BreakIterator> iterator = makeIterator(false);
    return iterator.get();
}

icu::BreakIterator* lineIterator() {
    thread_local std::unique_ptr<icu::BreakIterator> iterator = makeIterator(true);
    return iterator.get();
}

const FontFace& faceOf(const Font& font) {
    return font.usesBoldFace() ? FontFace::bold() : FontFace::regular();
}

bool isNewline(UChar32 c) {
    return c == '\n' || c == '\r' || c == 0x0B || c == 0x0C || c == 0x85 || c == 0x2028 ||
           c == 0x2029;
}

// Drawn about one em wide on the device: East Asian wide characters, emoji and flags.
bool isWide(UChar32 c) {
    const int width = u_getIntPropertyValue(c, UCHAR_EAST_ASIAN_WIDTH);
    return width == U_EA_WIDE || width == U_EA_FULLWIDTH ||
           u_hasBinaryProperty(c, UCHAR_EXTENDED_PICTOGRAPHIC) ||
           u_hasBinaryProperty(c, UCHAR_REGIONAL_INDICATOR);
}

// Marks, joiners and selectors that the font lacks take no room of their own.
bool isZeroWidth(UChar32 c) {
    const int8_t type = u_charType(c);
    return type == U_NON_SPACING_MARK || type == U_ENCLOSING_MARK || type == U_FORMAT_CHAR ||
           u_hasBinaryProperty(c, UCHAR_VARIATION_SELECTOR);
}

double clusterAdvance(const icu::UnicodeString& text, int32_t start, int32_t end,
                      const Font& font) {
    const FontFace& face = faceOf(font);
    const UChar32 first = text.char32At(start);
    if (isNewline(first)) return 0;
    if (!face.hasGlyph(static_cast<char32_t>(first)) && isWide(first)) return font.pointSize;
    double units = 0;
    for (int32_t i = start; i < end; i = text.moveIndex32(i, 1)) {
        const UChar32 c = text.char32At(i);
        if (face.hasGlyph(static_cast<char32_t>(c)) || !isZeroWidth(c))
            units += face.advance(static_cast<char32_t>(c));
    }
    return units * font.pointSize / face.unitsPerEm();
}

double ellipsisWidth(const Font& font) {
    const FontFace& face = faceOf(font);
    return face.advance(kEllipsis) * font.pointSize / face.unitsPerEm();
}

std::vector<int32_t> boundaries(icu::BreakIterator* iterator, const icu::UnicodeString& text) {
    std::vector<int32_t> result;
    if (!iterator) {
        // Without ICU data: every code point is a cluster, and lines break after white space.
        for (int32_t i = 0; i < text.length(); i = text.moveIndex32(i, 1))
            result.push_back(i);
        result.push_back(text.length());
        return result;
    }
    iterator->setText(text);
    for (int32_t b = iterator->first(); b != icu::BreakIterator::DONE; b = iterator->next())
        result.push_back(b);
    return result;
}

std::vector<Cluster> buildClusters(const icu::UnicodeString& text, const AttributedString& string,
                                   const Font& font) {
    const auto clusterBounds = boundaries(characterIterator(), text);
    icu::BreakIterator* lines = lineIterator();
    std::vector<int32_t> breaks;
    if (lines) {
        breaks = boundaries(lines, text);
    } else {
        for (int32_t i = 1; i < text.length(); ++i) {
            if (u_isUWhiteSpace(text.char32At(i - 1)) && !u_isUWhiteSpace(text.char32At(i)))
                breaks.push_back(i);
        }
    }
    const auto& runs = string.runs();
    size_t run = 0;
    size_t nextBreak = 0;
    std::vector<Cluster> clusters;
    clusters.reserve(clusterBounds.size());
    for (size_t i = 0; i + 1 < clusterBounds.size(); ++i) {
        const int32_t start = clusterBounds[i];
        const int32_t end = clusterBounds[i + 1];
        while (run < runs.size() && runs[run].range.end() <= static_cast<size_t>(start))
            ++run;
        const Font clusterFont = run < runs.size() ? runs[run].attributes.resolvedFont(font) : font;
        while (nextBreak < breaks.size() && breaks[nextBreak] < start)
            ++nextBreak;
        const UChar32 first = text.char32At(start);
        const bool newline = isNewline(first);
        clusters.push_back({start, end, clusterAdvance(text, start, end, clusterFont),
                            clusterFont.lineHeight(), !newline && u_isUWhiteSpace(first), newline,
                            nextBreak < breaks.size() && breaks[nextBreak] == start, clusterFont});
    }
    return clusters;
}

TextLine makeLine(const std::vector<Cluster>& clusters, size_t from, size_t to) {
    TextLine line;
    line.range = {static_cast<size_t>(clusters[from].start),
                  static_cast<size_t>(clusters[to - 1].end - clusters[from].start)};
    double x = 0;
    for (size_t k = from; k < to; ++k) {
        const Cluster& c = clusters[k];
        line.clusters.push_back({static_cast<size_t>(c.start), x});
        x += c.advance;
        if (!c.space && !c.newline) line.width = x;
        line.height = std::max(line.height, c.lineHeight);
    }
    return line;
}

// The last line shown, cut so that what fits of the rest of its paragraph and an ellipsis fill it.
TextLine truncatedLine(const std::vector<Cluster>& clusters, size_t from, double maxWidth) {
    size_t paragraphEnd = from;
    while (paragraphEnd < clusters.size() && !clusters[paragraphEnd].newline)
        ++paragraphEnd;
    const double ellipsis = ellipsisWidth(clusters[from].font);
    size_t to = from;
    double x = 0;
    double visible = 0;
    for (size_t k = from; k < paragraphEnd; ++k) {
        x += clusters[k].advance;
        if (!clusters[k].space && x + ellipsis > maxWidth + kEpsilon) break;
        if (!clusters[k].space) visible = x;
        to = k + 1;
    }
    TextLine line;
    if (to > from) {
        line = makeLine(clusters, from, to);
    } else {
        line.range = {static_cast<size_t>(clusters[from].start), 0};
        line.height = clusters[from].lineHeight;
    }
    line.width = visible + ellipsis;
    line.truncated = true;
    return line;
}

} // namespace

TextLayout TextMeasurer::layout(const AttributedString& text, const Font& font, Size size,
                                int64_t numberOfLines, LineBreakMode mode) {
    TextLayout result;
    const icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(text.string());
    const std::vector<Cluster> clusters = buildClusters(unicode, text, font);
    if (clusters.empty()) return result;
    const auto limit = [](double v) { return v > 0 && std::isfinite(v) ? v : kUnlimited; };
    const double maxWidth = limit(size.width);
    const double maxHeight = limit(size.height);

    std::vector<std::pair<size_t, size_t>> spans;
    for (size_t start = 0; start < clusters.size();) {
        size_t end = start;
        size_t lastBreak = 0;
        double width = 0;
        for (; end < clusters.size(); ++end) {
            const Cluster& c = clusters[end];
            if (c.newline) {
                ++end;
                break;
            }
            if (end > start && c.breakBefore) lastBreak = end;
            if (!c.space && end > start && width + c.advance > maxWidth + kEpsilon) {
                if (mode != LineBreakMode::CharWrap && lastBreak > start) end = lastBreak;
                break;
            }
            width += c.advance;
        }
        spans.emplace_back(start, end);
        start = end;
    }

    size_t keep = spans.size();
    if (numberOfLines > 0) keep = std::min(keep, static_cast<size_t>(numberOfLines));
    double height = 0;
    for (size_t i = 0; i < keep; ++i) {
        TextLine line = makeLine(clusters, spans[i].first, spans[i].second);
        if (i > 0 && height + line.height > maxHeight + kEpsilon) {
            keep = i;
            break;
        }
        height += line.height;
        result.lines.push_back(std::move(line));
    }
    if (keep < spans.size()) {
        result.truncated = true;
        if (mode == LineBreakMode::TruncateHead || mode == LineBreakMode::TruncateTail ||
            mode == LineBreakMode::TruncateMiddle) {
            TextLine& last = result.lines.back();
            const double lineHeight = last.height;
            last = truncatedLine(clusters, spans[keep - 1].first, maxWidth);
            last.height = lineHeight;
        }
    }
    for (const TextLine& line : result.lines) {
        result.size.width = std::max(result.size.width, line.width);
        result.size.height += line.height;
    }
    return result;
}

Size TextMeasurer::sizeOfString(std::string_view text, const Font& font, double width,
                                int64_t numberOfLines) {
    return layout(AttributedString(std::string(text)), font, {width, 0}, numberOfLines,
                  LineBreakMode::WordWrap)
        .size;
}

} // namespace platform

#include "Platform/Drawing/TextDrawing.h"

#include "Platform/Drawing/DrawingPrimitives.h"
#include "Platform/Drawing/GlyphFont.h"
#include "Platform/UI/FontFace.h"
#include "Platform/UI/LineBreakMode.h"
#include "Platform/UI/TextMeasurer.h"

#include <cairo.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <string>
#include <vector>

namespace platform {

namespace {

constexpr char32_t kEllipsis = 0x2026;
// How far italic text leans: the horizontal shift per unit of height.
constexpr double kItalicSlant = 0.2;

// Characters that draw nothing: line ends and other controls, and, where the font lacks them,
// marks, joiners and selectors (the measurer gives those no room either).
bool drawsNothing(UChar32 c, bool inFont) {
    if (c < 0x20 || c == 0x7f || c == 0x85 || c == 0x2028 || c == 0x2029) return true;
    if (inFont) return false;
    const int8_t type = u_charType(c);
    return type == U_NON_SPACING_MARK || type == U_ENCLOSING_MARK || type == U_FORMAT_CHAR ||
           u_hasBinaryProperty(c, UCHAR_VARIATION_SELECTOR);
}

double advanceOf(const FontFace& face, char32_t c, double pointSize) {
    return face.advance(c) * pointSize / face.unitsPerEm();
}

// Glyphs are sent to Cairo in runs of one font and colour.
class GlyphRun {
public:
    explicit GlyphRun(cairo_t* context) : context_(context) {}
    ~GlyphRun() { flush(); }
    GlyphRun(const GlyphRun&) = delete;
    GlyphRun& operator=(const GlyphRun&) = delete;

    void add(const Font& font, const Color& color, uint32_t glyph, double x, double y) {
        if (!glyphs_.empty() && (font != font_ || color != color_)) flush();
        font_ = font;
        color_ = color;
        glyphs_.push_back({glyph, x, y});
    }

    void flush() {
        if (glyphs_.empty()) return;
        const GlyphFont& face = GlyphFont::forFont(font_);
        if (face.cairoFace()) {
            cairo_set_font_face(context_, face.cairoFace());
            cairo_matrix_t matrix;
            cairo_matrix_init_scale(&matrix, font_.pointSize, font_.pointSize);
            if (font_.italic) matrix.xy = -kItalicSlant * font_.pointSize;
            cairo_set_font_matrix(context_, &matrix);
            DrawingPrimitives::setColor(context_, color_);
            cairo_show_glyphs(context_, glyphs_.data(), static_cast<int>(glyphs_.size()));
        }
        glyphs_.clear();
    }

private:
    cairo_t* context_;
    Font font_;
    Color color_;
    std::vector<cairo_glyph_t> glyphs_;
};

void setTextOptions(cairo_t* context) {
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(context, options);
    cairo_font_options_destroy(options);
}

struct Underline {
    double from;
    double to;
    double y;
    double thickness;
    Color color;
};

// Draws one cluster's characters from `x`; answers where they end.
double drawCluster(GlyphRun& run, const icu::UnicodeString& text, int32_t start, int32_t end,
                   const Font& font, const Color& color, double x, double baseline) {
    const GlyphFont& face = GlyphFont::forFont(font);
    const FontFace& measuring = face.measuringFace();
    for (int32_t i = start; i < end && i < text.length(); i = text.moveIndex32(i, 1)) {
        const UChar32 c = text.char32At(i);
        const auto codePoint = static_cast<char32_t>(c);
        const bool inFont = measuring.hasGlyph(codePoint);
        if (drawsNothing(c, inFont)) continue;
        run.add(font, color, inFont ? face.glyphIndex(codePoint) : 0, x, baseline);
        // A character the font lacks shows as the missing-glyph box, once for its cluster.
        if (!inFont) return x + advanceOf(measuring, codePoint, font.pointSize);
        x += advanceOf(measuring, codePoint, font.pointSize);
    }
    return x;
}

} // namespace

double TextDrawing::lineOffset(const TextLine& line, const AttributedString& text,
                               TextAlignment alignment, double width) {
    if (auto own = text.attributesAtIndex(line.range.location).alignment) alignment = *own;
    switch (alignment) {
    case TextAlignment::Center:
        return (width - line.width) / 2;
    case TextAlignment::Right:
        return width - line.width;
    default:
        return 0;
    }
}

void TextDrawing::drawLayout(cairo_t* context, const TextLayout& layout,
                             const AttributedString& text, const Style& style, Point origin,
                             double width) {
    if (layout.lines.empty()) return;
    cairo_save(context);
    setTextOptions(context);
    const icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(text.string());
    std::vector<Underline> underlines;
    double top = origin.y;
    {
        GlyphRun run(context);
        for (const TextLine& line : layout.lines) {
            const double x0 = origin.x + lineOffset(line, text, style.alignment, width);
            const auto attributesAt = [&](size_t index) { return text.attributesAtIndex(index); };
            double ascent = attributesAt(line.range.location).resolvedFont(style.font).ascender();
            for (const TextLine::Cluster& cluster : line.clusters)
                ascent = std::max(ascent,
                                  attributesAt(cluster.index).resolvedFont(style.font).ascender());
            const double baseline = top + ascent;
            for (size_t k = 0; k < line.clusters.size(); ++k) {
                const TextLine::Cluster& cluster = line.clusters[k];
                const size_t end =
                    k + 1 < line.clusters.size() ? line.clusters[k + 1].index : line.range.end();
                const TextAttributes attributes = attributesAt(cluster.index);
                const Font font = attributes.resolvedFont(style.font);
                const bool link = attributes.link && style.linkColor;
                const Color color =
                    link ? *style.linkColor : attributes.foregroundColor.value_or(style.color);
                const double from = x0 + cluster.x;
                const double to =
                    drawCluster(run, unicode, static_cast<int32_t>(cluster.index),
                                static_cast<int32_t>(end), font, color, from, baseline);
                if ((attributes.underline.value_or(false) || link) && to > from)
                    underlines.push_back(
                        {from, to, baseline + font.pointSize / 10, font.pointSize / 16, color});
            }
            if (line.truncated) {
                const TextAttributes attributes = attributesAt(line.range.location);
                const Font font = attributes.resolvedFont(style.font);
                const GlyphFont& face = GlyphFont::forFont(font);
                const double ellipsis = advanceOf(face.measuringFace(), kEllipsis, font.pointSize);
                run.add(font, attributes.foregroundColor.value_or(style.color),
                        face.glyphIndex(kEllipsis), x0 + line.width - ellipsis, baseline);
            }
            top += line.height;
        }
    }
    for (const Underline& underline : underlines) {
        DrawingPrimitives::setColor(context, underline.color);
        cairo_rectangle(context, underline.from, underline.y, underline.to - underline.from,
                        underline.thickness);
        cairo_fill(context);
    }
    cairo_restore(context);
}

void TextDrawing::drawString(cairo_t* context, std::string_view text, const Style& style,
                             const Rect& rect, int64_t numberOfLines) {
    if (text.empty()) return;
    const AttributedString string{std::string(text)};
    const TextLayout layout = TextMeasurer::layout(string, style.font, {rect.width(), 0},
                                                   numberOfLines, LineBreakMode::TruncateTail);
    drawLayout(context, layout, string, style,
               {rect.minX(), rect.minY() + (rect.height() - layout.size.height) / 2}, rect.width());
}

} // namespace platform

#include "Platform/UI/WordWidths.h"

#include "Platform/UI/FontSet.h"

#include <hb-aat.h>
#include <hb-ot.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <functional>
#include <string>
#include <unordered_map>

namespace platform {

namespace {

// Words seen per face before the kept widths start again, so a long conversation's numbers and
// names do not grow the cache without end.
constexpr size_t kKeptWords = 2048;

bool isLatinLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool belongsToWord(char c) {
    return isLatinLetter(c) || (c >= '0' && c <= '9') || c == '\'';
}

// The apostrophe a phone's keyboard types, which breaks no more than the plain one.
constexpr std::string_view kTypedApostrophe = "\u2019";

// The bytes of the word's character at `i`, 0 where a word does not go on.
size_t wordCharacterAt(std::string_view text, size_t i) {
    if (belongsToWord(text[i])) return 1;
    return text.substr(i, kTypedApostrophe.size()) == kTypedApostrophe ? kTypedApostrophe.size()
                                                                       : 0;
}

bool closesWord(char c) {
    return c == '.' || c == ',' || c == ':' || c == ';' || c == '!' || c == '?';
}

// Letters, digits and apostrophes, each word perhaps closed by punctuation, single spaces between
// words and none at either end, at least one letter: Pango makes one Latin run of it, in the
// first face, and the line breaking rules allow a break after each space and nowhere else.
bool isSpacedWords(std::string_view text) {
    bool letter = false;
    size_t i = 0;
    while (i < text.size()) {
        const size_t start = i;
        while (i < text.size()) {
            const size_t bytes = wordCharacterAt(text, i);
            if (bytes == 0) break;
            letter = letter || isLatinLetter(text[i]);
            i += bytes;
        }
        if (i == start) return false;
        while (i < text.size() && closesWord(text[i]))
            ++i;
        if (i == text.size()) break;
        if (text[i] != ' ' || ++i == text.size()) return false;
    }
    return letter;
}

// Whether no lookup the face applies to Latin text has the space among its glyphs: then a word
// shapes the same alone as between others, and a line's width is its words' and spaces' widths.
bool shapesWordsApart(PangoFont* font) {
    hb_font_t* hbFont = pango_font_get_hb_font(font);
    if (!hbFont) return false;
    hb_face_t* face = hb_font_get_face(hbFont);
    hb_codepoint_t space = 0;
    if (!hb_font_get_nominal_glyph(hbFont, ' ', &space)) return false;
    // Without positioning lookups HarfBuzz falls back to a kerning table that is not read here.
    if (!hb_ot_layout_has_positioning(face) || hb_aat_layout_has_substitution(face) ||
        hb_aat_layout_has_positioning(face))
        return false;
    const hb_tag_t scripts[] = {HB_TAG('l', 'a', 't', 'n'), HB_OT_TAG_DEFAULT_SCRIPT, HB_TAG_NONE};
    bool apart = true;
    hb_set_t* lookups = hb_set_create();
    hb_set_t* glyphs = hb_set_create();
    for (const hb_tag_t table : {HB_OT_TAG_GSUB, HB_OT_TAG_GPOS}) {
        hb_set_clear(lookups);
        hb_ot_layout_collect_lookups(face, table, scripts, nullptr, nullptr, lookups);
        for (hb_codepoint_t lookup = HB_SET_VALUE_INVALID; hb_set_next(lookups, &lookup);)
            hb_ot_layout_lookup_collect_glyphs(face, table, lookup, glyphs, glyphs, glyphs, glyphs);
        apart = apart && !hb_set_has(glyphs, space);
    }
    hb_set_destroy(glyphs);
    hb_set_destroy(lookups);
    return apart;
}

struct WordHash {
    using is_transparent = void;
    size_t operator()(std::string_view word) const { return std::hash<std::string_view>{}(word); }
};

} // namespace

// One font's run as a layout makes it, and the widths of the words shaped in it, in Pango units.
class WordWidths::Face {
public:
    explicit Face(const Font& font)
        : pointSize_(font.pointSize), bold_(font.usesBoldFace()), italic_(font.italic) {
        // The run of a one-letter layout is the run a layout makes of any text of spaced words.
        PangoLayout* layout = pango_layout_new(FontSet::context());
        pango_layout_set_text(layout, "a", 1);
        const FontSet::Description description = FontSet::describe(font);
        pango_layout_set_font_description(layout, description.get());
        PangoLayoutLine* line = pango_layout_get_line_readonly(layout, 0);
        if (line && line->runs) {
            const auto* run = static_cast<const PangoGlyphItem*>(line->runs->data);
            if (shapesWordsApart(run->item->analysis.font)) {
                item_ = pango_item_copy(run->item);
                PangoRectangle logical;
                pango_layout_line_get_extents(line, nullptr, &logical);
                lineHeight_ = logical.height;
            }
        }
        if (pango_context_get_round_glyph_positions(pango_layout_get_context(layout)))
            flags_ = PANGO_SHAPE_ROUND_POSITIONS;
        g_object_unref(layout);
        glyphs_ = pango_glyph_string_new();
        if (item_) spaceWidth_ = widthOf(" ");
    }
    ~Face() {
        pango_glyph_string_free(glyphs_);
        if (item_) pango_item_free(item_);
    }
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;

    bool matches(const Font& font) const {
        return font.pointSize == pointSize_ && font.usesBoldFace() == bold_ &&
               font.italic == italic_;
    }
    bool usable() const { return item_ != nullptr; }
    int64_t spaceWidth() const { return spaceWidth_; }
    int64_t lineHeight() const { return lineHeight_; }

    int64_t widthOf(std::string_view word) {
        if (const auto known = widths_.find(word); known != widths_.end()) return known->second;
        const auto length = static_cast<int>(word.size());
        pango_shape_with_flags(word.data(), length, word.data(), length, &item_->analysis, glyphs_,
                               flags_);
        const int width = pango_glyph_string_get_width(glyphs_);
        if (widths_.size() >= kKeptWords) widths_.clear();
        widths_.emplace(word, width);
        return width;
    }

private:
    double pointSize_;
    bool bold_;
    bool italic_;
    PangoItem* item_ = nullptr;
    PangoShapeFlags flags_ = PANGO_SHAPE_NONE;
    PangoGlyphString* glyphs_ = nullptr;
    int64_t spaceWidth_ = 0;
    int64_t lineHeight_ = 0;
    std::unordered_map<std::string, int, WordHash, std::equal_to<>> widths_;
};

// The thread's Pango context is made first, so that it outlives the faces' fonts.
WordWidths::WordWidths() {
    FontSet::context();
}

WordWidths::~WordWidths() = default;

WordWidths::Face& WordWidths::faceFor(const Font& font) {
    for (const auto& face : faces_)
        if (face->matches(font)) return *face;
    return *faces_.emplace_back(std::make_unique<Face>(font));
}

std::optional<Size> WordWidths::sizeOf(std::string_view text, const Font& font, double width,
                                       int64_t numberOfLines) {
    if (!isSpacedWords(text)) return std::nullopt;
    Face& face = faceFor(font);
    if (!face.usable()) return std::nullopt;
    // As the layout takes its limit: in whole Pango units, larger than an int's none.
    const bool limited = width > 0 && width < 1e6;
    const int64_t limit = limited ? pango_units_from_double(width) : 0;
    const int64_t space = face.spaceWidth();
    int64_t lines = 1;
    int64_t line = -1;
    int64_t widest = 0;
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find(' ', start), text.size());
        const int64_t word = face.widthOf(text.substr(start, end - start));
        // Pango would break such a word between its characters.
        if (limited && word > limit) return std::nullopt;
        start = end + 1;
        if (line < 0) {
            line = word;
        } else if (!limited || line + space + word <= limit) {
            line += space + word;
        } else {
            widest = std::max(widest, line);
            if (lines == numberOfLines) {
                line = -1;
                break;
            }
            ++lines;
            line = word;
        }
    }
    widest = std::max(widest, line);
    const auto points = [](int64_t units) { return static_cast<double>(units) / PANGO_SCALE; };
    return Size{points(widest), points(lines * face.lineHeight())};
}

} // namespace platform

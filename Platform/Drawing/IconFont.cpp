/*
 * Reads icon names and code points from a style sheet, opens the icon font through FreeType and
 * Cairo, and draws single icons as glyphs. A draw goes from name to code point to glyph index, and
 * a step that finds nothing ends it before the context is touched. Both files are read once, when
 * the shared instance is first asked for, and a failure then is not tried again.
 */
#include "Platform/Drawing/IconFont.h"

#include "Platform/Drawing/DrawingPrimitives.h"
#include "Platform/Foundation/FileManager.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdio>

namespace platform {

namespace {

constexpr std::string_view kRulePrefix = ".material-icons.";
constexpr std::string_view kContent = "content:";

// The icons' own library, kept for the process, as Cairo may release its face that late.
FT_Library iconLibrary() {
    // A failed start is kept as null, so the constructor tests the library before opening a face
    // with it.
    static FT_Library library = [] {
        FT_Library created = nullptr;
        return FT_Init_FreeType(&created) == 0 ? created : nullptr;
    }();
    return library;
}

const cairo_user_data_key_t kIconFaceKey{};

void releaseIconFace(void* face) {
    FT_Done_Face(static_cast<FT_Face>(face));
}

bool isNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

std::optional<char32_t> hexCodePoint(std::string_view text) {
    // Six digits at most keep the value within 24 bits, so it cannot overflow: "e037" gives
    // 0xe037, or 57399.
    if (text.empty() || text.size() > 6) return std::nullopt;
    char32_t value = 0;
    for (char c : text) {
        const int digit = c >= '0' && c <= '9'   ? c - '0'
                          : c >= 'a' && c <= 'f' ? c - 'a' + 10
                          : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                 : -1;
        if (digit < 0) return std::nullopt;
        value = value * 16 + static_cast<char32_t>(digit);
    }
    return value;
}

} // namespace

std::map<std::string, char32_t, std::less<>> IconFont::parseCodePoints(std::string_view css) {
    std::map<std::string, char32_t, std::less<>> codePoints;
    for (size_t at = css.find(kRulePrefix); at != std::string_view::npos;
         at = css.find(kRulePrefix, at)) {
        // Stepping past the prefix before any test below means that a skipped rule still moves the
        // search on, so the loop ends.
        at += kRulePrefix.size();
        size_t end = at;
        while (end < css.size() && isNameCharacter(css[end]))
            ++end;
        std::string_view name = css.substr(at, end - at);
        const size_t close = css.find('}', end);
        const size_t content = css.find(kContent, end);
        // The content must lie before this rule's closing brace, or a rule without one would take
        // the next rule's code point. With no brace left, close is npos, the largest value, and
        // the test passes.
        if (css.substr(end, 8) != ":before " || content == std::string_view::npos ||
            content > close)
            continue;
        const size_t open = css.find("\"\\", content);
        // The search starts at the backslash, past the opening quote. In "\e037" the quotes are 6
        // apart, which leaves 6 - 2 = 4 digits.
        const size_t quote = open == std::string_view::npos ? open : css.find('"', open + 1);
        if (quote == std::string_view::npos || quote > close) continue;
        const auto codePoint = hexCodePoint(css.substr(open + 2, quote - open - 2));
        if (name.size() > 1 && name[0] == '_' && name[1] >= '0' && name[1] <= '9')
            name.remove_prefix(1);
        // The first rule for a name wins, as emplace leaves an existing key alone.
        if (codePoint && !name.empty()) codePoints.emplace(name, *codePoint);
    }
    return codePoints;
}

const IconFont& IconFont::shared() {
    static const IconFont font;
    return font;
}

IconFont::IconFont() {
    if (const auto css = FileManager::readAll(kStyleSheetPath)) codePoints_ = parseCodePoints(*css);
    FT_Face opened = nullptr;
    if (iconLibrary() && FT_New_Face(iconLibrary(), kFontPath, 0, &opened) == 0) {
        cairoFace_ = cairo_ft_font_face_create_for_ft_face(opened, FT_LOAD_NO_HINTING);
        // Once attached, the FreeType face belongs to the Cairo face, whose end runs
        // releaseIconFace. If attaching fails nothing would release it, so both are let go here,
        // the Cairo face first because it refers to the other.
        if (cairo_font_face_set_user_data(cairoFace_, &kIconFaceKey, opened, releaseIconFace) ==
            CAIRO_STATUS_SUCCESS) {
            face_ = opened;
        } else {
            cairo_font_face_destroy(cairoFace_);
            cairoFace_ = nullptr;
            FT_Done_Face(opened);
        }
    }
    if (!face_ || codePoints_.empty())
        std::fprintf(stderr, "The icon font (%s, %s) is missing; icons show as boxes\n", kFontPath,
                     kStyleSheetPath);
}

IconFont::~IconFont() {
    // Only this reference is dropped: Cairo may hold the face longer, so the FreeType face is left
    // to the callback.
    if (cairoFace_) cairo_font_face_destroy(cairoFace_);
}

std::optional<char32_t> IconFont::codePointNamed(std::string_view name) const {
    const auto found = codePoints_.find(name);
    if (found == codePoints_.end()) return std::nullopt;
    return found->second;
}

bool IconFont::drawIcon(cairo_t* context, std::string_view name, const Color& color,
                        const Rect& box) const {
    const auto codePoint = codePointNamed(name);
    if (!face_ || !codePoint || box.isEmpty()) return false;
    const unsigned long index = FT_Get_Char_Index(face_, *codePoint);
    if (index == 0) return false;
    // The icons are drawn on a square em from the baseline up to the ascender, as the font's
    // own metrics place them.
    const double size = std::min(box.width(), box.height());
    // FreeType's descender is negative below the baseline, hence the sign change. With an em of
    // 1000, ascender 800, descender -200 and size 20, ascent is 16 and descent 4, so the baseline
    // lies 6 below the middle and the icon reaches 10 either way.
    const double ascent = static_cast<double>(face_->ascender) / face_->units_per_EM * size;
    const double descent = static_cast<double>(-face_->descender) / face_->units_per_EM * size;
    cairo_glyph_t glyph{index, box.midX() - size / 2, box.midY() + (ascent - descent) / 2};
    cairo_save(context);
    cairo_set_font_face(context, cairoFace_);
    cairo_set_font_size(context, size);
    DrawingPrimitives::setColor(context, color);
    cairo_show_glyphs(context, &glyph, 1);
    cairo_restore(context);
    return true;
}

} // namespace platform

#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

typedef struct _cairo_font_face cairo_font_face_t;
struct FT_FaceRec_;

namespace platform {

class FontFace;
struct Font;

// A font file of the text measurer opened for drawing: the same glyphs whose advances the
// measurer adds up, as a Cairo font face. Opened once per file for the process. Main thread only.
class GlyphFont {
public:
    // The drawing face of the file that measures `font`.
    static const GlyphFont& forFont(const Font& font);

    ~GlyphFont();
    GlyphFont(const GlyphFont&) = delete;
    GlyphFont& operator=(const GlyphFont&) = delete;

    const FontFace& measuringFace() const { return measuringFace_; }
    // Empty when the file could not be opened; then nothing is drawn in it.
    cairo_font_face_t* cairoFace() const { return cairoFace_; }
    // 0, the missing-glyph box, for a character the font lacks.
    uint32_t glyphIndex(char32_t codePoint) const;

private:
    explicit GlyphFont(const FontFace& face);

    const FontFace& measuringFace_;
    // Owned by the Cairo face.
    FT_FaceRec_* face_ = nullptr;
    cairo_font_face_t* cairoFace_ = nullptr;
    mutable std::unordered_map<char32_t, uint32_t> glyphs_;
};

} // namespace platform

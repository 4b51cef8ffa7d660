#include "Platform/Drawing/GlyphFont.h"

#include "Platform/UI/Font.h"
#include "Platform/UI/FontFace.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

namespace platform {

const GlyphFont& GlyphFont::forFont(const Font& font) {
    static const GlyphFont regular(FontFace::regular());
    static const GlyphFont bold(FontFace::bold());
    return font.usesBoldFace() ? bold : regular;
}

namespace {

// A library of the drawing's own, since the measuring faces are used from other threads too. It
// lives as long as the process, as Cairo may release faces as late as that.
FT_Library drawingLibrary() {
    static FT_Library library = [] {
        FT_Library created = nullptr;
        return FT_Init_FreeType(&created) == 0 ? created : nullptr;
    }();
    return library;
}

const cairo_user_data_key_t kFaceKey{};

void releaseFace(void* face) {
    FT_Done_Face(static_cast<FT_Face>(face));
}

} // namespace

GlyphFont::GlyphFont(const FontFace& face) : measuringFace_(face) {
    FT_Face opened = nullptr;
    if (!drawingLibrary() || FT_New_Face(drawingLibrary(), face.path().c_str(), 0, &opened) != 0)
        return;
    // Unhinted outlines, so glyphs keep the advances the measurer used. Cairo owns the face from
    // here and closes it when its last use ends.
    cairoFace_ = cairo_ft_font_face_create_for_ft_face(opened, FT_LOAD_NO_HINTING);
    if (cairo_font_face_set_user_data(cairoFace_, &kFaceKey, opened, releaseFace) !=
        CAIRO_STATUS_SUCCESS) {
        cairo_font_face_destroy(cairoFace_);
        cairoFace_ = nullptr;
        FT_Done_Face(opened);
        return;
    }
    face_ = opened;
}

GlyphFont::~GlyphFont() {
    if (cairoFace_) cairo_font_face_destroy(cairoFace_);
}

uint32_t GlyphFont::glyphIndex(char32_t codePoint) const {
    if (!face_) return 0;
    if (auto it = glyphs_.find(codePoint); it != glyphs_.end()) return it->second;
    const uint32_t index = FT_Get_Char_Index(face_, codePoint);
    glyphs_.emplace(codePoint, index);
    return index;
}

} // namespace platform

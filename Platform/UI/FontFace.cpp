/*
 * Opens the regular and bold font files through FreeType, each on first use, and answers advances
 * from a cache filled one character at a time. Two kinds of lock are at work: gLibraryMutex covers
 * opening and closing faces on the shared library object, and each face's own mutex covers its
 * glyph lookups and cache.
 */
#include "Platform/UI/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <cstdio>

namespace platform {

namespace {

constexpr const char* kFontDirectory = "/usr/share/fonts/truetype/dejavu/";
// The advance of every character when the font file is missing, in units of a 1000-unit em.
constexpr double kStandInAdvance = 500;

// FreeType's library object is shared by all faces; creating faces on it is serialised.
std::mutex gLibraryMutex;

FT_Library library() {
    static FT_Library instance = [] {
        FT_Library created = nullptr;
        if (FT_Init_FreeType(&created) != 0) return static_cast<FT_Library>(nullptr);
        return created;
    }();
    return instance;
}

} // namespace

const FontFace& FontFace::regular() {
    static const FontFace face(std::string(kFontDirectory) + "DejaVuSans.ttf");
    return face;
}

const FontFace& FontFace::bold() {
    static const FontFace face(std::string(kFontDirectory) + "DejaVuSans-Bold.ttf");
    return face;
}

FontFace::FontFace(const std::string& path) : path_(path) {
    std::lock_guard lock(gLibraryMutex);
    FT_Library lib = library();
    FT_Face face = nullptr;
    if (!lib || FT_New_Face(lib, path.c_str(), 0, &face) != 0 || !face->units_per_EM) {
        std::fprintf(stderr, "Font file %s could not be read; text sizes use stand-in metrics\n",
                     path.c_str());
        return;
    }
    face_ = face;
    unitsPerEm_ = face->units_per_EM;
    ascender_ = face->ascender;
    descender_ = face->descender;
    height_ = face->height;
}

FontFace::~FontFace() {
    if (!face_) return;
    std::lock_guard lock(gLibraryMutex);
    FT_Done_Face(face_);
}

FontFace::Glyph FontFace::glyph(char32_t codePoint) const {
    std::lock_guard lock(mutex_);
    if (auto it = glyphs_.find(codePoint); it != glyphs_.end()) return it->second;
    Glyph result{false, kStandInAdvance};
    if (face_) {
        const FT_UInt index = FT_Get_Char_Index(face_, codePoint);
        FT_Fixed units = 0;
        // FT_LOAD_NO_SCALE gives the advance in font units, which lets one cache entry serve every
        // size. A character the font lacks has index 0, so the missing glyph's advance is stored
        // for it.
        FT_Get_Advance(face_, index, FT_LOAD_NO_SCALE, &units);
        result = {index != 0, static_cast<double>(units)};
    }
    glyphs_.emplace(codePoint, result);
    return result;
}

bool FontFace::hasGlyph(char32_t codePoint) const {
    return glyph(codePoint).present;
}

double FontFace::advance(char32_t codePoint) const {
    return glyph(codePoint).advance;
}

} // namespace platform

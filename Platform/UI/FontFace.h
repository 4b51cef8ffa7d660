#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

struct FT_FaceRec_;

namespace platform {

// One font file, opened once for the process: its metrics and glyph advances in font units.
// Advances are unhinted and scale linearly with the size, so one cache per file serves every
// size. Thread-safe: text is measured on background queues too.
class FontFace {
public:
    static const FontFace& regular();
    static const FontFace& bold();

    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    // A file that cannot be read gives fixed stand-in metrics (and a message on stderr).
    double unitsPerEm() const { return unitsPerEm_; }
    double ascender() const { return ascender_; }
    double descender() const { return descender_; }
    double height() const { return height_; }
    // The font file, for drawing the glyphs the advances belong to.
    const std::string& path() const { return path_; }

    bool hasGlyph(char32_t codePoint) const;
    // The advance in font units; the missing-glyph advance for a character the font lacks.
    double advance(char32_t codePoint) const;

private:
    explicit FontFace(const std::string& path);
    struct Glyph {
        bool present;
        double advance;
    };
    Glyph glyph(char32_t codePoint) const;

    std::string path_;
    FT_FaceRec_* face_ = nullptr;
    double unitsPerEm_ = 1000;
    double ascender_ = 800;
    double descender_ = -200;
    double height_ = 1200;
    mutable std::mutex mutex_;
    mutable std::unordered_map<char32_t, Glyph> glyphs_;
};

} // namespace platform

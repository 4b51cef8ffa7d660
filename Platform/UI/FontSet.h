#pragma once

#include "Platform/UI/Font.h"

#include <memory>

typedef struct _PangoContext PangoContext;
typedef struct _PangoFontDescription PangoFontDescription;

namespace platform {

// The faces text is shaped in, pinned so that the same text takes the same size on every machine
// with the fonts scripts/setup installs: a private fontconfig set holding only DejaVu Sans and
// DejaVu Sans Bold, which stand in for the system font, and the Noto faces that take the scripts
// and colour emoji they lack. The machine's own fonts and settings are never read.
class FontSet {
public:
    struct DescriptionDeleter {
        void operator()(PangoFontDescription* description) const;
    };
    using Description = std::unique_ptr<PangoFontDescription, DescriptionDeleter>;

    // Reads the pinned faces on a thread of its own, so that a program's first text, laid out
    // while it sets up the rest, finds them read.
    static void loadInBackground();
    // The calling thread's Pango context over the pinned faces: unhinted, unrounded glyph
    // positions and a fixed language, so sizes do not depend on the screen's scale or the
    // locale. Pango objects are not shared between threads, so each thread has its own.
    static PangoContext* context();
    // `font` as Pango asks for it: the stand-in family with its fallbacks in a fixed order, the
    // size in points, bold from semibold on.
    static Description describe(const Font& font);

    struct Metrics {
        double ascender;
        // Negative: below the baseline.
        double descender;
    };
    // The primary face's metrics at the font's size, the ones a line of its text takes.
    static Metrics metrics(const Font& font);
};

} // namespace platform

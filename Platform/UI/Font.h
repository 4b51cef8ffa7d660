#pragma once

#include "Platform/UI/FontWeight.h"

#include <string>

namespace platform {

// The system font at a size and weight. DejaVu Sans stands in for the weights up to medium and
// DejaVu Sans Bold for semibold and heavier (FontSet); metrics are the stand-in face's at the size.
// Italic leans the same glyphs.
struct Font {
    double pointSize = 17;
    FontWeight weight = FontWeight::Regular;
    bool italic = false;
    // A trait only: the stand-in faces already give every digit one advance.
    bool monospacedDigits = false;

    static Font systemFontOfSize(double size, FontWeight weight = FontWeight::Regular) {
        return {size, weight, false};
    }
    static Font boldSystemFontOfSize(double size) { return {size, FontWeight::Bold, false}; }
    static Font monospacedDigitSystemFontOfSize(double size, FontWeight weight) {
        return {size, weight, false, true};
    }

    // Whether the bold stand-in file draws this weight.
    bool usesBoldFace() const { return weight >= FontWeight::Semibold; }

    double ascender() const;
    // Negative: below the baseline.
    double descender() const;
    double lineHeight() const;

    // "system 17 regular" and the like, for dumps.
    std::string describe() const;

    friend bool operator==(const Font&, const Font&) = default;
};

} // namespace platform

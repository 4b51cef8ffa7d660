/*
 * Answers a font's metrics from FontSet and writes its description for dumps; no metrics are kept
 * in the Font itself.
 */
#include "Platform/UI/Font.h"

#include "Platform/UI/DumpText.h"
#include "Platform/UI/FontSet.h"

namespace platform {

namespace {

const char* weightName(FontWeight weight) {
    switch (weight) {
    case FontWeight::UltraLight:
        return "ultralight";
    case FontWeight::Thin:
        return "thin";
    case FontWeight::Light:
        return "light";
    case FontWeight::Regular:
        return "regular";
    case FontWeight::Medium:
        return "medium";
    case FontWeight::Semibold:
        return "semibold";
    case FontWeight::Bold:
        return "bold";
    case FontWeight::Heavy:
        return "heavy";
    case FontWeight::Black:
        return "black";
    }
    // Reached only by a value that is none of the enumerators.
    return "regular";
}

} // namespace

double Font::ascender() const {
    return FontSet::metrics(*this).ascender;
}

double Font::descender() const {
    return FontSet::metrics(*this).descender;
}

// One lookup serves both values. The descender is negative, so subtracting it adds the part below
// the baseline: 16 and -4 give 20.
double Font::lineHeight() const {
    const FontSet::Metrics metrics = FontSet::metrics(*this);
    return metrics.ascender - metrics.descender;
}

std::string Font::describe() const {
    // Italic and monospaced digits are named only when set, as in "system 17 bold italic".
    return "system " + DumpText::number(pointSize) + " " + weightName(weight) +
           (italic ? " italic" : "") + (monospacedDigits ? " monospaced-digits" : "");
}

} // namespace platform

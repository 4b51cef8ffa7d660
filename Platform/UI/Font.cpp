#include "Platform/UI/Font.h"

#include "Platform/UI/DumpText.h"
#include "Platform/UI/FontFace.h"

namespace platform {

namespace {

const FontFace& faceOf(const Font& font) {
    return font.usesBoldFace() ? FontFace::bold() : FontFace::regular();
}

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
    return "regular";
}

} // namespace

double Font::ascender() const {
    const FontFace& face = faceOf(*this);
    return face.ascender() * pointSize / face.unitsPerEm();
}

double Font::descender() const {
    const FontFace& face = faceOf(*this);
    return face.descender() * pointSize / face.unitsPerEm();
}

double Font::lineHeight() const {
    const FontFace& face = faceOf(*this);
    return face.height() * pointSize / face.unitsPerEm();
}

std::string Font::describe() const {
    return "system " + DumpText::number(pointSize) + " " + weightName(weight) +
           (italic ? " italic" : "") + (monospacedDigits ? " monospaced-digits" : "");
}

} // namespace platform

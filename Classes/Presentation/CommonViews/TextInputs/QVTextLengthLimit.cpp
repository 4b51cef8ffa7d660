#include "Classes/Presentation/CommonViews/TextInputs/QVTextLengthLimit.h"

#include "Platform/UI/TextInputEditing.h"

#include <algorithm>

size_t QVTextLengthLimit::length(const std::string& text, Unit unit) {
    if (unit == Unit::Bytes) return text.size();
    // Code points: every byte that does not continue a character starts one.
    return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

bool QVTextLengthLimit::allowsEdit(const std::string& text, platform::TextRange range,
                                   const std::string& replacement, size_t bound, Unit unit) {
    const auto edited = platform::TextInputEditing::replacing(text, range, replacement);
    // An edit the field cannot make is the field's to refuse.
    if (!edited) return true;
    const size_t after = length(*edited, unit);
    return after <= bound || after <= length(text, unit);
}

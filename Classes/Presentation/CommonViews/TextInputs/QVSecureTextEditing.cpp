/*
 * Rewrites the field's whole text for each accepted edit: UTF-16 positions become byte offsets,
 * the bytes between them are replaced, and text and caret are set together.
 */
#include "Classes/Presentation/CommonViews/TextInputs/QVSecureTextEditing.h"

#include "Platform/UI/TextField.h"

#include <algorithm>

namespace {

// The byte offset of a UTF-16 index into UTF-8 text, clamped to the text's end.
size_t secureTextByteOffset(const std::string& text, size_t utf16Index) {
    size_t units = 0;
    size_t at = 0;
    while (at < text.size() && units < utf16Index) {
        auto lead = static_cast<unsigned char>(text[at]);
        size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        // A four-byte character is a surrogate pair in UTF-16, so after one emoji index 2 maps to
        // byte 4.
        units += length == 4 ? 2 : 1;
        at = std::min(text.size(), at + length);
    }
    return at;
}

size_t secureTextUTF16Length(const std::string& text) {
    size_t units = 0;
    for (unsigned char byte : text) {
        if ((byte & 0xC0) == 0x80) continue;
        units += byte >= 0xF0 ? 2 : 1;
    }
    return units;
}

} // namespace

std::string QVSecureTextEditing::applyEdit(platform::TextField& field, platform::TextRange range,
                                           const std::string& replacement, size_t maximumBytes) {
    std::string text = field.text();
    // A deletion needs the given range: with a bare caret the selection is empty and would remove
    // nothing.
    auto changed = replacement.empty() ? range : field.selectedTextRange().value_or(range);
    size_t from = secureTextByteOffset(text, changed.location);
    size_t to = secureTextByteOffset(text, changed.end());
    text.replace(from, to - from, replacement);
    // With a maximum of 128, going from 128 to 129 bytes is refused, while 140 to 135 passes.
    if (text.size() > maximumBytes && text.size() > field.text().size()) return field.text();
    field.setText(text);
    field.setSelectedTextRange(
        platform::TextRange{changed.location + secureTextUTF16Length(replacement), 0});
    return text;
}

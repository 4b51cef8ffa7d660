#pragma once

#include "Platform/UI/TextRange.h"

#include <cstddef>
#include <memory>
#include <string>

namespace platform {
class TextField;
}

// Applies an edit to a password field itself, so an edit after the field regains the keyboard
// changes exactly what was selected instead of clearing the secure text: a replacement text takes
// the selection's place, an empty one removes the given range (UTF-16 units). An edit that would
// lengthen the text past `maximumBytes` changes nothing.
class QVSecureTextEditing {
public:
    // The field's text afterwards; the caret stands after the change.
    static std::string applyEdit(platform::TextField& field, platform::TextRange range,
                                 const std::string& replacement, size_t maximumBytes);
};

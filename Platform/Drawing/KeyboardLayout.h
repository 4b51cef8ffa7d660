#pragma once

#include "Platform/UI/Rect.h"

#include <optional>
#include <string>
#include <vector>

namespace platform {

// The keys of the letter keyboard within the keyboard's frame, so that drawing and a tap on the
// picture agree: three rows of lower-case letters with shift and delete, then the numbers key,
// the space bar and the return key.
class KeyboardLayout {
public:
    enum class KeyKind { Character, Shift, Delete, Numbers, Space, Return };
    struct Key {
        KeyKind kind;
        // What the key shows, and, for characters and the space bar, what it types.
        std::string label;
        Rect frame;
    };

    static std::vector<Key> keysInFrame(const Rect& frame);
    static std::optional<Key> keyAtPoint(const Rect& frame, Point point);
};

} // namespace platform

#pragma once

#include "Platform/UI/Size.h"
#include "Platform/UI/TextLine.h"

#include <vector>

namespace platform {

// Text broken into lines for a width: the lines top to bottom and the size they take.
struct TextLayout {
    std::vector<TextLine> lines;
    Size size;
    // Some text did not fit within the line limit or height.
    bool truncated = false;
};

} // namespace platform

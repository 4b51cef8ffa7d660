#pragma once

#include "Platform/UI/TextRange.h"

namespace platform {

// One laid-out line: the text it holds and where it stands in its layout.
struct TextLine {
    TextRange range;
    // The left edge of its text, as its alignment and direction place it.
    double x = 0;
    double y = 0;
    // Without trailing white space; with the ellipsis when the line is truncated.
    double width = 0;
    double height = 0;
    double baseline = 0;
    bool truncated = false;
    bool rightToLeft = false;
};

} // namespace platform

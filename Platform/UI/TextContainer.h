#pragma once

#include "Platform/UI/BezierPath.h"
#include "Platform/UI/LineBreakMode.h"

#include <cstdint>
#include <vector>

namespace platform {

// The area a text view lays its text out in: the bounds less the container inset, with the line
// fragment padding kept clear on both sides of every line.
struct TextContainer {
    double lineFragmentPadding = 5;
    // 0: as many lines as the text needs.
    int64_t maximumNumberOfLines = 0;
    LineBreakMode lineBreakMode = LineBreakMode::WordWrap;
    // Kept for their owner; the headless layout does not flow text around them.
    std::vector<BezierPath> exclusionPaths;
};

} // namespace platform

#pragma once

#include "Platform/UI/TextRange.h"

#include <vector>

namespace platform {

// One laid-out line: the text it holds, its size and where each character cluster starts.
struct TextLine {
    struct Cluster {
        size_t index; // UTF-16 index of the cluster's first unit
        double x;     // offset of its leading edge from the line's start
    };

    TextRange range;
    // Without trailing white space; with the ellipsis when the line is truncated.
    double width = 0;
    double height = 0;
    bool truncated = false;
    std::vector<Cluster> clusters;
};

} // namespace platform

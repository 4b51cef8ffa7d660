/*
 * Names the standard marks a cell can show at its right edge.
 */
#pragma once

namespace platform {

enum class TableViewCellAccessoryType {
    None = 0,
    DisclosureIndicator = 1,
    DetailDisclosureButton = 2,
    Checkmark = 3,
    DetailButton = 4,
};

} // namespace platform

#pragma once

#include <cstdint>

namespace platform {

// The editing states a cell passes through; 0 is the default state.
enum TableViewCellStateMask : uint32_t {
    TableViewCellStateDefaultMask = 0,
    TableViewCellStateShowingEditControlMask = 1u << 0,
    TableViewCellStateShowingDeleteConfirmationMask = 1u << 1,
};

} // namespace platform

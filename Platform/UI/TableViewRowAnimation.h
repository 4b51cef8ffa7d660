#pragma once

namespace platform {

// How a batch update would animate its rows; recorded, not drawn.
enum class TableViewRowAnimation {
    Fade = 0,
    Right = 1,
    Left = 2,
    Top = 3,
    Bottom = 4,
    None = 5,
    Middle = 6,
    Automatic = 100,
};

} // namespace platform

#pragma once

namespace platform {

// Where scrolling puts a row: None scrolls as little as makes it fully visible.
enum class TableViewScrollPosition { None = 0, Top = 1, Middle = 2, Bottom = 3 };

} // namespace platform

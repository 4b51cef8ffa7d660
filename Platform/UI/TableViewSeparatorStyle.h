#pragma once

namespace platform {

// Kept as state: no separators are drawn.
enum class TableViewSeparatorStyle { None = 0, SingleLine = 1 };

} // namespace platform

#pragma once

namespace platform {

// The built-in arrangements of a cell's text and detail labels and image.
enum class TableViewCellStyle { Default = 0, Value1 = 1, Value2 = 2, Subtitle = 3 };

} // namespace platform

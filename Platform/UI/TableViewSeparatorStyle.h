#pragma once

namespace platform {

// Whether the table draws a hairline under each row.
enum class TableViewSeparatorStyle { None = 0, SingleLine = 1 };

} // namespace platform

#pragma once

namespace platform {

// Kept as state: both styles lay out alike here.
enum class TableViewStyle { Plain = 0, Grouped = 1 };

} // namespace platform

/*
 * Lists selection styles; with None, a cell shows no selected background.
 */
#pragma once

namespace platform {

enum class TableViewCellSelectionStyle { None = 0, Blue = 1, Gray = 2, Default = 3 };

} // namespace platform

/*
 * Tells which edit a row offers: none, delete or insert.
 */
#pragma once

namespace platform {

enum class TableViewCellEditingStyle { None = 0, Delete = 1, Insert = 2 };

} // namespace platform

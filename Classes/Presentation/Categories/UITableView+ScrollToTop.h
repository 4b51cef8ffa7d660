#pragma once

#include <memory>

namespace platform {
class TableView;
} // namespace platform

// The list screens' way back to the top: the first row of the first section at the top of the
// table; nothing without a table or a row.
namespace ScrollToTop {

void scrollToFirstRow(const std::shared_ptr<platform::TableView>& tableView, bool animated);

} // namespace ScrollToTop

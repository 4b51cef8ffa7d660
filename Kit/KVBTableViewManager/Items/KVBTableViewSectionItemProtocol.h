#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class TableView;
class View;
} // namespace platform

class KVBTableViewCellItemProtocol;

// The model of one section of a table run by KVBTableViewManager: its rows and, optionally, its
// header and footer. The list of rows is replaced as a whole, never edited in place. The
// optional operations default to what a section that does not answer them gets: no header or
// footer, 0 high.
class KVBTableViewSectionItemProtocol {
public:
    using CellItems = std::vector<std::shared_ptr<KVBTableViewCellItemProtocol>>;

    virtual ~KVBTableViewSectionItemProtocol() = default;

    virtual const CellItems& cellItems() const = 0;
    virtual void setCellItems(CellItems cellItems) = 0;

    virtual double heightForHeaderInTableView([[maybe_unused]] platform::TableView& tableView) {
        return 0;
    }
    virtual std::shared_ptr<platform::View>
    viewForHeaderInTableView([[maybe_unused]] platform::TableView& tableView) {
        return nullptr;
    }
    virtual double heightForFooterInTableView([[maybe_unused]] platform::TableView& tableView) {
        return 0;
    }
    virtual std::shared_ptr<platform::View>
    viewForFooterInTableView([[maybe_unused]] platform::TableView& tableView) {
        return nullptr;
    }
    virtual std::optional<std::string>
    titleForHeaderInTableView([[maybe_unused]] platform::TableView& tableView) {
        return std::nullopt;
    }
    virtual std::optional<std::string>
    titleForFooterInTableView([[maybe_unused]] platform::TableView& tableView) {
        return std::nullopt;
    }
};

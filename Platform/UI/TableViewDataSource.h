#pragma once

#include "Platform/UI/IndexPath.h"
#include "Platform/UI/TableViewCellEditingStyle.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class TableView;
class TableViewCell;

// What a table view asks about its content. The counts and cells are required; the rest is
// optional, with the platform's answers as defaults (one section, no titles, every row
// editable, a commit that does nothing, no section index).
class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;

    virtual int64_t tableViewNumberOfRowsInSection(TableView& tableView, int64_t section) = 0;
    // Asked only for rows coming on screen; must not answer an empty cell.
    virtual std::shared_ptr<TableViewCell>
    tableViewCellForRowAtIndexPath(TableView& tableView, const IndexPath& indexPath) = 0;

    virtual int64_t numberOfSectionsInTableView([[maybe_unused]] TableView& tableView) { return 1; }
    virtual std::optional<std::string>
    tableViewTitleForHeaderInSection([[maybe_unused]] TableView& tableView,
                                     [[maybe_unused]] int64_t section) {
        return std::nullopt;
    }
    virtual std::optional<std::string>
    tableViewTitleForFooterInSection([[maybe_unused]] TableView& tableView,
                                     [[maybe_unused]] int64_t section) {
        return std::nullopt;
    }
    virtual bool tableViewCanEditRowAtIndexPath([[maybe_unused]] TableView& tableView,
                                                [[maybe_unused]] const IndexPath& indexPath) {
        return true;
    }
    // Whether the data source commits edits: only then does a left drag offer Delete.
    virtual bool implementsCommitEditingStyle() const { return false; }
    virtual void
    tableViewCommitEditingStyleForRowAtIndexPath([[maybe_unused]] TableView& tableView,
                                                 [[maybe_unused]] TableViewCellEditingStyle style,
                                                 [[maybe_unused]] const IndexPath& indexPath) {}
    virtual std::optional<std::vector<std::string>>
    sectionIndexTitlesForTableView([[maybe_unused]] TableView& tableView) {
        return std::nullopt;
    }
};

} // namespace platform

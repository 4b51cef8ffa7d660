/*
 * Lets an object answer a table view's layout and selection questions and hear of its cells and
 * selection changes, by overriding only the methods it cares about. Each default is the neutral
 * answer: empty for a height, null for a section view, true for highlighting, the asked path
 * itself for a selection change, and an empty body for a notice. The class holds no state of its
 * own, and every call passes the table, so one delegate can serve several tables and tell them
 * apart.
 */
#pragma once

#include "Platform/UI/IndexPath.h"
#include "Platform/UI/ScrollViewDelegate.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace platform {

class TableView;
class TableViewCell;
class View;

// What a table view tells and asks its delegate (besides the scroll view callbacks). Every
// method is optional. An empty height means "not answered": the table then uses its own
// rowHeight, estimatedRowHeight or section header/footer heights. The will-select and
// will-deselect questions may redirect or (with an empty answer) refuse the change.
class TableViewDelegate : public virtual ScrollViewDelegate {
public:
    // An answer of 0 is a height like others and differs from the empty default: only std::nullopt
    // leaves the choice to the table.
    virtual std::optional<double>
    tableViewHeightForRowAtIndexPath([[maybe_unused]] TableView& tableView,
                                     [[maybe_unused]] const IndexPath& indexPath) {
        return std::nullopt;
    }
    virtual std::optional<double>
    tableViewEstimatedHeightForRowAtIndexPath([[maybe_unused]] TableView& tableView,
                                              [[maybe_unused]] const IndexPath& indexPath) {
        return std::nullopt;
    }
    virtual std::optional<double>
    tableViewHeightForHeaderInSection([[maybe_unused]] TableView& tableView,
                                      [[maybe_unused]] int64_t section) {
        return std::nullopt;
    }
    virtual std::optional<double>
    tableViewHeightForFooterInSection([[maybe_unused]] TableView& tableView,
                                      [[maybe_unused]] int64_t section) {
        return std::nullopt;
    }
    // Shares ownership of the view with the caller; null, the default, supplies none.
    virtual std::shared_ptr<View>
    tableViewViewForHeaderInSection([[maybe_unused]] TableView& tableView,
                                    [[maybe_unused]] int64_t section) {
        return nullptr;
    }
    virtual std::shared_ptr<View>
    tableViewViewForFooterInSection([[maybe_unused]] TableView& tableView,
                                    [[maybe_unused]] int64_t section) {
        return nullptr;
    }
    // The cell arrives as a reference to a shared pointer, so an override that needs it after the
    // call must copy the pointer.
    virtual void tableViewWillDisplayCellForRowAtIndexPath(
        [[maybe_unused]] TableView& tableView,
        [[maybe_unused]] const std::shared_ptr<TableViewCell>& cell,
        [[maybe_unused]] const IndexPath& indexPath) {}
    virtual void tableViewDidEndDisplayingCellForRowAtIndexPath(
        [[maybe_unused]] TableView& tableView,
        [[maybe_unused]] const std::shared_ptr<TableViewCell>& cell,
        [[maybe_unused]] const IndexPath& indexPath) {}
    virtual bool
    tableViewShouldHighlightRowAtIndexPath([[maybe_unused]] TableView& tableView,
                                           [[maybe_unused]] const IndexPath& indexPath) {
        return true;
    }
    // Asked about section 0, row 1, an override may answer row 2 to move the selection there; the
    // default hands back the path it got, which accepts the change as it stands.
    virtual std::optional<IndexPath>
    tableViewWillSelectRowAtIndexPath([[maybe_unused]] TableView& tableView,
                                      const IndexPath& indexPath) {
        return indexPath;
    }
    virtual void tableViewDidSelectRowAtIndexPath([[maybe_unused]] TableView& tableView,
                                                  [[maybe_unused]] const IndexPath& indexPath) {}
    virtual std::optional<IndexPath>
    tableViewWillDeselectRowAtIndexPath([[maybe_unused]] TableView& tableView,
                                        const IndexPath& indexPath) {
        return indexPath;
    }
    virtual void tableViewDidDeselectRowAtIndexPath([[maybe_unused]] TableView& tableView,
                                                    [[maybe_unused]] const IndexPath& indexPath) {}
};

} // namespace platform

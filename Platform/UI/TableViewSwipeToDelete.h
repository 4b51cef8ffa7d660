#pragma once

#include "Platform/UI/IndexPath.h"

#include <memory>
#include <optional>

namespace platform {

class Button;
class Control;
class GestureRecognizer;
class PanGestureRecognizer;
class TableView;

// A table's swipe-to-delete: a finger dragging a row that can be edited to the left (or, while
// the table edits, a tap on the row's delete control) shows a red Delete button at the row's right
// end; a tap on it deletes the row, a tap anywhere else on the table only hides it. Belongs to its
// table, which it knows by reference. Main thread only.
class TableViewSwipeToDelete final : public std::enable_shared_from_this<TableViewSwipeToDelete> {
public:
    static constexpr double kButtonWidth = 82;

    static std::shared_ptr<TableViewSwipeToDelete> createForTable(TableView& table);
    // For make_shared only.
    explicit TableViewSwipeToDelete(TableView& table);

    const std::shared_ptr<PanGestureRecognizer>& panGestureRecognizer() const { return pan_; }
    const std::shared_ptr<Button>& deleteButton() const { return deleteButton_; }
    // The row whose Delete button shows.
    const std::optional<IndexPath>& shownIndexPath() const { return shown_; }

    // Whether a drag that starts now is a leftward one on a row that can be edited.
    bool shouldBegin();
    // The button on that row, as a drag past half its width leaves it.
    void showForRow(const IndexPath& indexPath);
    // True when a button was showing.
    bool hide();
    // Keeps the button at its row's right end, in front of the cells.
    void layout();

private:
    void panned(const std::shared_ptr<GestureRecognizer>& recognizer);
    void deleteTapped(const std::shared_ptr<Control>& sender);

    TableView& table_;
    std::shared_ptr<PanGestureRecognizer> pan_;
    std::shared_ptr<Button> deleteButton_;
    std::optional<IndexPath> dragged_;
    std::optional<IndexPath> shown_;
};

} // namespace platform

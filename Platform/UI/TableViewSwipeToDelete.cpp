/*
 * Tracks a leftward drag over a table row and opens a Delete button there. shouldBegin() decides
 * whether the drag counts and stores its row in `dragged_`; panned() passes that row to
 * showForRow() when the drag ends far enough, and layout() places the button from `shown_`. A tap
 * on the button hands the row back to the table. The button is visible only while `shown_` is set,
 * so showForRow() and hide() change the two together.
 */
#include "Platform/UI/TableViewSwipeToDelete.h"

#include "Platform/Foundation/LocalizedString.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/ControlEvents.h"
#include "Platform/UI/GestureRecognizerState.h"
#include "Platform/UI/PanGestureRecognizer.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewDataSource.h"

#include <cmath>

namespace platform {

// The targets take a shared pointer to the object, which does not exist yet inside the
// constructor, so they are added here.
std::shared_ptr<TableViewSwipeToDelete> TableViewSwipeToDelete::createForTable(TableView& table) {
    auto swipe = std::make_shared<TableViewSwipeToDelete>(table);
    swipe->pan_->addTarget(swipe, "panned", &TableViewSwipeToDelete::panned);
    swipe->deleteButton_->addTarget(swipe, "deleteTapped", &TableViewSwipeToDelete::deleteTapped,
                                    ControlEvents::TouchUpInside);
    return swipe;
}

TableViewSwipeToDelete::TableViewSwipeToDelete(TableView& table)
    : table_(table), pan_(std::make_shared<PanGestureRecognizer>()),
      deleteButton_(std::make_shared<Button>()) {
    pan_->setMaximumNumberOfTouches(1);
    deleteButton_->setBackgroundColor(Color::fromRGB(255, 59, 48));
    deleteButton_->setTitle(QVLocalizedString("Delete"), ControlState::Normal);
    deleteButton_->setTitleColor(Color::whiteColor(), ControlState::Normal);
    deleteButton_->setHidden(true);
}

bool TableViewSwipeToDelete::shouldBegin() {
    dragged_.reset();
    if (table_.isEditing()) return false;
    const Point moved = pan_->translationInView(nullptr);
    // Mainly vertical and exactly diagonal drags are refused: (-12, 5) passes, (-8, 8) does not.
    if (moved.x >= 0 || std::abs(moved.x) <= std::abs(moved.y)) return false;
    auto source = table_.dataSource();
    auto row = table_.indexPathForRowAtPoint(pan_->locationInView(table_.sharedView()));
    if (!source || !source->implementsCommitEditingStyle() || !row ||
        !source->tableViewCanEditRowAtIndexPath(table_, *row))
        return false;
    dragged_ = row;
    return true;
}

// Dragged past half the button's width, the row stays open on its Delete button.
void TableViewSwipeToDelete::panned(const std::shared_ptr<GestureRecognizer>&) {
    switch (pan_->state()) {
    case GestureRecognizerState::Began:
        hide();
        return;
    case GestureRecognizerState::Ended:
        // At a button width of 82 the limit is 41: ending at -41 opens the row, at -40 it stays
        // shut.
        if (dragged_ && pan_->translationInView(nullptr).x <= -kButtonWidth / 2)
            showForRow(*dragged_);
        dragged_.reset();
        return;
    case GestureRecognizerState::Cancelled:
    case GestureRecognizerState::Failed:
        dragged_.reset();
        return;
    case GestureRecognizerState::Possible:
    case GestureRecognizerState::Changed:
        return;
    }
}

void TableViewSwipeToDelete::showForRow(const IndexPath& indexPath) {
    shown_ = indexPath;
    deleteButton_->setHidden(false);
    layout();
}

bool TableViewSwipeToDelete::hide() {
    const bool wasShown = shown_.has_value();
    shown_.reset();
    deleteButton_->setHidden(true);
    deleteButton_->removeFromSuperview();
    return wasShown;
}

void TableViewSwipeToDelete::layout() {
    if (!shown_) return;
    const Rect row = table_.rectForRowAtIndexPath(*shown_);
    // In a row ending at x 320 the button starts at 238.
    deleteButton_->setFrame({row.maxX() - kButtonWidth, row.minY(), kButtonWidth, row.height()});
    if (deleteButton_->superview().get() != &table_) table_.addSubview(deleteButton_);
    // Repeated on each layout, as cells added later would otherwise cover the button.
    table_.bringSubviewToFront(deleteButton_);
}

void TableViewSwipeToDelete::deleteTapped(const std::shared_ptr<Control>&) {
    // Copied first, because hide() clears `shown_`.
    const auto row = shown_;
    hide();
    if (row) table_.swipeToDeleteRowAtIndexPath(*row);
}

} // namespace platform

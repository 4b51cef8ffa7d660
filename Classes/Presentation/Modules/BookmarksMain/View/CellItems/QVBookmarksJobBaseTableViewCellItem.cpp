/*
 * Fills the text-only bookmark rows through the job cell. A table must go through
 * registerCellForTableView first, because cellForTableView dequeues by the same identifier;
 * configureCell then writes the texts as a separate step. Subclasses vary the second line through
 * subtitleText.
 */
#include "Classes/Presentation/Modules/BookmarksMain/View/CellItems/QVBookmarksJobBaseTableViewCellItem.h"

#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"
#include "Classes/Presentation/Modules/BookmarksMain/View/Cells/QVBookmarksJobTableViewCell.h"
#include "Platform/Container/DemangledName.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/TableView.h"

#include <typeindex>

std::string QVBookmarksJobBaseTableViewCellItem::cellReuseIdentifier() const {
    // typeid of *this yields the run-time class, so each subclass gets its own identifier without
    // an override.
    return platform::demangledName(std::type_index(typeid(*this)));
}

std::shared_ptr<QVBaseObject> QVBookmarksJobBaseTableViewCellItem::bookmarkObject() const {
    return object;
}

double QVBookmarksJobBaseTableViewCellItem::heightForTableView(platform::TableView&) {
    return kHeight;
}

std::shared_ptr<platform::TableViewCell>
QVBookmarksJobBaseTableViewCellItem::cellForTableView(platform::TableView& tableView) {
    return tableView.dequeueReusableCellWithIdentifier(cellReuseIdentifier());
}

void QVBookmarksJobBaseTableViewCellItem::registerCellForTableView(platform::TableView& tableView) {
    tableView.registerClassForCellReuseIdentifier<QVBookmarksJobTableViewCell>(
        cellReuseIdentifier());
}

std::string QVBookmarksJobBaseTableViewCellItem::subtitleText() const {
    return object ? object->additionalInfo.value_or("") : "";
}

void QVBookmarksJobBaseTableViewCellItem::configureCell(
    const std::shared_ptr<platform::TableViewCell>& cell) {
    QVActionableTableViewCellItem::configureCell(cell);
    auto jobCell = std::dynamic_pointer_cast<QVBookmarksJobTableViewCell>(cell);
    // A cell of another class keeps just the base configuration.
    if (!jobCell) return;
    jobCell->setSeparatorHidden(false);
    jobCell->separatorInsets = {0, 16, 0, 16};
    // A null object or a missing title writes an empty text, which clears what a reused cell
    // showed before.
    jobCell->titleLabel->setText(object ? object->title.value_or("") : "");
    jobCell->subtitleLabel->setText(subtitleText());
    // The cell sizes its labels to their texts in layoutSubviews, so new texts need a new pass.
    jobCell->setNeedsLayout();
}

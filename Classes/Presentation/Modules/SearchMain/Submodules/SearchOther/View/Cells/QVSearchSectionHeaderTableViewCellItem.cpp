/*
 * Describes the header row to the table: its height, its cell class and how a cell is filled. The
 * cell class has to be registered before a cell is dequeued, and a dequeued cell carries no title
 * of this block until configureCell runs.
 */
#include "Classes/Presentation/Modules/SearchMain/Submodules/SearchOther/View/Cells/QVSearchSectionHeaderTableViewCellItem.h"

#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVSearchBlock.h"
#include "Classes/Presentation/CommonViews/Buttons/QVArrowButton.h"
#include "Classes/Presentation/Modules/SearchMain/Submodules/SearchOther/View/Cells/QVSearchSectionHeaderTableViewCell.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/TableView.h"

double QVSearchSectionHeaderTableViewCellItem::heightForTableView(platform::TableView&) {
    return kHeight;
}

std::shared_ptr<platform::TableViewCell>
QVSearchSectionHeaderTableViewCellItem::cellForTableView(platform::TableView& tableView) {
    return tableView.dequeueReusableCellWithIdentifier(kCellReuseIdentifier);
}

void QVSearchSectionHeaderTableViewCellItem::registerCellForTableView(
    platform::TableView& tableView) {
    tableView.registerClassForCellReuseIdentifier<QVSearchSectionHeaderTableViewCell>(
        kCellReuseIdentifier);
}

void QVSearchSectionHeaderTableViewCellItem::configureCell(
    const std::shared_ptr<platform::TableViewCell>& cell) {
    auto header = std::dynamic_pointer_cast<QVSearchSectionHeaderTableViewCell>(cell);
    // A cell of another class is left untouched.
    if (!header) return;
    header->setSelectionStyle(platform::TableViewCellSelectionStyle::None);
    // Text is written even without a block, because a reused cell would otherwise still show the
    // previous block's title.
    header->arrowButton->titleLabel()->setText(searchBlock ? searchBlock->getTitle() : "");
    header->setSeparatorHidden(false);
    // The button is sized to its title in layoutSubviews, so a new title needs a new layout pass.
    header->setNeedsLayout();
}

/*
 * Connects one level to its table row: it registers the card class, dequeues a card and fills it
 * from the level. Registration has to come before the first dequeue, and both use kCellIdentifier.
 * Selection is not handled here; the display manager attaches that block.
 */
#include "Classes/Presentation/Modules/InvestorLevel/View/QVInvestorLevelBaseTableViewCellItem.h"

#include "Classes/BusinessLogic/Models/Profile/QVInvestorLevel.h"
#include "Classes/Presentation/Modules/InvestorLevel/View/QVInvestorLevelBaseTableViewCell.h"
#include "Platform/UI/TableView.h"

double QVInvestorLevelBaseTableViewCellItem::heightForTableView(platform::TableView&) {
    return kHeight;
}

std::shared_ptr<platform::TableViewCell>
QVInvestorLevelBaseTableViewCellItem::cellForTableView(platform::TableView& tableView) {
    return tableView.dequeueReusableCellWithIdentifier(kCellIdentifier);
}

void QVInvestorLevelBaseTableViewCellItem::registerCellForTableView(
    platform::TableView& tableView) {
    tableView.registerClassForCellReuseIdentifier<QVInvestorLevelBaseTableViewCell>(
        kCellIdentifier);
}

void QVInvestorLevelBaseTableViewCellItem::configureCell(
    const std::shared_ptr<platform::TableViewCell>& cell) {
    auto card = std::dynamic_pointer_cast<QVInvestorLevelBaseTableViewCell>(cell);
    if (!card || !object) return;
    // Both texts are set even when the level lacks one, so a reused card cannot keep the previous
    // level's words.
    card->setTitle(object->title.value_or(""));
    card->setSummary(object->summary.value_or(""));
}

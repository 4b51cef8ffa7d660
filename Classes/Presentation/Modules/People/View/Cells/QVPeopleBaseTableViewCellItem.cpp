/*
 * Presents one carousel row to its table and hands the cards and the cell's collection view to the
 * data display manager, which writes each scroll back into collectionOffset for the next
 * configureCell.
 */
#include "Classes/Presentation/Modules/People/View/Cells/QVPeopleBaseTableViewCellItem.h"

#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/People/View/Cells/QVPeopleBaseTableViewCell.h"
#include "Classes/Presentation/Modules/People/View/Cells/QVPeopleBaseTableViewCellItemDataDisplayManager.h"
#include "Platform/UI/CollectionView.h"
#include "Platform/UI/TableView.h"

double QVPeopleBaseTableViewCellItem::heightForTableView(platform::TableView&) {
    return kHeight;
}

std::shared_ptr<platform::TableViewCell>
QVPeopleBaseTableViewCellItem::cellForTableView(platform::TableView& tableView) {
    return tableView.dequeueReusableCellWithIdentifier(kCellReuseIdentifier);
}

void QVPeopleBaseTableViewCellItem::registerCellForTableView(platform::TableView& tableView) {
    // Uses the identifier that cellForTableView dequeues by; the two must stay the same.
    tableView.registerClassForCellReuseIdentifier<QVPeopleBaseTableViewCell>(kCellReuseIdentifier);
}

void QVPeopleBaseTableViewCellItem::configureCell(
    const std::shared_ptr<platform::TableViewCell>& cell) {
    auto row = std::dynamic_pointer_cast<QVPeopleBaseTableViewCell>(cell);
    // A null cell or one of another class is left untouched.
    if (!row) return;
    QVRequired(*this, dataDisplayManager, "dataDisplayManager")
        .displaySectionItemsInCollectionViewManagedByCellItem({sectionItem}, row->collectionView,
                                                              shared_from_this());
    // Applied after the cards are set, because a strip without content has nowhere to scroll to.
    row->collectionView->setContentOffset(collectionOffset);
}

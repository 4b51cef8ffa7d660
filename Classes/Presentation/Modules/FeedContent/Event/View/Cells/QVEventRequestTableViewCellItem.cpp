/*
 * Copies the state of the action item into its cell: the action type decides the title and whether
 * the button is enabled, the flag decides the loader. The state lives in the item because cells
 * are reused, so a change to the item shows only when the row is configured again.
 */
#include "Classes/Presentation/Modules/FeedContent/Event/View/Cells/QVEventRequestTableViewCellItem.h"

#include "Classes/BusinessLogic/Models/FeedContent/Event/QVEvent.h"
#include "Classes/Presentation/CommonViews/Buttons/QVButton.h"
#include "Classes/Presentation/Modules/FeedContent/Event/View/Cells/QVEventRequestTableViewCell.h"
#include "Platform/Foundation/LocalizedString.h"
#include "Platform/UI/TableView.h"

void QVEventRequestTableViewCellItem::registerCellForTableView(platform::TableView& tableView) {
    tableView.registerClassForCellReuseIdentifier<QVEventRequestTableViewCell>(
        cellReuseIdentifier());
}

void QVEventRequestTableViewCellItem::configureCell(
    const std::shared_ptr<platform::TableViewCell>& cell) {
    QVEventBaseTableViewCellItem::configureCell(cell);
    // A cell of another class keeps just what the base has set.
    auto row = std::dynamic_pointer_cast<QVEventRequestTableViewCell>(cell);
    if (!row) return;
    switch (actionType) {
    case QVEventActionTypePending:
        row->setText(QVLocalizedString("INVITATION PENDING"));
        row->setEnabled(false);
        break;
    case QVEventActionTypeRSVP:
        row->setText(QVLocalizedString("RSVP"));
        row->setEnabled(true);
        break;
    case QVEventActionTypeCancel:
        row->setText(QVLocalizedString("CANCEL RSVP"));
        row->setEnabled(true);
        break;
    // The invitation title also serves any type not listed above.
    default:
        row->setText(QVLocalizedString("REQUEST INVITATION"));
        row->setEnabled(true);
    }
    // The stop is as necessary as the start: a reused cell may still be loading from its previous
    // use.
    if (loaderEnabled)
        row->requestButton()->startLoading();
    else
        row->requestButton()->stopLoading();
}

/*
 * Fills one table section with a spacer and a row per contact, and adds further pages of contacts
 * at its end. The first display creates the table view manager; appending before that does
 * nothing. The stored top offset is used by each display, and the animated setter also changes the
 * spacer already shown.
 */
#include "Classes/Presentation/Modules/ChatsContacts/View/DataDisplayManager/QVContactsDataDisplayManager.h"

#include "Classes/Presentation/CommonCellItems/QVFeedSpacerTableViewCellItem.h"
#include "Classes/Presentation/Modules/ChatsContacts/View/CellItemsFactory/QVContactsCellItemsFactory.h"
#include "Classes/Presentation/Modules/ChatsContacts/View/DataDisplayManager/QVSpacerRow.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItem.h"
#include "Kit/KVBTableViewManager/KVBTableViewManager.h"

void QVContactsDataDisplayManager::displayObjectsInTableView(
    const Contacts& contacts, const std::shared_ptr<platform::TableView>& tableView) {
    // Made once and bound to the first table passed in. Later displays replace the section but
    // keep this manager and its table.
    if (!tableViewManager_) tableViewManager_ = KVBTableViewManager::createWithTableView(tableView);
    tableViewManager_->setScrollDelegate(tableViewManagerScrollDelegate);
    KVBTableViewManager::CellItems items;
    if (cellItemsFactory) {
        if (auto spacer = cellItemsFactory->topOffsetCellItemWithOffset(topOffset_))
            items.push_back(spacer);
        for (const auto& contact : contacts) {
            // A contact for which the factory returns no item gets no row, so row numbers need not
            // match positions in the input.
            if (auto item = cellItemsFactory->cellItemForObject(contact)) items.push_back(item);
        }
    }
    auto section = std::make_shared<KVBTableViewSectionItem>();
    section->setCellItems(std::move(items));
    tableViewManager_->setSectionItems({section});
}

void QVContactsDataDisplayManager::appendObjects(const Contacts& contacts) {
    if (contacts.empty() || !tableViewManager_ || !cellItemsFactory ||
        tableViewManager_->sectionItems().empty())
        return;
    KVBTableViewManager::CellItems items;
    for (const auto& contact : contacts) {
        if (auto item = cellItemsFactory->cellItemForObject(contact)) items.push_back(item);
    }
    QVSpacerRow::appendCellItems(*tableViewManager_, std::move(items));
}

void QVContactsDataDisplayManager::setTopOffsetAnimated(double offset, bool animated) {
    // Kept even when there is no list yet, so that the next display starts with this offset.
    topOffset_ = offset;
    if (!tableViewManager_ || !cellItemsFactory) return;
    QVSpacerRow::setTopOffsetAnimated(*tableViewManager_, offset, animated, [this](double height) {
        return cellItemsFactory->topOffsetCellItemWithOffset(height);
    });
}

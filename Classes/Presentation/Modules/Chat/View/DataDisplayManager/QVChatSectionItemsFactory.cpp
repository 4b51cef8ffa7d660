/*
 * Builds one new section for each call: the cell items factory makes the rows, chatSectionRows
 * converts the list, and the section takes it. Nothing is kept between calls.
 */
#include "Classes/Presentation/Modules/Chat/View/DataDisplayManager/QVChatSectionItemsFactory.h"

#include "Classes/Presentation/Modules/Chat/View/DataDisplayManager/QVChatCellItemsFactory.h"
#include "Classes/Presentation/Modules/Chat/View/DataDisplayManager/QVChatSystemNoticeTableViewSectionItem.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewCellItem.h"

namespace {

// A vector of pointers to one type does not convert to a vector of another, so a new one is built
// from the range. Both lists share the same row objects.
KVBTableViewSectionItem::CellItems chatSectionRows(const QVChatCellItemsFactory::CellItems& items) {
    return {items.begin(), items.end()};
}

} // namespace

std::shared_ptr<KVBTableViewSectionItem>
QVChatSectionItemsFactory::sectionItemForObjectsAfterObject(
    const Objects& objects, const std::shared_ptr<QVBaseObject>& afterObject) {
    return std::make_shared<KVBTableViewSectionItem>(
        chatSectionRows(cellItemsFactory->cellItemsFromObjectsAfterObject(objects, afterObject)));
}

std::shared_ptr<KVBTableViewSectionItem>
QVChatSectionItemsFactory::sectionItemForObjectsBeforeObject(
    const Objects& objects, const std::shared_ptr<QVBaseObject>& beforeObject) {
    return std::make_shared<KVBTableViewSectionItem>(
        chatSectionRows(cellItemsFactory->cellItemsFromObjectsBeforeObject(objects, beforeObject)));
}

std::shared_ptr<KVBTableViewSectionItem>
QVChatSectionItemsFactory::sectionItemForSystemNotice(const std::string& notice) {
    // The subtype is what lets the display manager recognise the notice later.
    return std::make_shared<QVChatSystemNoticeTableViewSectionItem>(
        chatSectionRows(cellItemsFactory->cellItemsForSystemNotice(notice)));
}

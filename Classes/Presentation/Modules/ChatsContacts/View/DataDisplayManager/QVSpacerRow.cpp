/*
 * Edits the first section of a table view manager for lists that may start with a spacer. The
 * spacer is recognised by the type of the item in row 0, so it has to stay first; no state is kept
 * here.
 */
#include "Classes/Presentation/Modules/ChatsContacts/View/DataDisplayManager/QVSpacerRow.h"

#include "Classes/Presentation/CommonCellItems/QVFeedSpacerTableViewCellItem.h"

namespace QVSpacerRow {

void setTopOffsetAnimated(KVBTableViewManager& manager, double offset, bool animated,
                          const SpacerMaker& makeSpacer) {
    if (manager.sectionItems().empty()) return;
    const auto section = manager.sectionItems().front();
    const auto& items = section->cellItems();
    auto spacer = items.empty()
                      ? nullptr
                      : std::dynamic_pointer_cast<QVFeedSpacerTableViewCellItem>(items.front());
    const auto animation =
        animated ? platform::TableViewRowAnimation::Fade : platform::TableViewRowAnimation::None;
    // An offset of 50 resizes an existing spacer or inserts a new one in row 0. An offset of 0 or
    // less removes the spacer if there is one.
    if (offset > 0) {
        if (spacer) {
            // The item gets its height before the reload, because the table asks for the row's
            // height again during the update.
            spacer->height = offset;
            if (auto table = manager.tableView()) {
                table->beginUpdates();
                table->reloadRowsAtIndexPathsWithRowAnimation(
                    {platform::IndexPath::indexPathForRowInSection(0, 0)}, animation);
                table->endUpdates();
            }
        } else if (auto made = makeSpacer(offset)) {
            manager.insertCellItemsToSectionItemAtIndexesWithRowAnimation({made}, section, {0},
                                                                          animation);
        }
    } else if (spacer) {
        manager.removeCellItemsFromSectionItemWithRowAnimation({spacer}, section, animation);
    }
}

void appendCellItems(KVBTableViewManager& manager, KVBTableViewManager::CellItems items) {
    if (items.empty() || manager.sectionItems().empty()) return;
    const auto section = manager.sectionItems().front();
    KVBTableViewManager::IndexSet indexes;
    // Read before the insertion. With a spacer and 20 chats the section has 21 items, so three new
    // ones get the indexes 21, 22 and 23.
    const size_t start = section->cellItems().size();
    for (size_t index = 0; index < items.size(); ++index)
        indexes.insert(static_cast<int64_t>(start + index));
    manager.insertCellItemsToSectionItemAtIndexesWithRowAnimation(
        std::move(items), section, indexes, platform::TableViewRowAnimation::Automatic);
}

} // namespace QVSpacerRow

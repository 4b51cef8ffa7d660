/*
 * Gives each document row a tap handler and skips null sections and other kinds of row. The
 * handlers stay on the row items and run later, when the table reports a selection.
 */
#include "Classes/Presentation/Modules/Documents/View/QVDocumentsDataDisplayManager.h"

#include "Classes/Presentation/Modules/Documents/View/Cells/QVDocumentTableViewCellItem.h"
#include "Classes/Presentation/Modules/Documents/View/QVDocumentsViewOutput.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItem.h"
#include "Platform/UI/TableView.h"

void QVDocumentsDataDisplayManager::setupEventsHandlingForSectionItems(
    const std::vector<std::shared_ptr<KVBTableViewSectionItem>>& sectionItems) {
    // Captured strongly, so the rows keep this manager alive; it must itself be owned by a
    // shared_ptr.
    auto self = shared_from_this();
    for (const auto& sectionItem : sectionItems) {
        if (!sectionItem) continue;
        for (const auto& cellItem : sectionItem->cellItems()) {
            auto row = std::dynamic_pointer_cast<QVDocumentTableViewCellItem>(cellItem);
            if (!row) continue;
            // Weak, because the row stores the block and a strong capture would make it own
            // itself.
            std::weak_ptr<QVDocumentTableViewCellItem> weakRow = row;
            row->itemDidSelectBlock = [self, weakRow](platform::TableView& tableView,
                                                      const platform::IndexPath& indexPath) {
                // Done before reporting, as the module output promises its host a deselected row.
                tableView.deselectRowAtIndexPathAnimated(indexPath, true);
                auto tapped = weakRow.lock();
                auto receiver = self->output.lock();
                if (tapped && receiver) receiver->viewDidSelectCellWithObject(tapped->object);
            };
        }
    }
}

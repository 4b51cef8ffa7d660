/*
 * Gives the rows of a section their tap handlers. Each handler deselects the row, and then passes
 * the pair to the presenter if the row has one and the presenter still exists.
 */
#include "Classes/Presentation/Modules/Info/View/QVInfoDataDisplayManager.h"

#include "Classes/Presentation/Modules/Info/View/Cells/QVInfoTableViewCellItem.h"
#include "Classes/Presentation/Modules/Info/View/QVInfoViewOutput.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewCellItem.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItem.h"
#include "Platform/UI/TableView.h"

void QVInfoDataDisplayManager::setupEventsHandlingForSectionItems(
    const std::vector<std::shared_ptr<KVBTableViewSectionItem>>& sectionItems) {
    // Captured strongly by the handlers, so the rows keep this object alive; it stores no rows, so
    // no ownership circle forms.
    auto self = shared_from_this();
    for (const auto& sectionItem : sectionItems) {
        if (!sectionItem) continue;
        for (const auto& cellItem : sectionItem->cellItems()) {
            auto row = std::dynamic_pointer_cast<KVBTableViewCellItem>(cellItem);
            // Items without a tap handler property, and null ones, are passed over.
            if (!row) continue;
            // The handler is stored in the row itself, so a strong capture would make the row own
            // itself and never be freed.
            std::weak_ptr<KVBTableViewCellItem> weakRow = row;
            row->itemDidSelectBlock = [self, weakRow](platform::TableView& tableView,
                                                      const platform::IndexPath& indexPath) {
                // Comes before the report, as the module output promises its host.
                tableView.deselectRowAtIndexPathAnimated(indexPath, true);
                // The cast filters by kind: the spacers and the title give null here, so a tap on
                // them ends with the deselection.
                auto pair = std::dynamic_pointer_cast<QVInfoTableViewCellItem>(weakRow.lock());
                auto receiver = self->output.lock();
                if (pair && receiver) receiver->viewDidSelectCellWithObject(pair->object);
            };
        }
    }
}

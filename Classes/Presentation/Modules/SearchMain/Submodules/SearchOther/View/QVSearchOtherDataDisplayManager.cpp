/*
 * Gives each header and result row a handler that reports its block or object to the output. The
 * row's class decides which report is sent, and rows of other classes, such as the spacer, are
 * skipped. Handlers are stored in the rows themselves, so calling this again for the same rows
 * replaces them. The sections passed in must not be null.
 */
#include "Classes/Presentation/Modules/SearchMain/Submodules/SearchOther/View/QVSearchOtherDataDisplayManager.h"

#include "Classes/Presentation/CommonCellItems/Search/QVSearchBaseTableViewCellItem.h"
#include "Classes/Presentation/Modules/SearchMain/Submodules/SearchOther/View/Cells/QVSearchSectionHeaderTableViewCellItem.h"
#include "Classes/Presentation/Modules/SearchMain/Submodules/SearchOther/View/QVSearchOtherViewOutput.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItemProtocol.h"
#include "Platform/UI/TableView.h"

void QVSearchOtherDataDisplayManager::setupEventsHandlingForSectionItems(
    const std::vector<std::shared_ptr<KVBTableViewSectionItemProtocol>>& sectionItems) {
    // The handlers hold the view strongly, so it lives as long as a row that may call it; the
    // presenter behind it is still only held weakly.
    auto self = shared_from_this();
    for (const auto& section : sectionItems) {
        for (const auto& cellItem : section->cellItems()) {
            if (auto header =
                    std::dynamic_pointer_cast<QVSearchSectionHeaderTableViewCellItem>(cellItem)) {
                // The handler is stored in the item, so a strong pointer to that item would form a
                // cycle and neither would be freed.
                std::weak_ptr<QVSearchSectionHeaderTableViewCellItem> weakHeader = header;
                header->itemDidSelectBlock = [weakHeader,
                                              self](platform::TableView& tableView,
                                                    const platform::IndexPath& indexPath) {
                    // Comes before the checks, so the row loses its selection even when the output
                    // is gone.
                    tableView.deselectRowAtIndexPathAnimated(indexPath, true);
                    auto tapped = weakHeader.lock();
                    auto out = self->output.lock();
                    if (tapped && out)
                        out->viewDidSelectSectionsHeaderWithSearchBlock(tapped->searchBlock);
                };
            } else if (auto row =
                           std::dynamic_pointer_cast<QVSearchBaseTableViewCellItem>(cellItem)) {
                std::weak_ptr<QVSearchBaseTableViewCellItem> weakRow = row;
                row->itemDidSelectBlock = [weakRow, self](platform::TableView& tableView,
                                                          const platform::IndexPath& indexPath) {
                    tableView.deselectRowAtIndexPathAnimated(indexPath, true);
                    auto tapped = weakRow.lock();
                    auto out = self->output.lock();
                    // The object is read at the moment of the tap, so a searchObject changed after
                    // setup is the one reported.
                    if (tapped && out) out->viewDidSelectCellWithSearchObject(tapped->searchObject);
                };
            }
        }
    }
}

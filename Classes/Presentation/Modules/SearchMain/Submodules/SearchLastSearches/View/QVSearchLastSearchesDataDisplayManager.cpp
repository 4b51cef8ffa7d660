#include "Classes/Presentation/Modules/SearchMain/Submodules/SearchLastSearches/View/QVSearchLastSearchesDataDisplayManager.h"

#include "Classes/Presentation/Modules/SearchMain/Submodules/SearchLastSearches/View/Cells/QVSearchLastSearchesBaseTableViewCellItem.h"
#include "Classes/Presentation/Modules/SearchMain/Submodules/SearchLastSearches/View/QVSearchLastSearchesViewOutput.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItemProtocol.h"
#include "Platform/UI/TableView.h"

void QVSearchLastSearchesDataDisplayManager::setupEventsHandlingForSectionItems(
    const std::vector<std::shared_ptr<KVBTableViewSectionItemProtocol>>& sectionItems) {
    auto self = shared_from_this();
    for (const auto& section : sectionItems) {
        for (const auto& cellItem : section->cellItems()) {
            auto row =
                std::dynamic_pointer_cast<QVSearchLastSearchesBaseTableViewCellItem>(cellItem);
            if (!row) continue;
            std::weak_ptr<QVSearchLastSearchesBaseTableViewCellItem> weakRow = row;
            row->itemDidSelectBlock = [weakRow, self](platform::TableView& tableView,
                                                      const platform::IndexPath& indexPath) {
                tableView.deselectRowAtIndexPathAnimated(indexPath, true);
                auto tapped = weakRow.lock();
                auto out = self->output.lock();
                if (tapped && out) out->viewDidSelectCellWithObject(tapped->object);
            };
        }
    }
}

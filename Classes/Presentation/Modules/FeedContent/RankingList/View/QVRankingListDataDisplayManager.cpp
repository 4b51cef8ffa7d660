/*
 * Attaches tap handlers to the ranked members' rows. Each handler looks up its row and the output
 * at the moment of the tap, so the object reported is the one the row holds then, and nothing is
 * sent once either is gone.
 */
#include "Classes/Presentation/Modules/FeedContent/RankingList/View/QVRankingListDataDisplayManager.h"

#include "Classes/Presentation/Modules/FeedContent/RankingList/View/QVRankingListBaseTableViewCellItem.h"
#include "Classes/Presentation/Modules/FeedContent/RankingList/View/QVRankingListViewOutput.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItemProtocol.h"
#include "Platform/UI/TableView.h"

void QVRankingListDataDisplayManager::setupEventsHandlingForSectionItems(
    const std::vector<std::shared_ptr<KVBTableViewSectionItemProtocol>>& sectionItems) {
    // The handlers hold the manager strongly, so it lives as long as the rows that need it; it
    // stores no rows itself, so this makes no cycle.
    auto self = shared_from_this();
    for (const auto& section : sectionItems) {
        if (!section) continue;
        for (const auto& cell : section->cellItems()) {
            auto row = std::dynamic_pointer_cast<QVRankingListBaseTableViewCellItem>(cell);
            // Rows of other types are left untouched.
            if (!row) continue;
            // Weak because the row stores the handlers; a strong capture would make the row own
            // itself.
            std::weak_ptr<QVRankingListBaseTableViewCellItem> weakRow = row;
            row->itemDidSelectBlock = [self, weakRow](platform::TableView& table,
                                                      const platform::IndexPath& path) {
                // Clears the highlight even if the tap can no longer be reported.
                table.deselectRowAtIndexPathAnimated(path, true);
                auto tapped = weakRow.lock();
                auto events = self->output.lock();
                if (tapped && events) events->viewDidSelectCellWithObject(tapped->object);
            };
            row->itemDidRequestShowFirmBlock = [self, weakRow] {
                auto tapped = weakRow.lock();
                auto events = self->output.lock();
                if (tapped && events) events->viewDidSelectFirmFromWithObject(tapped->object);
            };
        }
    }
}

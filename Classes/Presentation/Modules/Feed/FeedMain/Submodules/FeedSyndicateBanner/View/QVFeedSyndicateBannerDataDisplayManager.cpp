/*
 * Gives each banner row a selection block, which turns a table tap into a call on the view output.
 * Null sections and rows of other types are skipped.
 */
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateBanner/View/QVFeedSyndicateBannerDataDisplayManager.h"

#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateBanner/View/Cells/QVFeedSyndicateBannerBaseTableViewCellItem.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateBanner/View/QVFeedSyndicateBannerViewOutput.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItem.h"
#include "Platform/UI/TableView.h"

void QVFeedSyndicateBannerDataDisplayManager::setupEventsHandlingForSectionItems(
    const std::vector<std::shared_ptr<KVBTableViewSectionItem>>& sectionItems) {
    // Captured strongly, so a row's block keeps this manager alive; the manager must itself be
    // owned by a shared_ptr.
    auto self = shared_from_this();
    for (const auto& sectionItem : sectionItems) {
        if (!sectionItem) continue;
        for (const auto& cellItem : sectionItem->cellItems()) {
            auto row =
                std::dynamic_pointer_cast<QVFeedSyndicateBannerBaseTableViewCellItem>(cellItem);
            if (!row) continue;
            // The row stores the block, so a strong capture of the row would be a cycle that never
            // frees it.
            std::weak_ptr<QVFeedSyndicateBannerBaseTableViewCellItem> weakRow = row;
            row->itemDidSelectBlock = [self, weakRow](platform::TableView& tableView,
                                                      const platform::IndexPath& indexPath) {
                tableView.deselectRowAtIndexPathAnimated(indexPath, true);
                auto tapped = weakRow.lock();
                // A vanished output drops the tap, while a vanished row still reports it, with a
                // null object.
                if (auto receiver = self->output.lock())
                    receiver->viewDidSelectCellWithObject(tapped ? tapped->object : nullptr);
            };
        }
    }
}

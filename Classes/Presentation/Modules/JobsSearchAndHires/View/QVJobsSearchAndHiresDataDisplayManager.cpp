/*
 * Adds the show-more tap to the event handling that the base class sets up for a section's rows. A
 * tap deselects the row and goes on to the output as viewDidSelectLoadMoreCell.
 */
#include "Classes/Presentation/Modules/JobsSearchAndHires/View/QVJobsSearchAndHiresDataDisplayManager.h"

#include "Classes/Presentation/Modules/JobsSearchAndHires/View/Cells/QVFeedShowMoreTableViewCellItem.h"
#include "Platform/UI/TableView.h"

void QVJobsSearchAndHiresDataDisplayManager::setupEventsHandlingForSectionItems(
    const std::vector<std::shared_ptr<KVBTableViewSectionItem>>& sectionItems) {
    QVFeedContentDataDisplayManager::setupEventsHandlingForSectionItems(sectionItems);
    // The handlers are stored in the items, which can outlive this object, so they hold it weakly
    // and do not keep it alive.
    std::weak_ptr<QVJobsSearchAndHiresDataDisplayManager> weakSelf =
        std::static_pointer_cast<QVJobsSearchAndHiresDataDisplayManager>(shared_from_this());
    for (const auto& sectionItem : sectionItems) {
        for (const auto& cellItem : sectionItem->cellItems()) {
            auto showMore = std::dynamic_pointer_cast<QVFeedShowMoreTableViewCellItem>(cellItem);
            if (!showMore) continue;
            showMore->itemDidSelectBlock = [weakSelf](platform::TableView& tableView,
                                                      const platform::IndexPath& indexPath) {
                // Comes before the lock, so the row is deselected even when nobody is left to
                // receive the tap.
                tableView.deselectRowAtIndexPathAnimated(indexPath, true);
                auto self = weakSelf.lock();
                if (!self) return;
                if (auto receiver = self->output.lock()) receiver->viewDidSelectLoadMoreCell();
            };
        }
    }
}

/*
 * Attaches the tap and the row actions of each ranking row to the view output. Both look the
 * output up late, so binding may happen before it is set, and events without an output lead
 * nowhere.
 */
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedRankings/View/QVFeedRankingsDataDisplayManager.h"

#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/Common/QVFeedContentEventsBinder.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedRankings/View/Cells/QVFeedRankingsBaseTableViewCellItem.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedRankings/View/QVFeedRankingsViewOutput.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItem.h"

void QVFeedRankingsDataDisplayManager::setupEventsHandlingForSectionItems(
    const std::vector<std::shared_ptr<KVBTableViewSectionItem>>& sectionItems) {
    // Captured by the handlers, so the manager stays alive while they do.
    auto self = shared_from_this();
    for (const auto& sectionItem : sectionItems) {
        for (const auto& cellItem : sectionItem->cellItems()) {
            auto row = std::dynamic_pointer_cast<QVFeedRankingsBaseTableViewCellItem>(cellItem);
            // Skips the spacer rows that the cell factory puts around the rankings.
            if (!row) continue;
            QVFeedContentEventsBinder::bindSelection(row, [self](const auto& object) {
                if (auto receiver = self->output.lock())
                    receiver->viewDidSelectCellWithObject(object);
            });
            // The binder gets a function, not the output itself, so no strong reference is stored;
            // it returns null once the output is gone.
            QVFeedContentEventsBinder::bindActions(row, [self] {
                return std::shared_ptr<QVFeedContentViewOutput>(self->output.lock());
            });
        }
    }
}

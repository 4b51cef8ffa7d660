/*
 * Wires the event rows of the sections that the presenter has built. It visits each row of each
 * section, picks out the event rows and sends their taps to the view output, which is looked up
 * when the tap happens.
 */
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedEvents/View/QVFeedEventsDataDisplayManager.h"

#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/Common/QVFeedContentEventsBinder.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedEvents/View/Cells/QVFeedEventsBaseTableViewCellItem.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedEvents/View/QVFeedEventsViewOutput.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItem.h"

void QVFeedEventsDataDisplayManager::setupEventsHandlingForSectionItems(
    const std::vector<std::shared_ptr<KVBTableViewSectionItem>>& sectionItems) {
    // Requires that a shared pointer already owns this manager. The handlers capture it, so the
    // manager lives at least as long as the rows do.
    auto self = shared_from_this();
    for (const auto& sectionItem : sectionItems) {
        for (const auto& cellItem : sectionItem->cellItems()) {
            auto row = std::dynamic_pointer_cast<QVFeedEventsBaseTableViewCellItem>(cellItem);
            // The spacer rows at both ends of the section are passed over here.
            if (!row) continue;
            QVFeedContentEventsBinder::bindSelection(row, [self](const auto& object) {
                // If the output has gone, a tap still deselects its row but has no further effect.
                if (auto receiver = self->output.lock())
                    receiver->viewDidSelectCellWithObject(object);
            });
            QVFeedContentEventsBinder::bindActions(row, [self] {
                return std::shared_ptr<QVFeedContentViewOutput>(self->output.lock());
            });
        }
    }
}

#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNewsBig/View/QVFeedNewsBigDataDisplayManager.h"

#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/Common/QVFeedContentEventsBinder.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNewsBig/View/Cells/QVFeedNewsBigBaseTableViewCellItem.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNewsBig/View/QVFeedNewsBigViewOutput.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItem.h"

void QVFeedNewsBigDataDisplayManager::setupEventsHandlingForSectionItems(
    const std::vector<std::shared_ptr<KVBTableViewSectionItem>>& sectionItems) {
    auto self = shared_from_this();
    for (const auto& sectionItem : sectionItems) {
        for (const auto& cellItem : sectionItem->cellItems()) {
            auto row = std::dynamic_pointer_cast<QVFeedNewsBigBaseTableViewCellItem>(cellItem);
            if (!row) continue;
            QVFeedContentEventsBinder::bindSelection(row, [self](const auto& object) {
                if (auto receiver = self->output.lock())
                    receiver->viewDidSelectCellWithObject(object);
            });
            std::weak_ptr<QVFeedNewsBigBaseTableViewCellItem> weakRow = row;
            row->playButtonPressedBlock = [self, weakRow] {
                auto pressed = weakRow.lock();
                auto receiver = self->output.lock();
                if (pressed && receiver)
                    receiver->viewPressedPlayButtonWithObject(
                        QVFeedContentEventsBinder::objectOfRow(*pressed));
            };
            QVFeedContentEventsBinder::bindActions(row, [self] {
                return std::shared_ptr<QVFeedContentViewOutput>(self->output.lock());
            });
        }
    }
}

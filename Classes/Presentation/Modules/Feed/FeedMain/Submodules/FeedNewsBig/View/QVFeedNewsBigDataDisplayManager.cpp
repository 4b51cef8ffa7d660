/*
 * Connects a row's play button to the presenter, sending the row's object along with each press.
 */
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNewsBig/View/QVFeedNewsBigDataDisplayManager.h"

void QVFeedNewsBigDataDisplayManager::bindRowEvents(
    const std::shared_ptr<QVFeedNewsBigBaseTableViewCellItem>& row) {
    // The row owns the block, so capturing the row strongly would make it keep itself alive. A
    // press is ignored once the row or the output is gone.
    std::weak_ptr<QVFeedNewsBigBaseTableViewCellItem> weakRow = row;
    row->playButtonPressedBlock = [self = shared_from_this(), weakRow] {
        auto pressed = weakRow.lock();
        auto receiver = self->output.lock();
        if (pressed && receiver)
            receiver->viewPressedPlayButtonWithObject(
                QVFeedContentEventsBinder::objectOfRow(*pressed));
    };
}

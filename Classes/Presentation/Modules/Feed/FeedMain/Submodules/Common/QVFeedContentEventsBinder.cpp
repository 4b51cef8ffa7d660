#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/Common/QVFeedContentEventsBinder.h"

#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"
#include "Classes/Presentation/CommonCellItems/QVActionableTableViewCellItem.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/Common/QVFeedContentViewOutput.h"
#include "Platform/UI/TableView.h"

namespace {

using ContentEvent = void (QVFeedContentViewOutput::*)(const std::shared_ptr<QVFeedObject>&);

QVActionableTableViewCellItem::ActionHandler
contentEventsHandler(const std::shared_ptr<QVActionableTableViewCellItem>& row,
                     const QVFeedContentEventsBinder::OutputSource& output, ContentEvent event) {
    return [weakRow = std::weak_ptr(row), output, event] {
        auto strongRow = weakRow.lock();
        if (!strongRow) return;
        if (auto receiver = output())
            ((*receiver).*event)(QVFeedContentEventsBinder::objectOfRow(*strongRow));
    };
}

} // namespace

std::shared_ptr<QVFeedObject>
QVFeedContentEventsBinder::objectOfRow(const QVActionableTableViewCellItem& row) {
    return std::dynamic_pointer_cast<QVFeedObject>(row.bookmarkObject());
}

void QVFeedContentEventsBinder::bindSelection(
    const std::shared_ptr<QVActionableTableViewCellItem>& row, SelectHandler didSelect) {
    row->itemDidSelectBlock = [weakRow = std::weak_ptr(row), didSelect = std::move(didSelect)](
                                  platform::TableView& tableView,
                                  const platform::IndexPath& indexPath) {
        tableView.deselectRowAtIndexPathAnimated(indexPath, true);
        if (auto strongRow = weakRow.lock()) didSelect(objectOfRow(*strongRow));
    };
}

void QVFeedContentEventsBinder::bindActions(
    const std::shared_ptr<QVActionableTableViewCellItem>& row, OutputSource output) {
    row->bookmarkActionHandler =
        contentEventsHandler(row, output, &QVFeedContentViewOutput::didTriggerBookmarkObjectEvent);
    row->shareActionHandler =
        contentEventsHandler(row, output, &QVFeedContentViewOutput::didTriggerShareObjectEvent);
    row->chatActionHandler =
        contentEventsHandler(row, output, &QVFeedContentViewOutput::didTriggerChatWithObjectEvent);
    row->swipeRightActionHandler =
        contentEventsHandler(row, output, &QVFeedContentViewOutput::didTriggerSwipeRightEvent);
    row->swipeLeftActionHandler =
        contentEventsHandler(row, output, &QVFeedContentViewOutput::didTriggerSwipeLeftEvent);
    row->reportActionHandler = contentEventsHandler(
        row, output, &QVFeedContentViewOutput::didTriggerReportEventWithObject);
    row->downvoteActionHandler = contentEventsHandler(
        row, output, &QVFeedContentViewOutput::didTriggerDownvoteEventWithObject);
    row->moreActionHandler =
        contentEventsHandler(row, output, &QVFeedContentViewOutput::didTriggerMoreEventWithObject);
}

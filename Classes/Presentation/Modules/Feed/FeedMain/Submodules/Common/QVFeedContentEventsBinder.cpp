/*
 * Connects the rows of a section to a view output along two paths: a tap runs a closure stored on
 * the row, while buttons and swipes go through one target object that can serve many rows. Both
 * paths read the object from the row when the event happens, so an object replaced after binding
 * is reported in its current form.
 */
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/Common/QVFeedContentEventsBinder.h"

#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"
#include "Classes/Presentation/CommonCellItems/QVActionableTableViewCellItem.h"
#include "Classes/Presentation/CommonCellItems/QVActionableTableViewCellItemActionTarget.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/Common/QVFeedContentViewOutput.h"
#include "Platform/UI/TableView.h"

namespace {

// Each action is the view output's event of the same name.
class QVFeedContentRowActions final : public QVActionableTableViewCellItemActionTarget {
public:
    explicit QVFeedContentRowActions(QVFeedContentEventsBinder::OutputSource output)
        : output_(std::move(output)) {}

    // An action that has no case below falls out of the switch and is ignored, so a new action
    // needs its own case here.
    void actionableTableViewCellItemDidTriggerAction(
        QVActionableTableViewCellItem& row, QVActionableTableViewCellItemAction action) override {
        using Action = QVActionableTableViewCellItemAction;
        // The shared pointer keeps the output alive until its handler returns; when the source
        // gives none, the action is dropped before the row is read.
        auto receiver = output_();
        if (!receiver) return;
        const auto object = QVFeedContentEventsBinder::objectOfRow(row);
        switch (action) {
        case Action::Share:
            return receiver->didTriggerShareObjectEvent(object);
        case Action::Bookmark:
            return receiver->didTriggerBookmarkObjectEvent(object);
        case Action::Chat:
            return receiver->didTriggerChatWithObjectEvent(object);
        case Action::Report:
            return receiver->didTriggerReportEventWithObject(object);
        case Action::Downvote:
            return receiver->didTriggerDownvoteEventWithObject(object);
        case Action::More:
            return receiver->didTriggerMoreEventWithObject(object);
        case Action::SwipeRight:
            return receiver->didTriggerSwipeRightEvent(object);
        case Action::SwipeLeft:
            return receiver->didTriggerSwipeLeftEvent(object);
        }
    }

private:
    QVFeedContentEventsBinder::OutputSource output_;
};

} // namespace

std::shared_ptr<QVFeedObject>
QVFeedContentEventsBinder::objectOfRow(const QVActionableTableViewCellItem& row) {
    // Gives null when the row has no bookmark object or one that is not a feed object. Both
    // callers pass that null on, so receivers have to expect it.
    return std::dynamic_pointer_cast<QVFeedObject>(row.bookmarkObject());
}

void QVFeedContentEventsBinder::bindSelection(
    const std::shared_ptr<QVActionableTableViewCellItem>& row, SelectHandler didSelect) {
    // The closure is stored in the row itself, so a strong capture of the row would form a cycle
    // and the row would never be freed.
    row->itemDidSelectBlock = [weakRow = std::weak_ptr(row), didSelect = std::move(didSelect)](
                                  platform::TableView& tableView,
                                  const platform::IndexPath& indexPath) {
        // Deselecting does not depend on the row item, so the highlight is cleared even if the
        // item has gone and `didSelect` is not run.
        tableView.deselectRowAtIndexPathAnimated(indexPath, true);
        if (auto strongRow = weakRow.lock()) didSelect(objectOfRow(*strongRow));
    };
}

std::shared_ptr<QVActionableTableViewCellItemActionTarget>
QVFeedContentEventsBinder::actionTarget(OutputSource output) {
    return std::make_shared<QVFeedContentRowActions>(std::move(output));
}

/*
 * Connects the notification rows of the given sections to the view output. A matching row gets
 * four handlers, and each handler looks the output up when its event fires, so an event that comes
 * after the output is gone is dropped. The handlers hold this manager strongly, which keeps it
 * alive as long as a row still carries one of them.
 */
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNotifications/View/QVFeedNotificationsDataDisplayManager.h"

#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNotifications/View/QVFeedNotificationsBaseTableViewCellItem.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNotifications/View/QVFeedNotificationsViewOutput.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItemProtocol.h"
#include "Platform/UI/TableView.h"

// The handlers are assigned, not added, so a second call with the same sections replaces them and
// events are not delivered twice.
void QVFeedNotificationsDataDisplayManager::setupEventsHandlingForSectionItems(
    const SectionItems& sectionItems) {
    using Row = QVFeedNotificationsBaseTableViewCellItem;
    // The manager must already be owned by a shared_ptr at this point, since shared_from_this
    // needs an owner.
    auto self = shared_from_this();
    for (const auto& section : sectionItems) {
        if (!section) continue;
        for (const auto& item : section->cellItems()) {
            auto row = std::dynamic_pointer_cast<Row>(item);
            if (!row) continue;
            // The select handler is stored in the row itself, so a strong capture would make the
            // row own itself and never be freed.
            std::weak_ptr<Row> weakRow = row;
            row->itemDidSelectBlock = [self, weakRow](platform::TableView& tableView,
                                                      const platform::IndexPath& indexPath) {
                // Deselecting comes before the output check, so the row loses its selected state
                // even when there is no output.
                tableView.deselectRowAtIndexPathAnimated(indexPath, true);
                auto selected = weakRow.lock();
                // A row that has gone away is reported as a null object; the tap is not swallowed.
                if (auto target = self->output.lock())
                    target->viewDidSelectCellWithObject(selected ? selected->object : nullptr);
            };
            row->itemDidSelectObject = [self](const std::shared_ptr<QVNotification>& notification) {
                if (auto target = self->output.lock())
                    target->viewDidSelectCollectionViewCellWithObject(notification);
            };
            row->itemDidSelectAction = [self](const std::shared_ptr<QVNotificationAction>& action,
                                              const std::shared_ptr<QVNotification>& notification) {
                if (auto target = self->output.lock())
                    target->viewDidSelectCollectionViewCellActionWithObjectFromNotification(
                        action, notification);
            };
            row->itemDidClearNotificationQueue = [self] {
                if (auto target = self->output.lock()) target->viewDidClearNotificationQueue();
            };
        }
    }
}

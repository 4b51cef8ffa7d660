/*
 * Builds the strip's table section and routes whatever later happens to its cards. The section is
 * kept in sectionItem, and changes travel through the display managers of its rows, while the
 * submodule input finds or makes the cards. A pressed card button goes one of two ways: an API
 * call runs in the interactor and comes back through the didComplete or didFail callback, and any
 * other action is offered to the module output at once. Calls to the output are dropped when it is
 * gone.
 */
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNotifications/Presenter/QVFeedNotificationsPresenter.h"

#include "Classes/BusinessLogic/Models/Notifications/QVNotificationAction.h"
#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNotifications/Factories/QVFeedNotificationsSectionItemsFactory.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNotifications/Interactor/QVFeedNotificationsInteractorInput.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNotifications/Presenter/QVFeedNotificationsModuleOutput.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNotifications/Submodule/Presenter/QVFeedNotificationsSubmoduleInput.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNotifications/Submodule/View/QVFeedNotificationsSubmoduleBaseCollectionViewCellItem.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNotifications/View/QVFeedNotificationsBaseTableViewCellItem.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNotifications/View/QVFeedNotificationsBaseTableViewCellItemDataDisplayManager.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNotifications/View/QVFeedNotificationsViewInput.h"
#include "Kit/KVBCollectionViewManager/Items/KVBCollectionViewSectionItem.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItem.h"

// Rows of another type or without a display manager are passed over, and a missing section means
// no call at all, so callers need no checks of their own.
template <class Body> void QVFeedNotificationsPresenter::forEachRow(const Body& body) const {
    if (!sectionItem) return;
    for (const auto& item : sectionItem->cellItems()) {
        auto row = std::dynamic_pointer_cast<QVFeedNotificationsBaseTableViewCellItem>(item);
        if (row && row->dataDisplayManager) body(*row->dataDisplayManager);
    }
}

void QVFeedNotificationsPresenter::setModuleOutput(
    const std::shared_ptr<platform::ModuleOutput>& output) {
    // An output of another type casts to null and leaves moduleOutput empty; non-API actions then
    // count as not opened and their cards stay.
    moduleOutput = std::dynamic_pointer_cast<QVFeedNotificationsModuleOutput>(output);
}

void QVFeedNotificationsPresenter::configureModule() {
    QVRequired(*this, view, "view").setupInitialState();
}

std::shared_ptr<KVBTableViewSectionItem>
QVFeedNotificationsPresenter::sectionItemWithCellItemsFromObjects(
    const Notifications& notifications) {
    // The submodule makes these cards its current section while sectionItem is replaced here, so
    // card lookups and row updates keep pointing at the same set of cards.
    auto cards = QVRequired(*this, submoduleInput, "submoduleInput")
                     .sectionItemWithCellItemsFromObjects(notifications);
    sectionItem = QVRequired(*this, sectionItemsFactory, "sectionItemsFactory")
                      .sectionItemWithCollectionViewSectionItems({cards});
    QVRequired(*this, view, "view").setupEventsHandlingForSectionItems({sectionItem});
    return sectionItem;
}

void QVFeedNotificationsPresenter::removeNotification(
    const std::shared_ptr<QVNotification>& notification) {
    std::shared_ptr<KVBCollectionViewSectionItem> cards;
    auto card = QVRequired(*this, submoduleInput, "submoduleInput")
                    .cellItemForNotificationSectionItem(notification, &cards);
    // A null notification, or one without a card in the current section, makes the removal a
    // no-op; that lets didDeleteFeedNotification follow a removal already made here.
    if (!card) return;
    forEachRow([&](QVFeedNotificationsBaseTableViewCellItemDataDisplayManager& rowManager) {
        rowManager.removeCollectionViewCellItemFromSectionItem(card, cards);
    });
}

void QVFeedNotificationsPresenter::addNotifications(const Notifications& notifications) {
    std::shared_ptr<KVBCollectionViewSectionItem> cards;
    // An empty list is not filtered out and still reaches the rows, as an insertion of nothing.
    auto items = QVRequired(*this, submoduleInput, "submoduleInput")
                     .newCellItemsForNotificationsSectionItem(notifications, cards);
    forEachRow([&](QVFeedNotificationsBaseTableViewCellItemDataDisplayManager& rowManager) {
        rowManager.insertCollectionViewCellItemsToSectionItem(items, cards);
    });
}

void QVFeedNotificationsPresenter::showSuccessForNotificationWithCompletion(
    const std::shared_ptr<QVNotification>& notification, std::function<void()> completion) {
    std::shared_ptr<KVBCollectionViewSectionItem> cards;
    auto card = QVRequired(*this, submoduleInput, "submoduleInput")
                    .cellItemForNotificationSectionItem(notification, &cards);
    std::shared_ptr<QVFeedNotificationsBaseTableViewCellItem> firstRow;
    // Emptiness is tested before front(), which is undefined on an empty list. Only the first row
    // is asked to draw the mark, because the completion is moved into that one call and must not
    // run once per row.
    if (card && sectionItem && !sectionItem->cellItems().empty()) {
        firstRow = std::dynamic_pointer_cast<QVFeedNotificationsBaseTableViewCellItem>(
            sectionItem->cellItems().front());
    }
    // Also reached when the card was not found, since firstRow is then left null. Running the
    // completion here keeps callers from waiting for a mark that will not be drawn.
    if (!firstRow || !firstRow->dataDisplayManager) {
        if (completion) completion();
        return;
    }
    firstRow->dataDisplayManager->showSuccessForCellItemInSectionItemWithCompletion(
        card, cards, std::move(completion));
}

void QVFeedNotificationsPresenter::reloadCollectionData() {
    forEachRow([](QVFeedNotificationsBaseTableViewCellItemDataDisplayManager& rowManager) {
        rowManager.reloadData();
    });
}

void QVFeedNotificationsPresenter::viewDidSelectCellWithObject(
    const std::shared_ptr<QVBaseObject>& object) {
    if (auto output = moduleOutput.lock())
        output->moduleFeedNotificationsDidSelectCellWithObject(*this, object);
}

void QVFeedNotificationsPresenter::viewDidSelectCollectionViewCellWithObject(
    const std::shared_ptr<QVNotification>&) {}

void QVFeedNotificationsPresenter::viewDidSelectCollectionViewCellActionWithObjectFromNotification(
    const std::shared_ptr<QVNotificationAction>& action,
    const std::shared_ptr<QVNotification>& notification) {
    auto& worker = QVRequired(*this, interactor, "interactor");
    if (!action) return;
    if (action->behavior != QVNotificationActionBehaviorAPICall) {
        auto output = moduleOutput.lock();
        // False both when the output is gone and when it reports that nothing was opened; the card
        // and the notification are then left untouched.
        const bool opened =
            output &&
            output
                ->moduleFeedNotificationsDidSelectCollectionViewCellActionWithObjectFromNotification(
                    *this, action, notification);
        if (!opened) return;
        // The card goes before the deletion is requested, and the callback for a failed deletion
        // is empty, so a failure does not bring it back.
        removeNotification(notification);
        worker.deleteFeedNotification(notification);
        return;
    }
    // The card stays, under its loader, until the server has answered.
    worker.performAPIRequestWithActionFromNotification(action, notification);
    // Has to follow the request, so that the cards are filled from the state the request leaves on
    // the notification.
    reloadCollectionData();
}

void QVFeedNotificationsPresenter::viewDidClearNotificationQueue() {
    if (auto output = moduleOutput.lock())
        output->moduleFeedNotificationsDidClearNotificationsQueueInSectionItem(*this, sectionItem);
}

void QVFeedNotificationsPresenter::didDeleteFeedNotification(
    const std::shared_ptr<QVNotification>& notification) {
    removeNotification(notification);
}

// A null action counts as not primary. Whichever branch runs, the deletion is requested and the
// output is told.
void QVFeedNotificationsPresenter::didCompleteNotificationActionFromNotificationMessage(
    const std::shared_ptr<QVNotificationAction>& action,
    const std::shared_ptr<QVNotification>& notification,
    const std::optional<std::string>& message) {
    if (action && action->actionType == QVNotificationActionTypePrimaryButton) {
        // The weak pointer lets the presenter go while the mark is still being drawn, and the
        // removal is then skipped; the notification is captured by value so that it lives until
        // the completion runs.
        showSuccessForNotificationWithCompletion(notification,
                                                 [weak = weak_from_this(), notification] {
                                                     if (auto self = weak.lock())
                                                         self->removeNotification(notification);
                                                 });
    } else {
        removeNotification(notification);
    }
    QVRequired(*this, interactor, "interactor").deleteFeedNotification(notification);
    if (auto output = moduleOutput.lock())
        output->moduleFeedNotificationsDidCompleteActionWithMessage(*this, message);
}

void QVFeedNotificationsPresenter::didFailNotificationActionFromNotificationWithErrorMessage(
    const std::shared_ptr<QVNotificationAction>&, const std::shared_ptr<QVNotification>&,
    const QVError& error, const std::optional<std::string>& message) {
    // The card is neither removed nor deleted here, so its action can be tried again after the
    // failure.
    reloadCollectionData();
    if (auto output = moduleOutput.lock())
        output->moduleFeedNotificationsDidFailActionWithMessageError(*this, message, error);
}

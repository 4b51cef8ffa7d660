/*
 * Sizes, creates and fills notification cards, and turns a card's button index back into an
 * action. Registration has to come before the first dequeue, as both go by the same reuse
 * identifier. Configuration copies the notification's text, actions and pending state into the
 * cell and makes this item its delegate. A tap then comes back through the delegate method and
 * leaves through itemDidSelectActionBlock.
 */
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNotifications/Submodule/View/QVFeedNotificationsSubmoduleBaseCollectionViewCellItem.h"

#include "Classes/BusinessLogic/Models/Notifications/QVNotification.h"
#include "Classes/BusinessLogic/Models/Notifications/QVNotificationAction.h"
#include "Classes/BusinessLogic/Models/Notifications/QVNotificationContent.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNotifications/Submodule/View/QVFeedNotificationsSubmoduleBaseCollectionViewCell.h"
#include "Platform/UI/CollectionView.h"

platform::Size
QVFeedNotificationsSubmoduleBaseCollectionViewCellItem::sizeForCollectionViewLayoutIndexPath(
    platform::CollectionView& collectionView, platform::CollectionViewLayout&,
    const platform::IndexPath&) {
    // Follows the collection view's current bounds: 375 by 274 gives a card of 343 by 234.
    const platform::Size size = collectionView.bounds().size;
    return {size.width - kWidthInset, size.height - kHeightInset};
}

std::shared_ptr<platform::CollectionViewCell>
QVFeedNotificationsSubmoduleBaseCollectionViewCellItem::cellForCollectionViewIndexPath(
    platform::CollectionView& collectionView, const platform::IndexPath& indexPath) {
    return collectionView.dequeueReusableCellWithReuseIdentifierForIndexPath(kCellReuseIdentifier,
                                                                             indexPath);
}

void QVFeedNotificationsSubmoduleBaseCollectionViewCellItem::registerCellForCollectionView(
    platform::CollectionView& collectionView) {
    collectionView.registerClassForCellWithReuseIdentifier<
        QVFeedNotificationsSubmoduleBaseCollectionViewCell>(kCellReuseIdentifier);
}

void QVFeedNotificationsSubmoduleBaseCollectionViewCellItem::configureCellAtIndexPath(
    const std::shared_ptr<platform::CollectionViewCell>& cell,
    const platform::IndexPath& indexPath) {
    KVBCollectionViewCellItem::configureCellAtIndexPath(cell, indexPath);
    auto card = std::dynamic_pointer_cast<QVFeedNotificationsSubmoduleBaseCollectionViewCell>(cell);
    // A cell of another type, or an item with no notification, gets no card content and no
    // delegate.
    if (!card || !object) return;
    const auto& content = object->content;
    // The line break is added even when a part is absent: title "A" without a summary gives "A\n",
    // and no content at all gives "\n".
    card->setTitle((content ? content->title.value_or("") : "") + "\n" +
                   (content ? content->summary.value_or("") : ""));
    // Absent actions become an empty list, so a reused card does not keep the buttons of the
    // notification it showed before.
    card->setActions(
        object->actions.value_or(std::vector<std::shared_ptr<QVNotificationAction>>{}));
    // Read from the notification rather than kept in the cell, so a card that is scrolled away and
    // configured again still shows its pending operation.
    card->setIsLoading(object->isOperationPending);
    card->delegate = weak_from_this();
}

void QVFeedNotificationsSubmoduleBaseCollectionViewCellItem::
    feedNotificationsSubmoduleBaseCollectionViewCellDidRequestActionAtIndex(
        QVFeedNotificationsSubmoduleBaseCollectionViewCell&, uint64_t index) {
    if (!itemDidSelectActionBlock || !object || !object->actions) return;
    // The actions are read at the time of the tap and may differ from those the card was filled
    // with. With two actions, indexes 0 and 1 pass and 2 is dropped.
    if (index >= object->actions->size()) return;
    itemDidSelectActionBlock((*object->actions)[index]);
}

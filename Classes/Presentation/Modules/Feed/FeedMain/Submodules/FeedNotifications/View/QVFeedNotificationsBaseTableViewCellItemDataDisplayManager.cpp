/*
 * Connects the strip row with the collection manager that shows its cards. Displaying the sections
 * binds this object to a collection view and a row item; wiring the cards then sends selections
 * and button taps to that row's callbacks. Later calls add or remove cards, or play the check mark
 * on one, and scrolling is written back to the row. The row owns this object, so the link back to
 * it is weak and is locked at each use. Before the first display there is no collection manager,
 * and each method handles that case itself.
 */
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNotifications/View/QVFeedNotificationsBaseTableViewCellItemDataDisplayManager.h"

#include "Classes/Presentation/CommonViews/ContentSummaryViews/QVSuccessView.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNotifications/Submodule/View/QVFeedNotificationsSubmoduleBaseCollectionViewCell.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNotifications/Submodule/View/QVFeedNotificationsSubmoduleBaseCollectionViewCellItem.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNotifications/View/QVFeedNotificationsBaseTableViewCellItem.h"
#include "Kit/KVBCollectionViewManager/KVBCollectionViewManager.h"
#include "Platform/UI/CollectionView.h"

#include <algorithm>

void QVFeedNotificationsBaseTableViewCellItemDataDisplayManager::
    displaySectionItemsInCollectionViewManagedByCellItem(
        const SectionItems& sectionItems,
        const std::shared_ptr<platform::CollectionView>& collectionView,
        const std::shared_ptr<QVFeedNotificationsBaseTableViewCellItem>& cellItem) {
    // Configuring the row again with the same collection view keeps the manager. A different view
    // gets a new manager, which needs its scroll delegate set again or the position would no
    // longer be saved.
    if (!collectionViewManager || collectionViewManager->collectionView() != collectionView) {
        collectionViewManager = KVBCollectionViewManager::createWithCollectionView(collectionView);
        collectionViewManager->setScrollDelegate(weak_from_this());
    }
    // Set before the sections change, so that a scroll event raised by that change is stored on
    // the row now being shown.
    parentCellItem = cellItem;
    collectionViewManager->setSectionItems(sectionItems);
}

// The blocks hold this manager weakly: it owns the cards through the collection manager.
void QVFeedNotificationsBaseTableViewCellItemDataDisplayManager::setupEventsHandlingForSectionItems(
    const SectionItems& sectionItems) {
    using Card = QVFeedNotificationsSubmoduleBaseCollectionViewCellItem;
    std::weak_ptr<QVFeedNotificationsBaseTableViewCellItemDataDisplayManager> weakSelf =
        weak_from_this();
    for (const auto& section : sectionItems) {
        if (!section) continue;
        for (const auto& item : section->cellItems()) {
            auto card = std::dynamic_pointer_cast<Card>(item);
            if (!card) continue;
            // The blocks below are stored in the card itself, so a strong capture would make the
            // card own itself and never be freed.
            std::weak_ptr<Card> weakCard = card;
            // Assignment replaces an earlier block, so wiring the same card twice does not report
            // a selection twice.
            card->itemDidSelectBlock = [weakSelf, weakCard](platform::CollectionView&,
                                                            const platform::IndexPath& indexPath) {
                auto self = weakSelf.lock();
                if (!self) return;
                // The card is deselected even when the row is gone, so its selected state does not
                // linger.
                if (self->collectionViewManager) {
                    if (auto view = self->collectionViewManager->collectionView())
                        view->deselectItemAtIndexPathAnimated(indexPath, true);
                }
                auto row = self->parentCellItem.lock();
                auto selected = weakCard.lock();
                // If the card has been released by now, the row is still told, with a null
                // notification.
                if (row && row->itemDidSelectObject)
                    row->itemDidSelectObject(selected ? selected->object : nullptr);
            };
            // Adds the notification to the action, since the card's own block passes on just the
            // action.
            card->itemDidSelectActionBlock =
                [weakSelf, weakCard](const std::shared_ptr<QVNotificationAction>& action) {
                    auto self = weakSelf.lock();
                    if (!self) return;
                    auto row = self->parentCellItem.lock();
                    auto tapped = weakCard.lock();
                    if (row && row->itemDidSelectAction)
                        row->itemDidSelectAction(action, tapped ? tapped->object : nullptr);
                };
        }
    }
}

void QVFeedNotificationsBaseTableViewCellItemDataDisplayManager::reloadData() {
    // Before the first display there is nothing to reload.
    if (!collectionViewManager) return;
    if (auto view = collectionViewManager->collectionView()) view->reloadData();
}

void QVFeedNotificationsBaseTableViewCellItemDataDisplayManager::
    removeCollectionViewCellItemFromSectionItem(
        const std::shared_ptr<KVBCollectionViewCellItemProtocol>& cellItem,
        const std::shared_ptr<KVBCollectionViewSectionItemProtocol>& sectionItem) {
    if (!sectionItem) return;
    if (collectionViewManager) {
        collectionViewManager->removeCellItemsFromSectionItemCompletion({cellItem}, sectionItem,
                                                                        {});
    } else {
        // Not shown yet: the card still leaves, so the strip's count stays true.
        auto items = sectionItem->cellItems();
        std::erase(items, cellItem);
        sectionItem->setCellItems(std::move(items));
    }
    // Reached on both paths, and relies on the removal having already updated the section.
    // Removing one of two cards leaves one and reports nothing; removing the last leaves none and
    // tells the row that the queue is cleared.
    auto row = parentCellItem.lock();
    if (sectionItem->cellItems().empty() && row && row->itemDidClearNotificationQueue)
        row->itemDidClearNotificationQueue();
}

void QVFeedNotificationsBaseTableViewCellItemDataDisplayManager::
    insertCollectionViewCellItemsToSectionItem(
        const CellItems& cellItems,
        const std::shared_ptr<KVBCollectionViewSectionItemProtocol>& sectionItem) {
    if (!sectionItem) return;
    // Starts from a copy of the new cards and appends the old ones: C, D put into A, B gives C, D,
    // A, B.
    CellItems items = cellItems;
    const CellItems& existing = sectionItem->cellItems();
    items.insert(items.end(), existing.begin(), existing.end());
    sectionItem->setCellItems(std::move(items));
    const SectionItems sections{sectionItem};
    // Replaces the manager's whole list of sections with this one, which fits a strip of a single
    // section. Without a manager the cards wait in the section until the row is displayed.
    if (collectionViewManager) collectionViewManager->setSectionItems(sections);
    // The new cards have no blocks yet; those already there get equivalent ones again.
    setupEventsHandlingForSectionItems(sections);
}

void QVFeedNotificationsBaseTableViewCellItemDataDisplayManager::
    showSuccessForCellItemInSectionItemWithCompletion(
        const std::shared_ptr<KVBCollectionViewCellItemProtocol>& cellItem,
        const std::shared_ptr<KVBCollectionViewSectionItemProtocol>& sectionItem,
        std::function<void()> completion) {
    // Holds the completion by reference, so it may be called only before the completion is moved
    // away at the end.
    const auto runCompletion = [&completion] {
        if (completion) completion();
    };
    if (!collectionViewManager || !sectionItem) return runCompletion();
    const auto& sections = collectionViewManager->sectionItems();
    // Section and card are found by pointer, not by content, so the caller must pass the same
    // objects that are on show.
    const auto sectionAt = std::find(sections.begin(), sections.end(), sectionItem);
    const auto& items = sectionItem->cellItems();
    const auto itemAt = std::find(items.begin(), items.end(), cellItem);
    auto view = collectionViewManager->collectionView();
    if (sectionAt == sections.end() || itemAt == items.end() || !view) return runCompletion();
    // Distances from the start give the path: the third card of the first section is item 2,
    // section 0.
    const auto indexPath = platform::IndexPath::indexPathForItemInSection(
        itemAt - items.begin(), sectionAt - sections.begin());
    auto card = std::dynamic_pointer_cast<QVFeedNotificationsSubmoduleBaseCollectionViewCell>(
        view->cellForItemAtIndexPath(indexPath));
    // A card scrolled out of sight shows no check mark, but what waits for it still runs.
    if (!card) return runCompletion();
    // From here the success view has the completion, and this method no longer runs it.
    card->successView()->showAnimatedFromView(card->contentView(), std::move(completion));
}

void QVFeedNotificationsBaseTableViewCellItemDataDisplayManager::scrollViewDidScroll(
    platform::ScrollView& scrollView) {
    // Saved on the row rather than here, so that configureCell can restore it. Once the row is
    // gone the position is dropped.
    if (auto row = parentCellItem.lock()) row->collectionOffset = scrollView.contentOffset();
}

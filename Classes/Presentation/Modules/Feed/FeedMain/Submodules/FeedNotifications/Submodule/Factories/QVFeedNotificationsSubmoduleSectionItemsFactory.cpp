/*
 * Builds the section that lays out the cards: the cell factory makes one item per notification,
 * and the spacing is set on the section afterwards.
 */
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNotifications/Submodule/Factories/QVFeedNotificationsSubmoduleSectionItemsFactory.h"

#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNotifications/Submodule/Factories/QVFeedNotificationsSubmoduleCellItemsFactory.h"
#include "Kit/KVBCollectionViewManager/Items/KVBCollectionViewSectionItem.h"

std::shared_ptr<KVBCollectionViewSectionItem>
QVFeedNotificationsSubmoduleSectionItemsFactory::sectionItemWithCellItemsFromObjects(
    const std::vector<std::shared_ptr<QVNotification>>& notifications) const {
    auto section = std::make_shared<KVBCollectionViewSectionItem>(
        QVRequired(*this, cellItemsFactory, "cellItemsFactory")
            .cellItemsFromObjects(notifications));
    // Both spacings get the same value, so neighbouring cards are 8 apart whichever of the two
    // applies between them; three cards of width 100 take 16 + 100 + 8 + 100 + 8 + 100 + 16 = 348.
    section->minimumInteritemSpacing = kSpacing;
    section->minimumLineSpacing = kSpacing;
    section->insets = {0, kSideInset, 0, kSideInset};
    return section;
}

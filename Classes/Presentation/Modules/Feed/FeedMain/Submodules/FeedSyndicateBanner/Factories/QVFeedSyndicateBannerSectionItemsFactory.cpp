/*
 * Wraps the banner rows made by the cell items factory in a single table section, in the order
 * that factory returns them.
 */
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateBanner/Factories/QVFeedSyndicateBannerSectionItemsFactory.h"

#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateBanner/Factories/QVFeedSyndicateBannerCellItemsFactory.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItem.h"

std::shared_ptr<KVBTableViewSectionItem>
QVFeedSyndicateBannerSectionItemsFactory::sectionItemWithCellItemsFromObjects(
    const std::vector<std::shared_ptr<QVFeedObject>>& objects) {
    // cellItemsFactory must be set before the first call; the name passed along identifies it as
    // the required dependency.
    return std::make_shared<KVBTableViewSectionItem>(
        QVRequired(*this, cellItemsFactory, "cellItemsFactory").cellItemsFromObjects(objects));
}

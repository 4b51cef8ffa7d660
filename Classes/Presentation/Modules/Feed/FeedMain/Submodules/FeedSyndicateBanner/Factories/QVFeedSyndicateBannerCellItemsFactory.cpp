/*
 * Makes one banner row per feed object, in the same order and without spacers, so row and object
 * indexes match and an empty input gives an empty list.
 */
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateBanner/Factories/QVFeedSyndicateBannerCellItemsFactory.h"

#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedSyndicateBanner.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateBanner/View/Cells/QVFeedSyndicateBannerBaseTableViewCellItem.h"

std::vector<std::shared_ptr<KVBTableViewCellItemProtocol>>
QVFeedSyndicateBannerCellItemsFactory::cellItemsFromObjects(
    const std::vector<std::shared_ptr<QVFeedObject>>& objects) const {
    std::vector<std::shared_ptr<KVBTableViewCellItemProtocol>> items;
    for (const auto& object : objects) {
        auto item = std::make_shared<QVFeedSyndicateBannerBaseTableViewCellItem>();
        // The object is stored without a cast or a check, so a null entry still produces a row.
        item->object = object;
        items.push_back(item);
    }
    return items;
}

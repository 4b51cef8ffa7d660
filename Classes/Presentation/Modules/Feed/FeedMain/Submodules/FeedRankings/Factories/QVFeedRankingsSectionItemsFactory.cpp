/*
 * Wraps the rows made by the cell factory in one section item; the objects pass through unchanged.
 */
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedRankings/Factories/QVFeedRankingsSectionItemsFactory.h"

#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedRankings/Factories/QVFeedRankingsCellItemsFactory.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItem.h"

std::shared_ptr<KVBTableViewSectionItem>
QVFeedRankingsSectionItemsFactory::sectionItemWithCellItemsFromObjects(
    const std::vector<std::shared_ptr<QVFeedObject>>& objects) {
    // cellItemsFactory is a public field filled from outside after construction, so it must be set
    // before this call.
    return std::make_shared<KVBTableViewSectionItem>(
        QVRequired(*this, cellItemsFactory, "cellItemsFactory").cellItemsFromObjects(objects));
}

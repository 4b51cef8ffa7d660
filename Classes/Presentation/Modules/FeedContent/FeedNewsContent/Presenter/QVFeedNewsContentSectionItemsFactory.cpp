/*
 * Turns a news item into the table's section list: the rows that the cell items factory makes for
 * it are wrapped in one section item, so the result holds exactly one section.
 */
#include "Classes/Presentation/Modules/FeedContent/FeedNewsContent/Presenter/QVFeedNewsContentSectionItemsFactory.h"

#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/FeedContent/FeedNewsContent/Presenter/QVFeedNewsContentCellItemsFactory.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItem.h"

std::vector<std::shared_ptr<KVBTableViewSectionItemProtocol>>
QVFeedNewsContentSectionItemsFactory::sectionItemsForNewsContent(
    const std::shared_ptr<QVNewsContent>& content) const {
    return {std::make_shared<KVBTableViewSectionItem>(
        QVRequired(*this, cellItemsFactory, "cellItemsFactory").cellItemsForNewsContent(content))};
}

/*
 * Turns one news content into the five rows of the preview. The number and order of rows do not
 * depend on the content, so null content gives five rows too.
 */
#include "Classes/Presentation/Modules/FeedContent/FeedNewsContent/Presenter/QVFeedNewsContentCellItemsFactory.h"

#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVNewsContent.h"
#include "Classes/Presentation/CommonCellItems/QVFeedSpacerTableViewCellItem.h"
#include "Classes/Presentation/Modules/FeedContent/CommonCellitems/QVEventInfoTableViewCellItem.h"
#include "Classes/Presentation/Modules/FeedContent/FeedNewsContent/View/Cells/QVFeedNewsContentInfoTableViewCellItem.h"
#include "Classes/Presentation/Modules/FeedContent/FeedNewsContent/View/Cells/QVFeedNewsContentShowMoreTableViewCellItem.h"

std::vector<std::shared_ptr<KVBTableViewCellItemProtocol>>
QVFeedNewsContentCellItemsFactory::cellItemsForNewsContent(
    const std::shared_ptr<QVNewsContent>& content) const {
    // Makes a new item on each call, so the first and last rows are two separate objects.
    auto spacer = [] {
        auto item = std::make_shared<QVFeedSpacerTableViewCellItem>();
        item->height = kSpacerHeight;
        item->setColor(platform::Color::whiteColor());
        return item;
    };
    auto info = std::make_shared<QVFeedNewsContentInfoTableViewCellItem>();
    info->newsContent = content;
    auto html = std::make_shared<QVEventInfoTableViewCellItem>();
    // Null content and a missing description both end as nullopt; the HTML row stays in the list.
    html->htmlString = content ? content->getDesc() : std::nullopt;
    return {spacer(), info, html, std::make_shared<QVFeedNewsContentShowMoreTableViewCellItem>(),
            spacer()};
}

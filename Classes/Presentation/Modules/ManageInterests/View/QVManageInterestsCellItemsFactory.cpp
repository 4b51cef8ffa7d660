/*
 * Builds one transparent row, 120 points high, that keeps the top of the table free for the title
 * label laid over it.
 */
#include "Classes/Presentation/Modules/ManageInterests/View/QVManageInterestsCellItemsFactory.h"

#include "Classes/Presentation/CommonCellItems/QVFeedSpacerTableViewCellItem.h"

std::vector<std::shared_ptr<KVBTableViewCellItemProtocol>>
QVManageInterestsCellItemsFactory::titleCellItems() {
    auto spacer = std::make_shared<QVFeedSpacerTableViewCellItem>();
    spacer->height = kTitleSpacerHeight;
    spacer->setColor(platform::Color::clearColor());
    return {spacer};
}

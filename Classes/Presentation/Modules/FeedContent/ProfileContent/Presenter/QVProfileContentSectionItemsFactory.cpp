/*
 * Wraps the rows built for one member in a single table section. Without a cell items factory the
 * result is an empty list, not a section without rows.
 */
#include "Classes/Presentation/Modules/FeedContent/ProfileContent/Presenter/QVProfileContentSectionItemsFactory.h"

#include "Classes/Presentation/Modules/FeedContent/ProfileContent/Presenter/QVProfileContentCellItemsFactory.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItem.h"

std::vector<std::shared_ptr<KVBTableViewSectionItemProtocol>>
QVProfileContentSectionItemsFactory::sectionItemsForUser(const QVUser& user) {
    if (!cellItemsFactory) return {};
    return {std::make_shared<KVBTableViewSectionItem>(cellItemsFactory->cellItemsForUser(user))};
}

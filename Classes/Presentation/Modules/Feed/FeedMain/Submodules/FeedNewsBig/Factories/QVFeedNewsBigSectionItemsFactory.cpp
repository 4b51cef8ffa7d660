/*
 * Wraps the rows made by the cell items factory in a new table section. The factory field is read
 * through QVRequired under its own name, so it must be injected before the first call.
 */
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNewsBig/Factories/QVFeedNewsBigSectionItemsFactory.h"

#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNewsBig/Factories/QVFeedNewsBigCellItemsFactory.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItem.h"

std::shared_ptr<KVBTableViewSectionItem>
QVFeedNewsBigSectionItemsFactory::sectionItemWithCellItemsFromObjects(
    const std::vector<std::shared_ptr<QVFeedObject>>& objects) {
    return std::make_shared<KVBTableViewSectionItem>(
        QVRequired(*this, cellItemsFactory, "cellItemsFactory").cellItemsFromObjects(objects));
}
